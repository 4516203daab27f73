#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class IceBlockElement;

// The ice block view.
class IIceBlockMechListener : public Match3Core::IMechListener {
public:
    virtual ~IIceBlockMechListener() = default;
    // A real strong hit lowered a block that stays.
    virtual void OnIceBlockElementLevelChanged(IceBlockElement& element) = 0;
    // A conveyor has put the block into its new cell.
    virtual void OnIceBlockElementMoved(IceBlockElement& element) = 0;
    virtual void OnIceBlockElementDestroyed(IceBlockElement& element) = 0;
};

} // namespace Norvellan::Match3
