#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"

#include <functional>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class NpcController;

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

    // The location's characters' root; no character is placed under it yet.
    // Subscribes the character controller to completed quests, once.
    void Load(NpcController* npcController, Engine::Transform* charsRoot);
    Engine::Transform* CharsRoot() const { return _charsRoot; }
    // With no characters placed, there is nothing to bring back or to save.
    void RestorePreviousSession(const std::function<void()>& onDone)
    {
        if (onDone)
            onDone();
    }
    void Save() {}

private:
    void FollowQuests(NpcController* npc);

    Engine::EventSubscription _questComplete;
    NpcController* _npcController = nullptr;
    Engine::Transform* _charsRoot = nullptr;
};

} // namespace Norvellan::Game
