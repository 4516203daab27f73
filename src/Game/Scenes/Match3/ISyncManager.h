#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// Periodic cloud sync, paused while a level is played; while it lives it is Instance.
class ISyncManager : public LiveInstance<ISyncManager> {
public:
    virtual ~ISyncManager() = default;

    // Stops periodic sync and online-status handling.
    virtual void Dispose() = 0;
    // Restarts them; nothing when already active.
    virtual void Activate() = 0;
};

} // namespace Norvellan::Game
