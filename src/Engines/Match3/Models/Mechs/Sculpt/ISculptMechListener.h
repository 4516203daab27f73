#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Sculpt;

// The sculpture view.
class ISculptMechListener : public Match3Core::IMechListener {
public:
    virtual ~ISculptMechListener() = default;
    // A hit lowered a sculpture that stays.
    virtual void OnSculptLevelChanged(Sculpt& sculpt) = 0;
    virtual void OnSculptDestroyed(Sculpt& sculpt) = 0;
    // A conveyor has put the sculpture into its new cell.
    virtual void OnSculptMoved(Sculpt& sculpt) = 0;
};

} // namespace Norvellan::Match3
