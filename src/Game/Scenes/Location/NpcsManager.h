#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>

namespace Norvellan::Game {

// The location's characters. The location of this build shows none yet; the
// manager already has the characters' new facts follow completed quests.
class NpcsManager : public LiveInstance<NpcsManager> {
public:
    // Subscribes the character controller to completed quests, once, when a
    // player exists.
    NpcsManager();

    // Fades every character out over duration seconds, then onDone; with no
    // characters shown, onDone runs at once.
    void HideAll(const std::function<void()>& onDone, float /*duration*/)
    {
        if (onDone)
            onDone();
    }

    // Clears Instance and the subscription.
    void Dispose();

private:
    Engine::EventSubscription _questComplete;
};

} // namespace Norvellan::Game
