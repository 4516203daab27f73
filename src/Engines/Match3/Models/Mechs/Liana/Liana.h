/*
 * Builds a liana's flowers from its level chain and tracks completion as a flag that is set but
 * never cleared here.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/CellChain/CellChain.h"
#include "Engines/Match3/Models/Mechs/Liana/LianaFlower.h"

#include <algorithm>

namespace Norvellan::Match3 {

// A chain of flowers, one per cell; complete once any flower is down to 0.
class Liana final : public CellChain<Liana, LianaFlower, &BoardCellSavedFields::lianaFlower> {
public:
    Liana(const CellChainLevelMech::Chain& levelChain, MechApi& api, int idx) : CellChain(levelChain, idx)
    {
        BuildLinks(levelChain, api);
        // Needs the links built first; a flower loaded at level 0 makes the liana complete from
        // the start.
        _isComplete = std::any_of(Links.begin(), Links.end(), [](const auto& flower) { return flower->Level() <= 0; });
    }

    bool IsComplete() const { return _isComplete; }
    void SetComplete() { _isComplete = true; }
    const std::vector<std::unique_ptr<LianaFlower>>& Flowers() const { return Links; }
};

// Defined here because it needs the full Liana type, which the flower's header only forward
// declares.
inline void LianaFlower::DecrementLevel()
{
    if (--_value == 0)
        ParentChain.SetComplete();
}

} // namespace Norvellan::Match3
