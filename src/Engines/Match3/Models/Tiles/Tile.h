#pragma once

#include "Engines/Match3Core/Models/Tiles/BaseTypedTile.h"

#include <memory>
#include <string>

namespace Norvellan::Match3 {

class BoardCell;
class GravityMoveProcess;
class TileState;

// The game's tile base: colour flags and the lock counters. Every tile kind
// derives from it, makes its own record (PerformCreateState) and stores its
// own fields (Perform2SaveState, Perform2LoadState); a kind that overrides
// PerformClear resets its own fields first and then calls Tile::PerformClear.
class Tile : public Match3Core::BaseTypedTile<Tile, BoardCell> {
public:
    std::unique_ptr<Match3Core::BaseTileState> CreateState() override;

    // As the base text form, with the colour chosen by the flags: "noColor"
    // for a kind without colours, the name when the tile has a colour,
    // "undefColor" otherwise.
    std::string ToString() const override;

    // The kind takes part in colour matching; set by the owning mech.
    bool isColorType = false;
    // The tile carries one of the tile colours now.
    bool hasColor = false;
    int colorLockCount = 0;
    int movingLockCount = 0;
    int hitLockCount = 0;
    // The mech API's page tracking, kept on the tile so that a move asks no
    // set: it stands nowhere known yet / it is in a move on the active page.
    bool pageUnknownPosition = false;
    bool pageMovingOnPage = false;
    // The gravity move carrying the tile (null when none), kept on the tile
    // so that a move start asks no map; gravity alone sets it.
    GravityMoveProcess* gravityMoveProcess = nullptr;

protected:
    void PerformClear() override;
    void PerformSaveState(Match3Core::BaseTileState& state) override;
    void PerformLoadState(const Match3Core::BaseTileState& state) override;

    virtual std::unique_ptr<TileState> PerformCreateState() = 0;
    virtual void Perform2SaveState(TileState& state) = 0;
    virtual void Perform2LoadState(const TileState& state) = 0;
};

} // namespace Norvellan::Match3

// The tile's cell type must be complete wherever the tile's virtual functions
// are instantiated; BoardCell.h includes this header first, so either order works.
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
