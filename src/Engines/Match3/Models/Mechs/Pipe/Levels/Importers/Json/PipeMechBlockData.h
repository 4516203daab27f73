#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A segment of version 22: p the cell index, o its orientation.
struct PipeV22Data {
    static constexpr int VERTICAL = 2;

    int p = 0;
    int o = 0;
};

// Version 22: "pipes", a list of {p, o}; o 2 is the cell's left edge, any
// other value its top edge.
struct PipeMechBlockDataV22 final : Match3Core::IBlockData {
    std::vector<PipeV22Data> pipes;

    int Version() const override { return 22; }
    int GetMinRequiredVersion() const override { return 22; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every cell on the board area, else code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    std::vector<Match3Core::GridEdge> Edges(const Match3Core::GridRect& boardArea) const;
};

// Version 61: "pipes", a list of edge indices of the board area (the
// horizontal edges row by row, then the vertical ones column by column).
struct PipeMechBlockDataV61 final : Match3Core::IBlockData {
    std::vector<int> pipes;

    int Version() const override { return 61; }
    int GetMinRequiredVersion() const override { return 61; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every index names an edge of the board area, else code 2 naming the
    // importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
    std::vector<Match3Core::GridEdge> Edges(const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
