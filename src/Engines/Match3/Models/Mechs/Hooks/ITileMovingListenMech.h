#pragma once

namespace Norvellan::Match3 {

class Tile;

// Told when a tile enters or leaves the active progression page. While the
// round has one, the mech API tracks which tiles are on the page.
class ITileMovingListenMech {
public:
    virtual ~ITileMovingListenMech() = default;
    virtual void OnTileEnteredActivePage(Tile& enteredTile) = 0;
    virtual void OnTileLeftActivePage(Tile& leftTile) = 0;

    // False for a mech that listens only so that the tiles are tracked, its
    // notices doing nothing: the mech API does not tell it of the moves.
    bool HearsPageMoves() const { return _hearsPageMoves; }

protected:
    void ListenForTrackingOnly() { _hearsPageMoves = false; }

private:
    bool _hearsPageMoves = true;
};

} // namespace Norvellan::Match3
