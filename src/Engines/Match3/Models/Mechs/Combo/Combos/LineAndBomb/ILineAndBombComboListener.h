#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Tile;

// The line and bomb combo's view.
class ILineAndBombComboListener : public Match3Core::IMechListener {
public:
    virtual ~ILineAndBombComboListener() = default;
    // The tiles of the from-cell and the to-cell, before they are killed.
    virtual void OnLineAndBombComboProcessStarted(Tile* fromTile, Tile* toTile) = 0;
};

} // namespace Norvellan::Match3
