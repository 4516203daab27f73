#pragma once

#include "Engines/Match3Core/Utils/M3PooledRef.h"

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;
class Tile;
class Tv;

// One tile on its way from a TV to a board cell; taken from the round's pool
// and cleared when it goes back.
class TvTileTransferringProcess final {
public:
    static constexpr float DURATION_COEF_2 = 66.52096f;
    static constexpr float DURATION_COEF_1 = 1094.8303f;

    void Load(Tv& originTv, Tile& transferringTile, BoardCell& destCell, Tile* destTile, Tile* nextInnerTile)
    {
        OriginTv = &originTv;
        TransferringTile = &transferringTile;
        DestCell = &destCell;
        DestTile = destTile;
        NextInnerTile = nextInnerTile;
    }
    // From the TV's centre to the destination's row and column, unclamped.
    int CalculateDuration() const;
    void Clear() { *this = {}; }

    MechApi* api = nullptr;
    Tv* OriginTv = nullptr;
    // An inner tile, off the board until it lands.
    Tile* TransferringTile = nullptr;
    // The tile that took the TV's screen when this one left; null for an empty TV.
    Tile* NextInnerTile = nullptr;
    BoardCell* DestCell = nullptr;
    // The tile to replace; null for an empty cell (or once something else killed it).
    Match3Core::M3PooledRef<Tile> DestTile;
    int StartTime = 0;
    int Duration = 0;
};

} // namespace Norvellan::Match3
