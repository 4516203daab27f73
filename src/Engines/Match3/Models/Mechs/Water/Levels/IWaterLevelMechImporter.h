#pragma once

#include "Engines/Match3/Models/Mechs/Water/Levels/WaterLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How the water's level data reads a water block. The goals of older levels
// count rows from the start row.
class IWaterLevelMechImporter {
public:
    virtual ~IWaterLevelMechImporter() = default;
    // Read from the block and not used by the round.
    virtual bool GetIsOn() const = 0;
    virtual std::vector<WaterLevelMech::Tile> EnumerateTiles() const = 0;
    virtual int GetMaxOnBoardCanCount() const = 0;
    virtual int GetMaxOnBoardSpongeCount() const = 0;
    // The first drowned row at the start: the water surface.
    virtual int GetStartDrownedRow() const = 0;
};

} // namespace Norvellan::Match3
