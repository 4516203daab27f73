#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Tile;

// The view of the combo of a jet and a line or bomb.
class IJetAndBoostTileComboListener : public Match3Core::IMechListener {
public:
    virtual ~IJetAndBoostTileComboListener() = default;
    // The tiles of the from-cell and the to-cell, before they are killed.
    virtual void OnJetAndBoostTileComboProcessStarted(Tile* fromTile, Tile* toTile) = 0;
};

} // namespace Norvellan::Match3
