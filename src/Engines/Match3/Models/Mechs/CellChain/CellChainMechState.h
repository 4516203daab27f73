#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <vector>

namespace Norvellan::Match3 {

// A chain's link values in chain order and its completion.
struct CellChainState {
    std::vector<int> values;
    bool isComplete = false;
};

// A chain element's snapshot: the chains still standing, by reference, and
// every chain of the level's values by idx.
template <class TChain>
class CellChainMechState final : public Match3Core::BaseMechState {
public:
    std::vector<TChain*> chains;
    std::vector<CellChainState> chainStatesByIdx;
};

} // namespace Norvellan::Match3
