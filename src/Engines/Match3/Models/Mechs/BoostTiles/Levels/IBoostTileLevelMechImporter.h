#pragma once

namespace Norvellan::Match3 {

// What every booster block reports besides its tiles.
class IBoostTileLevelMechImporter {
public:
    virtual ~IBoostTileLevelMechImporter() = default;
    // The block's generation flag ("gen" equal to 1); false before version 50.
    virtual bool GetGenerationEnabled() const = 0;
};

} // namespace Norvellan::Match3
