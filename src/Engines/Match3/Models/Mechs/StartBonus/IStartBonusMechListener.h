#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// The start boost view.
class IStartBonusMechListener : public Match3Core::IMechListener {
public:
    virtual ~IStartBonusMechListener() = default;
    virtual void OnStartBoostSpawn(BoardCell& cell, Tile& boostTile) = 0;
    virtual void OnDoubleJetFlightActivate() = 0;
    // The paints event's brush pause begins.
    virtual void OnBrushSpawn() = 0;
};

} // namespace Norvellan::Match3
