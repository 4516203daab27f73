#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// Told when a tile comes to rest in a cell (with notification).
class ITileFixReactMech {
public:
    virtual ~ITileFixReactMech() = default;
    virtual void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) = 0;

    // Down while the mech has nothing to do when a tile comes to rest: the
    // mech API does not tell it then. A mech that drops it raises it again
    // whenever it takes on something a fix concerns.
    bool HearsTileFixes() const { return _hearsTileFixes; }

protected:
    void SetHearsTileFixes(bool hears) { _hearsTileFixes = hears; }

private:
    bool _hearsTileFixes = true;
};

} // namespace Norvellan::Match3
