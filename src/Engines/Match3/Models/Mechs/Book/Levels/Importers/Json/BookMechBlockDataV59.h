#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// The book block, version 59: maxBookOnBoard, books [{p, c}] (c below 1: no
// colour) and bookcases [{p1, p2 opposite corner cells, g group, c pre-filled slots}].
struct BookMechBlockDataV59 final : Match3Core::IBlockData {
    struct BookData {
        int p = 0;
        int c = 0;
    };
    struct BookcaseData {
        int p1 = 0;
        int p2 = 0;
        int g = 0;
        int c = 0;
    };

    int maxBookOnBoard = 0;
    std::vector<BookData> books;
    std::vector<BookcaseData> bookcases;

    int Version() const override { return 59; }
    int GetMinRequiredVersion() const override { return 59; }
    // Raises LevelFormatError.
    void ReadJsonText(std::string_view text);
    // Every bookcase of 2-3 x 2-3 cells and every book inside the board area,
    // no two on one cell; else loading code 2 naming the importer.
    void Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const;
};

} // namespace Norvellan::Match3
