#pragma once

#include "Engines/Match3/Models/Mechs/SquareObject/Levels/Importers/Json/SquareBlockData.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The safe block, version 71: safes [{p top-left cell index, l level}].
struct SafeMechBlockDataV71 final : Match3Core::IBlockData {
    std::vector<SquareBlockData> safes;

    int Version() const override { return 71; }
    int GetMinRequiredVersion() const override { return 71; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every safe wholly inside the board area, no two on one cell; else
    // loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
