#pragma once

// What the tests of the elements that receive flying tiles share.

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

// A view's log: each call with its round time, and the flight durations.
struct TimedCalls {
    explicit TimedCalls(MechApi& api) : api(api) {}
    void Log(const std::string& what) { calls.emplace_back(api.LevelRoundPassedTime(), what); }

    MechApi& api;
    std::vector<std::pair<int, std::string>> calls;
    std::vector<int> durations;
};

// A hit of the cell alone, with a source of its own.
inline void HitCell(PlainRound& round, const Match3Core::GridCell& pos, HitStrength strength = HitStrength::Strong)
{
    auto& hits = round.Mech<HitMech>();
    hits.HitOneCellOnly(*ApiOf(round).GetBoardCell(pos), strength, 0, hits.GenerateHitSourceId());
}

// The import fault's code and text; {0, ""} when the level imports.
inline std::pair<int, std::string> ImportFault(const PlainLevel& plain, const ElementBlock& block)
{
    try {
        PlainRound round(ElementLevelText(plain, {block}, {}));
    } catch (const Match3Core::M3Exception& fault) {
        return {fault.Code(), fault.what()};
    }
    return {0, {}};
}

// The cells of the rects and the single cells, as free cells of a board.
inline std::vector<std::pair<int, int>> CellsOf(const std::vector<Match3Core::GridRect>& rects,
                                                const std::vector<Match3Core::GridCell>& cells)
{
    std::vector<std::pair<int, int>> free;
    for (const Match3Core::GridRect& rect : rects)
        for (int row = rect.TopRow(); row < rect.BottomRow(); ++row)
            for (int col = rect.LeftCol(); col < rect.RightCol(); ++col)
                free.emplace_back(row, col);
    for (const Match3Core::GridCell& cell : cells)
        free.emplace_back(cell.row, cell.col);
    return free;
}

} // namespace Norvellan::Match3::Testing
