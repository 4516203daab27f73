#pragma once

#include "Engines/Match3/Models/Mechs/Bulb/BulbStandSlot.h"
#include "Engines/Match3/Models/Mechs/CellChain/CellChain.h"

#include <algorithm>

namespace Norvellan::Match3 {

// A stand of bulbs, one per cell; done with once every bulb is lit.
class BulbStand final : public CellChain<BulbStand, BulbStandSlot, &BoardCellSavedFields::bulbStandSlot> {
public:
    BulbStand(const CellChainLevelMech::Chain& levelChain, MechApi& api, int idx) : CellChain(levelChain, idx)
    {
        BuildLinks(levelChain, api);
    }

    bool TestAllSlotsAreLighted() const
    {
        return std::all_of(Links.begin(), Links.end(), [](const auto& slot) { return slot->LightIsOn(); });
    }
    bool IsComplete() const { return TestAllSlotsAreLighted(); }
    const std::vector<std::unique_ptr<BulbStandSlot>>& Slots() const { return Links; }
};

} // namespace Norvellan::Match3
