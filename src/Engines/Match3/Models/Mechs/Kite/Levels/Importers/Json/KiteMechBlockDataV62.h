#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The kite block, version 62: maxOnBoard, kites [{p, c}] (c below 1: no
// colour) and generators {pos, prob}. The goal comes from the goal block.
struct KiteMechBlockDataV62 final : Match3Core::IBlockData {
    struct KiteData {
        int p = 0;
        int c = 0;
    };

    int maxOnBoard = 0;
    std::vector<KiteData> kites;
    std::vector<int> generatorPoses;
    float generatorProb = 0.0f;

    int Version() const override { return 62; }
    int GetMinRequiredVersion() const override { return 62; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every cell inside the board area and every colour one of the engine's,
    // else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
