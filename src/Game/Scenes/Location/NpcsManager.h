#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The location's characters. The location of this build has none to
// manage yet.
class NpcsManager : public LiveInstance<NpcsManager> {
public:
    NpcsManager() = default;

    // Clears Instance.
    void Dispose() { ClearInstance(); }
};

} // namespace Norvellan::Game
