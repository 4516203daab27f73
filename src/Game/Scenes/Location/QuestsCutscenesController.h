#pragma once

#include "CommonCore/Processes/Process.h"
#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Game {

class OverlayManager;
class QuestChapterLibItem;
class QuestController;

// The quests' cutscenes on the location. This build plays none: each current
// quest moves on through its states at the end of the frame its state was
// announced (During waits for the quest's price). A completed chapter shows
// its reward in the chapter-complete overlay, when the game's UI has one,
// and gives way to the next chapter once the overlay is done.
class QuestsCutscenesController : public LiveInstance<QuestsCutscenesController> {
public:
    // Follows the player's quests when a player exists.
    QuestsCutscenesController();
    ~QuestsCutscenesController();

    bool IsCutsceneShowing = false;
    void Dispose();

    // From the location's preparation until its deactivation. This build's
    // controller follows the quests from its construction on, so the flag
    // gates nothing yet.
    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }

    // The location's default during timeline; this build's locations have none.
    void CreateDefaultDuringForLocation();
    // One step on for every current quest, the next chapter first when the
    // current one was completed.
    void AdvanceQuests();
    // The location's init step: this build's quests have no timelines to load.
    std::unique_ptr<Core::Process> CreateInitProcess(QuestController& quests);
    // This build plays no cutscenes, so there are none to bring back: the
    // location is free at once (Idle).
    void RestorePreviousSessionCutscenes();

private:
    void ScheduleAdvance();
    static QuestController* Quests();
    // The chapter's reward, credited now when an overlay will show it: its
    // transaction, or -1 when nothing was credited.
    static int CreditChapter(const QuestChapterLibItem& chapter);
    // Where the chapter's overlay shows; without it a chapter is neither
    // credited here nor shown.
    static OverlayManager* ChapterOverlays();

    std::vector<Engine::EventSubscription> _subscriptions;
    bool _advancePending = false;
    // By id: a reload of the library may come between the event and the step.
    std::optional<std::int32_t> _completedChapterId;
    // The transaction of the completed chapter's reward, -1 while none is open.
    int _chapterTransactionId = -1;
    // While the chapter-complete overlay shows, quests wait.
    bool _presentingChapter = false;
    bool _active = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Norvellan::Game
