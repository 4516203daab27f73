#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The quests' cutscenes on the location; this build plays none.
class QuestsCutscenesController : public LiveInstance<QuestsCutscenesController> {
public:
    QuestsCutscenesController() = default;

    bool IsCutsceneShowing = false;
    void Dispose() { IsCutsceneShowing = false; }
};

} // namespace Norvellan::Game
