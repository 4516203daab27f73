#pragma once

#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionPageData.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

namespace Norvellan::Match3 {

// The progression block, legacy version 20: no fields of its own (the text
// must still be an object); one page at the board's corner.
struct ProgressionLegacyBlockDataV20 final : Match3Core::IBlockData {
    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return 20; }
    void ReadJsonText(std::string_view text) { ProgressionPageData::ReadPages(text, nullptr); }
};

} // namespace Norvellan::Match3
