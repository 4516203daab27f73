#pragma once

#include "Engines/Match3/Models/Mechs/TileSenderKit.h"

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;
class Tile;
class Tv;

// One tile on its way from a TV to a board cell; taken from the round's pool
// and cleared when it goes back.
class TvTileTransferringProcess final : public TileTransfer {
public:
    static constexpr float DURATION_COEF_2 = 66.52096f;
    static constexpr float DURATION_COEF_1 = 1094.8303f;

    void Load(Tv& originTv, Tile* nextInnerTile)
    {
        OriginTv = &originTv;
        NextInnerTile = nextInnerTile;
    }
    // From the TV's centre to the destination's row and column, unclamped.
    int CalculateDuration() const;
    void Clear() { *this = {}; }

    MechApi* api = nullptr;
    Tv* OriginTv = nullptr;
    // The tile that took the TV's screen when this one left; null for an empty TV.
    Tile* NextInnerTile = nullptr;
};

} // namespace Norvellan::Match3
