#pragma once

// What the tests of the 2x2 hit-damaged elements share.

#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

// A striped 8 x 6 board with the objects' cells and the single cells left free.
inline PlainLevel SquareObjectBoard(const std::vector<Match3Core::GridCell>& topLefts,
                                    const std::vector<Match3Core::GridCell>& cells = {})
{
    std::vector<Match3Core::GridRect> rects;
    for (const Match3Core::GridCell& topLeft : topLefts)
        rects.emplace_back(topLeft, 2, 2);
    PlainLevel plain;
    plain.board = StripedBoard(8, 6, CellsOf(rects, cells));
    return plain;
}

// One wave of the given source over the cells, in order. A pending action
// keeps the board from coming to rest between them, as a match or a booster
// under way does.
inline void HitWithSource(PlainRound& round, const std::vector<Match3Core::GridCell>& cells, HitStrength strength,
                          int sourceId, int colorId = 0)
{
    auto& hits = round.Mech<HitMech>();
    ApiOf(round).ScheduleAction(10, [] {});
    HitWaveHandle wave = HitWave::GetInstance(ApiOf(round), strength, colorId, sourceId, false, false);
    for (const Match3Core::GridCell& pos : cells)
        hits.HitCell(CellAt(round, pos), *wave, nullptr);
}

inline int NewSource(PlainRound& round)
{
    return round.Mech<HitMech>().GenerateHitSourceId();
}

// The jet weights of the four cells from the top-left, row-major.
template <int BoardCellSavedFields::*WEIGHT>
std::vector<int> WeightsAt(PlainRound& round, const Match3Core::GridCell& topLeft)
{
    std::vector<int> weights;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            weights.push_back(CellAt(round, {topLeft.row + row, topLeft.col + col}).*WEIGHT);
    return weights;
}

// Whether the cell holds a tile-fix lock.
inline bool IsLocked(PlainRound& round, const Match3Core::GridCell& pos)
{
    return CellAt(round, pos).tileFixLockCount > 0;
}

} // namespace Norvellan::Match3::Testing
