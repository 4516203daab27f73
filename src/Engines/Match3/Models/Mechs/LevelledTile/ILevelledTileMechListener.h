#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

// A levelled tile element's view.
template <class TTile>
class ILevelledTileMechListener : public Match3Core::IMechListener {
public:
    virtual ~ILevelledTileMechListener() = default;
    // A real hit is about to damage the tile (its level is still the old one).
    virtual void OnDamageTile(TTile& tile) = 0;
    // The tile has lost a level and stays on the board.
    virtual void OnTileLevelChanged(TTile& tile) = 0;
    // The tile is about to give its place to a simple tile (jelly).
    virtual void OnTurnIntoSimpleTile(TTile& /*tile*/) {}
};

} // namespace Norvellan::Match3
