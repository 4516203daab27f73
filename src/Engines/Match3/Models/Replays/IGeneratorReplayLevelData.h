#pragma once

#include "Engines/Match3/Models/Replays/GenColorWeightOverride.h"

#include <vector>

namespace Norvellan::Match3 {

// What a replay takes from the generator level data and, for playback, puts
// back. The generator level data implements it.
class IGeneratorReplayLevelData {
public:
    virtual ~IGeneratorReplayLevelData() = default;
    virtual std::vector<GenColorWeightOverride>& GenColorWeightOverrides() = 0;
};

} // namespace Norvellan::Match3
