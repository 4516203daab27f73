#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The ticket block, version 67: maxScissorsOnBoard, scissorsList [{p, c}]
// (c below 1: no colour) and ticketTapes [{p1 leftmost cell, p2 rightmost
// cell (its column), g group}].
struct TicketMechBlockDataV67 final : Match3Core::IBlockData {
    struct ScissorsData {
        int p = 0;
        int c = 0;
    };
    struct TicketTapeData {
        int p1 = 0;
        int p2 = 0;
        int g = 0;
    };

    int maxScissorsOnBoard = 0;
    std::vector<ScissorsData> scissorsList;
    std::vector<TicketTapeData> ticketTapes;

    int Version() const override { return 67; }
    int GetMinRequiredVersion() const override { return 67; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every tape two cells or more along one row of the board area, no two
    // tapes on one cell, every scissors on the area and of an engine colour;
    // else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
