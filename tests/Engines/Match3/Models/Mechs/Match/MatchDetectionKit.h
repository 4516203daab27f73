#pragma once

// The fixture the detection and the search tests share: a board drawn as
// text and one detection on it, read back as texts.

#include "PictureBoard.h"

#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3::Testing {

class MatchDetectionFixture : public ::testing::Test {
protected:
    // One engine object at a time: the old board goes first.
    void Build(const std::vector<std::string>& rows)
    {
        data.Clear();
        board.reset();
        board = std::make_unique<PictureBoard>(rows);
    }

    // A real detection: every type runs.
    bool Detect(int row, int col)
    {
        data.Clear();
        data.Load(board->enabledCells, board->Cell(row, col), true);
        return data.RunTypePass(false);
    }

    // Each pattern as "type:cells" with the cells as positions, origin first.
    std::vector<std::string> Patterns() const
    {
        std::vector<std::string> texts;
        for (const auto& record : data.DetectedMatchDatas()) {
            std::string text(record->Type->name);
            text += ':';
            for (BoardCell* cell : record->Cells)
                text += cell->ToString();
            texts.push_back(text);
        }
        return texts;
    }

    std::vector<std::string> Involved() const
    {
        std::vector<std::string> cells;
        for (BoardCell* cell : data.involvedCells)
            cells.push_back(cell->ToString());
        return cells;
    }

    MatchCellsDataPool pool{MatchCellsData::POOL_INITIAL_COUNT};
    MatchDetectionData data{&pool};
    std::unique_ptr<PictureBoard> board;
};

} // namespace Norvellan::Match3::Testing
