#pragma once

#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/BaseTypedLevelRound.h"

namespace Norvellan::Match3 {

// The game's level round: a round on a board of BoardCells and Tiles.
class LevelRound : public Match3Core::BaseTypedLevelRound<BoardCell, Tile> {
public:
    using BaseTypedLevelRound::BaseTypedLevelRound;

    // The host's listener of stability changes and of the round's end; the
    // mech API calls it.
    ILevelRoundListener* listener = nullptr;
};

} // namespace Norvellan::Match3
