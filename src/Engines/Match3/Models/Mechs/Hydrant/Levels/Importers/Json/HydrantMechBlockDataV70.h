#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// Version 70: "hydrants", a list of {p the cell index, od the outlet
// direction ids: 1 right, 2 down, 3 left, 4 up}.
struct HydrantMechBlockDataV70 final : Match3Core::IBlockData {
    struct HydrantData {
        int p = 0;
        std::vector<int> od;
    };
    std::vector<HydrantData> hydrants;

    int Version() const override { return 70; }
    int GetMinRequiredVersion() const override { return 70; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every cell on the board area and every outlet one of the four main
    // directions (another one's wave would never end), else code 2 naming
    // the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
