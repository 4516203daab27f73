#pragma once

namespace Norvellan::Match3 {

// How the water's level data reads a water block. Only the start row is
// declared so far (the goals of older levels count rows from it); the water
// element adds its other reads here.
class IWaterLevelMechImporter {
public:
    virtual ~IWaterLevelMechImporter() = default;
    // The first drowned row at the start: the water surface.
    virtual int GetStartDrownedRow() const = 0;
};

} // namespace Norvellan::Match3
