#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Tile;

// The double jet combo's view.
class IDoubleJetComboListener : public Match3Core::IMechListener {
public:
    virtual ~IDoubleJetComboListener() = default;
    // The tiles of the from-cell and the to-cell, before they are killed.
    virtual void OnDoubleJetComboProcessStarted(Tile* fromTile, Tile* toTile) = 0;
};

} // namespace Norvellan::Match3
