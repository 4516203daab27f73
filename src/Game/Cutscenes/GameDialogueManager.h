#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// Plays the characters' dialogues on the location. No quest of this build
// has a dialogue yet.
class GameDialogueManager : public LiveInstance<GameDialogueManager> {
public:
    GameDialogueManager() = default;

    // Clears Instance.
    void Dispose() { ClearInstance(); }
};

} // namespace Norvellan::Game
