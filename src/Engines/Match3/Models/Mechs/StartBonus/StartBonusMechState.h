#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

namespace Norvellan::Match3 {

// The saved start bonus flags; the controllers' own flags are not saved.
class StartBonusMechState final : public Match3Core::BaseMechState {
public:
    bool allBonusesActivated = false;
    bool startAllowed = false;
    bool needPause = false;
};

} // namespace Norvellan::Match3
