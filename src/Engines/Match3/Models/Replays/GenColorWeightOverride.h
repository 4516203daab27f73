#pragma once

namespace Norvellan::Match3 {

// A level's override of the tile generator's weight for one colour.
struct GenColorWeightOverride {
    int colorId = 0;
    int weight = 0;

    bool operator==(const GenColorWeightOverride&) const = default;
};

} // namespace Norvellan::Match3
