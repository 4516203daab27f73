#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCellSavedFields.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardCell.h"

#include <climits>

namespace Norvellan::Match3 {

// The match-3 cell: the meeting place of all board elements. One slot per
// element kind, filled and cleared by the element mechs; the rules keep their
// per-cell data here too. The slots only refer to the elements. The saved
// fields come from BoardCellSavedFields; the ones below are not saved.
// The unsaved fields that falls, hits and match detection read of most cells
// they visit. A base ahead of the saved fields, so they sit next to the core
// cell's neighbours and fixed tile rather than behind some 280 bytes of slots.
struct BoardCellHotFields {
    // The gravity rule's routing data for the cell.
    GravityCell* gravityCell = nullptr;
    // Working marks of match detection.
    int matchMark = 0;
    int matchMark2 = 0;
    // The match mech's memo of whether the cell is hidden, good while the
    // mech API's unhidden cells are at this version.
    unsigned matchHiddenVersion = ~0U;
    bool matchHidden = false;
    // The mech API's page tracking: the cell is on the active page while this
    // equals the tracker's stamp, so a move asks no set.
    unsigned activePageStamp = 0;
    // The colour the fixed tile matches with, or NO_MATCH_COLOR: match
    // detection's pre-check reads it for the neighbours rather than their
    // tiles. Renewed by the mech API's turn-search marking, which every
    // writer of the fixed tile or its colour calls.
    static constexpr int NO_MATCH_COLOR = INT_MIN;
    int matchColorId = NO_MATCH_COLOR;
};

class BoardCell : public Match3Core::BaseTypedBoardCell<BoardCell, Tile>,
                  public BoardCellHotFields,
                  public BoardCellSavedFields {
public:
    explicit BoardCell(const Match3Core::GridCell& pos) noexcept : BaseTypedBoardCell(pos) {}

    int SlowMatchColorId() const
    {
        return fixedTile && fixedTile->hasColor ? fixedTile->ColorId() : NO_MATCH_COLOR;
    }
    void RenewMatchColorId() { matchColorId = SlowMatchColorId(); }

    // Jet targeting marks of the cell.
    JetCell* jetCell = nullptr;
    // The cell takes in guided tiles (keys, ducks) that reach it.
    bool isGuidableTileReceiver = false;
    // A box is revealing its hidden tile into this cell.
    bool boxTileRevealInProgress = false;
    // Bush or foliage; cleared when a state is loaded.
    SpreadableElement* spreadableElement = nullptr;
    // Cleared when a state is loaded.
    GrassElement* grassElement = nullptr;
    // Running nesting-cat processes that involve the cell.
    int nestingCatProcessCount = 0;

protected:
    void PerformSaveState(Match3Core::BaseBoardCellState& state) override;
    void PerformLoadState(const Match3Core::BaseBoardCellState& state) override;
};

} // namespace Norvellan::Match3
