#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The aquarium block, version 65: maxFishFoodOnBoard, fishFoods (cell
// indexes) and aquariums [{p top-left cell index, c counter, g group}].
struct AquariumMechBlockDataV65 final : Match3Core::IBlockData {
    struct AquariumData {
        int p = 0;
        int c = 0;
        int g = 0;
    };

    int maxFishFoodOnBoard = 0;
    std::vector<int> fishFoods;
    std::vector<AquariumData> aquariums;

    int Version() const override { return 65; }
    int GetMinRequiredVersion() const override { return 65; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every aquarium wholly and every fish food inside the board area, no two
    // on one cell; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
