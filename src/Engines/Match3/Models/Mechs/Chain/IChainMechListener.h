#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class ChainElement;

// The chain view.
class IChainMechListener : public Match3Core::IMechListener {
public:
    virtual ~IChainMechListener() = default;
    // A real strong hit took a level from a chain that stays.
    virtual void OnChainElementLevelChanged(ChainElement& chain) = 0;
    virtual void OnChainElementDestroyed(ChainElement& chain) = 0;
    // A conveyor has put the chain into its new cell.
    virtual void OnChainElementMoved(ChainElement& chain) = 0;
};

} // namespace Norvellan::Match3
