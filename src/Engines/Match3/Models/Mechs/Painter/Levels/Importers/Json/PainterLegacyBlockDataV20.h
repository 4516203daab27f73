#pragma once

#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The old "tile-color-groups" block, version 20: {"marks": [cell index, ...]}.
// ReadJsonText raises LevelFormatError.
struct PainterLegacyBlockDataV20 final : Match3Core::IBlockData {
    std::vector<int> marks;

    int Version() const override { return 20; }
    int GetMinRequiredVersion() const override { return marks.empty() ? 0 : 20; }
    void ReadJsonText(std::string_view text);
};

} // namespace Norvellan::Match3
