#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>

namespace Norvellan::Game {

// The location's characters. The location of this build has none to
// manage yet.
class NpcsManager : public LiveInstance<NpcsManager> {
public:
    NpcsManager() = default;

    // Fades every character out over duration seconds, then onDone; with no
    // characters shown, onDone runs at once.
    void HideAll(const std::function<void()>& onDone, float /*duration*/)
    {
        if (onDone)
            onDone();
    }

    // Clears Instance.
    void Dispose() { ClearInstance(); }
};

} // namespace Norvellan::Game
