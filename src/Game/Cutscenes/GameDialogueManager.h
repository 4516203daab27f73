#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// Plays the characters' dialogues on the location. No quest of this build
// has a dialogue yet.
class GameDialogueManager : public LiveInstance<GameDialogueManager> {
public:
    GameDialogueManager() = default;

    // Clears Instance.
    void Dispose() { ClearInstance(); }

    // The UI layer dialogue viewers will open on.
    void Load(Engine::Transform* dialogueLayer) { _dialogueLayer = dialogueLayer; }
    Engine::Transform* DialogueLayer() const { return _dialogueLayer; }

private:
    Engine::Transform* _dialogueLayer = nullptr;
};

} // namespace Norvellan::Game
