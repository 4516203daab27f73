#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A coin block of version 76: the on-page limit and the start coins' cells.
struct CoinMechBlockDataV76 final : Match3Core::IBlockData {
    int maxOnBoard = 0;
    std::vector<int> coins;

    int Version() const override { return 76; }
    int GetMinRequiredVersion() const override { return 76; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every cell inside the board area, else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
