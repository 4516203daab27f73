#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The painter block, version 31: {"colorGroupMarks": [cell index, ...]}, each
// a row-major index into the board area. ReadJsonText raises LevelFormatError.
struct PainterMechBlockDataV31 final : Match3Core::IBlockData {
    std::vector<int> colorGroupMarks;

    int Version() const override { return 31; }
    int GetMinRequiredVersion() const override { return colorGroupMarks.empty() ? 0 : 31; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
