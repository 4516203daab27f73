#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

// The tutorial's view; the model calls it and never waits for it.
class ITutorialMechListener : public Match3Core::IMechListener {
public:
    virtual ~ITutorialMechListener() = default;
    // The tutorial has started with its first step.
    virtual void OnTutorialStarted() = 0;
    // The current step changed, also to none at the end.
    virtual void OnCurrentAllowedActionsSetChanged() = 0;
    // The allowed move is playing out: all input is forbidden until the next step.
    virtual void OnAllForbidden() = 0;
};

} // namespace Norvellan::Match3
