#pragma once

#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

class QuestChapterLibItem;
class QuestController;

// Gives a finished chapter's reward until the cutscene that shows it is
// made: the drops are applied as an animated drop and their icons fly from
// the screen's centre to the HUD counters, part by part.
class ChapterCompleteStandIn : public LiveInstance<ChapterCompleteStandIn> {
public:
    // Listens to the player's quest controller when there is one.
    ChapterCompleteStandIn();
    void Bind(QuestController& quests);
    // Binds to the player's quest controller once it exists.
    void EnsureBound();
    void Dispose();

    void OnChapterComplete(const QuestChapterLibItem& chapter);
    // The transaction of the last reward given; -1 before.
    int LastTransactionId() const { return _lastTransactionId; }

private:
    Engine::EventSubscription _chapterComplete;
    QuestController* _bound = nullptr;
    int _lastTransactionId = -1;
};

} // namespace Norvellan::Game
