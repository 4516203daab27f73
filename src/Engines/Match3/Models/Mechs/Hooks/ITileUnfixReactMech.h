#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// Told when a tile leaves its cell (with notification).
class ITileUnfixReactMech {
public:
    virtual ~ITileUnfixReactMech() = default;
    // unfixedCell is null when the tile was fixed in no cell.
    virtual void OnTileUnfixedFromCell(Tile& unfixedTile, BoardCell* unfixedCell) = 0;

    // Down while the mech has nothing to do when a tile leaves a cell: the
    // mech API does not tell it then. A mech that drops it raises it again
    // whenever it takes on something an unfix concerns.
    bool HearsTileUnfixes() const { return _hearsTileUnfixes; }

protected:
    void SetHearsTileUnfixes(bool hears) { _hearsTileUnfixes = hears; }

private:
    bool _hearsTileUnfixes = true;
};

} // namespace Norvellan::Match3
