#pragma once

#include "Engines/Match3Core/Models/BaseLevelRoundState.h"

namespace Norvellan::Match3 {

// The game round's snapshot; it adds nothing to the engine core's.
class LevelRoundState final : public Match3Core::BaseLevelRoundState {
public:
    using BaseLevelRoundState::BaseLevelRoundState;
};

} // namespace Norvellan::Match3
