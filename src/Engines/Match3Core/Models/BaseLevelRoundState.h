#pragma once

#include "Engines/Match3Core/Models/BaseMechApiState.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {

class BaseMech;
class BaseMechApi;

// A snapshot of a loaded round: the clock, the next regular update, the mech
// API's record (randomizer, tile ids, every existent tile) and one record per
// mech in the round's mech order (none for a mech without one). The records
// refer to the round's live objects, so a snapshot fits only the round and
// the load it was made for.
class BaseLevelRoundState {
public:
    // The API's record and one record per mech, unfilled.
    BaseLevelRoundState(const std::vector<std::unique_ptr<BaseMech>>& roundMechs, BaseMechApi& roundApi);
    BaseLevelRoundState(const BaseLevelRoundState&) = delete;
    BaseLevelRoundState& operator=(const BaseLevelRoundState&) = delete;
    virtual ~BaseLevelRoundState();

    int nextRegularUpdatesTimeStamp = 0;
    int timeLinePassedTime = 0;
    std::unique_ptr<BaseMechApiState> api;
    std::vector<std::unique_ptr<BaseMechState>> mechs;
};

} // namespace Norvellan::Match3Core
