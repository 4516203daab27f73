#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class IceElement;

// The ice view.
class IIceMechListener : public Match3Core::IMechListener {
public:
    virtual ~IIceMechListener() = default;
    // A real strong hit lowered ice that stays.
    virtual void OnIceElementLevelChanged(IceElement& element) = 0;
    // A conveyor has put the ice into its new cell.
    virtual void OnIceElementMoved(IceElement& element) = 0;
    virtual void OnIceElementDestroyed(IceElement& element) = 0;
};

} // namespace Norvellan::Match3
