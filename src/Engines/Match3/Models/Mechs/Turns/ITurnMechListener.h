/*
 * Callbacks for turn changes: one reports a changed count without passing it, the other hands over
 * the spent TurnAction.
 */
#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

struct TurnAction;

// The turn view.
class ITurnMechListener : public Match3Core::IMechListener {
public:
    virtual ~ITurnMechListener() = default;
    virtual void OnTurnCountChanged() = 0;
    virtual void OnTurnSpend(const TurnAction& turnAction) = 0;
};

} // namespace Norvellan::Match3
