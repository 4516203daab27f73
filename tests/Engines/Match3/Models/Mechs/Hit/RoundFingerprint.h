#pragma once

// A text of everything on a round that a rule could change by touching the
// board: each cell's tile (id, colour, place) with its locks and the cell's
// own locks, the clock and the next regular update, the timeline, the randomizer, the tile count and the
// hit mech's pools. Two equal texts mean two alike rounds for the tests.

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"

#include <string>

namespace Norvellan::Match3::Testing {

inline std::string RoundFingerprint(LevelRound& round)
{
    auto& api = dynamic_cast<MechApi&>(round.GetBaseMechApi());
    std::string text = "t" + std::to_string(round.PassedTime()) + " next"
        + std::to_string(round.NextRegularUpdatesTimeStamp()) + " tasks" + std::to_string(round.TimeLine().TaskCount())
        + " seed" + std::to_string(api.Random().CurrentSeed()) + " tiles" + std::to_string(api.ExistentTileCount())
        + " unfixed" + std::to_string(api.UnfixedTiles().size());
    if (const HitMech* hits = round.FindMech<HitMech>())
        text += " hitStable" + std::to_string(hits->IsStable()) + " waves"
            + std::to_string(hits->Pools().waves.StoredItemCount());
    for (BoardCell* cell : api.ActivePageBoardCells()) {
        text += "\n" + cell->ToString() + (cell->IsEnabled() ? "" : " off") + " fix" + std::to_string(cell->tileFixLockCount)
            + " move" + std::to_string(cell->tileMovingLockCount) + " match" + std::to_string(cell->matchingLockCount);
        if (const Tile* tile = cell->fixedTile)
            text += " tile#" + std::to_string(tile->Id()) + " c" + std::to_string(tile->ColorId()) + " hl"
                + std::to_string(tile->hitLockCount) + " cl" + std::to_string(tile->colorLockCount) + " ml"
                + std::to_string(tile->movingLockCount) + " board" + std::to_string(tile->isOnBoard);
    }
    return text;
}

} // namespace Norvellan::Match3::Testing
