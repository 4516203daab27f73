#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The nesting-cat block, version 77: cats [{p, clrs}], clrs the colour of
// each order from order 0 (0: drawn at load).
struct NestingCatMechBlockDataV77 final : Match3Core::IBlockData {
    struct NestingCatData {
        int p = 0;
        std::vector<int> clrs;
    };

    std::vector<NestingCatData> cats;

    int Version() const override { return 77; }
    int GetMinRequiredVersion() const override { return 77; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every cell inside the board area, every cat with at least one colour
    // and every colour 0 or one of the engine's, else loading code 2.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
