#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class LollipopTile;

// The lollipop element's view.
class ILollipopMechListener : public Match3Core::IMechListener {
public:
    virtual ~ILollipopMechListener() = default;
    // A grey lollipop has begun to take the colour of a weak hit.
    virtual void OnLollipopColorizationStarted(LollipopTile& lollipop) = 0;
    // It has its new colour.
    virtual void OnLollipopColorizationFinished(LollipopTile& lollipop) = 0;
};

} // namespace Norvellan::Match3
