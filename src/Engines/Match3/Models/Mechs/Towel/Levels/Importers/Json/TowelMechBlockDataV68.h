#pragma once

#include "Engines/Match3/Models/Mechs/Strip/Levels/Importers/Json/StripBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The towel block, version 68: towels [{p roll cell, d, l, c colour (0:
// drawn at load)}]; a towel under 1 cell does not load.
struct TowelMechBlockDataV68 final : Match3Core::IBlockData, StripBlockRecord {
    static constexpr int MIN_LENGTH = 1;

    int Version() const override { return 68; }
    int GetMinRequiredVersion() const override { return 68; }
    void ReadJsonText(std::string_view text) { ReadFields(text, {"towels", true, false, false}); }
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
    {
        StripBlockRecord::Check(importerName, boardArea, "Towel", MIN_LENGTH);
    }
};

} // namespace Norvellan::Match3
