#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Goal;

// The goal panel's view of the round goals.
class IGoalMechListener : public Match3Core::IMechListener {
public:
    virtual ~IGoalMechListener() = default;
    virtual void OnRoundGoalProgressChanged(Goal& goal) = 0;
    virtual void OnBeforeAllGoalsForcedCompleteForDebug() = 0;
};

} // namespace Norvellan::Match3
