#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

class QuestController;

// The quests' cutscenes on the location. This build plays none: each current
// quest moves on through its states at the end of the frame its state was
// announced (During waits for the quest's price), and a completed chapter
// gives way to the next one.
class QuestsCutscenesController : public LiveInstance<QuestsCutscenesController> {
public:
    // Follows the player's quests when a player exists.
    QuestsCutscenesController();
    ~QuestsCutscenesController();

    bool IsCutsceneShowing = false;
    void Dispose();

    // The location's default during timeline; this build's locations have none.
    void CreateDefaultDuringForLocation();
    // One step on for every current quest, the next chapter first when the
    // current one was completed.
    void AdvanceQuests();

private:
    void ScheduleAdvance();
    static QuestController* Quests();

    std::vector<Engine::EventSubscription> _subscriptions;
    bool _advancePending = false;
    bool _chapterCompleted = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
