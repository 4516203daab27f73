#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// The double bomb combo's view.
class IDoubleBombComboListener : public Match3Core::IMechListener {
public:
    virtual ~IDoubleBombComboListener() = default;
    // The tiles of the from-cell and the to-cell, before they are killed.
    virtual void OnDoubleBombComboProcessStarted(Tile* fromTile, Tile* toTile) = 0;
    virtual void OnDoubleBombWaveProcessHitCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
