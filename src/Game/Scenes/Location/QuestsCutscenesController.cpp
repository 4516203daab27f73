/*
 * Moves the player's current quests through their states, one state per step, each step run by the
 * juggler after the event that asked for it. Quest, chain and chapter events all lead to
 * ScheduleAdvance, which lets one step wait at a time, and AdvanceQuests then does the work. A
 * state it sets is itself announced and so asks for the next step, until a quest rests in During
 * or is completed. A completed chapter goes first: its reward is credited inside the event, its
 * overlay shown in the step, and quests stay put until the overlay reports back.
 */
#include "Game/Scenes/Location/QuestsCutscenesController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

QuestsCutscenesController::QuestsCutscenesController()
{
    QuestController* quests = Quests();
    if (!quests)
        return;
    _subscriptions.push_back(quests->OnQuestStateChanged().Subscribe(
        [this](std::int32_t, QuestData::QuestState) { ScheduleAdvance(); }));
    // Chains started by a completed chain announce no state.
    _subscriptions.push_back(quests->OnChainComplete().Subscribe(
        [this](const QuestChainData&, const std::vector<const QuestChainData*>&) { ScheduleAdvance(); }));
    _subscriptions.push_back(quests->OnChapterComplete().Subscribe([this](const QuestChapterLibItem& chapter) {
        _completedChapterId = chapter.id;
        _chapterTransactionId = CreditChapter(chapter);
        ScheduleAdvance();
    }));
    // The quests current at the location's start.
    ScheduleAdvance();
}

// Delayed callbacks hold only a weak pointer to this flag, so one that fires after destruction
// returns before touching the object.
QuestsCutscenesController::~QuestsCutscenesController() { *_alive = false; }

int QuestsCutscenesController::CreditChapter(const QuestChapterLibItem& chapter)
{
    // Credited as the chapter completes, not once its overlay shows after the
    // switch to its location: a game closed meanwhile starts on the next
    // chapter, and the reward would never be given.
    Player* player = Player::Instance();
    const Drops& drops = chapter.GetDrops();
    // -1 also stands for a chapter with nothing to give; a drop that holds only npcSkins still
    // counts as a reward.
    if (!player || !player->Drop || !ChapterOverlays() || (drops.IsEmpty() && drops.npcSkins.empty()))
        return -1;
    return player->Drop->ApplyAnimatedDrop(drops);
}

OverlayManager* QuestsCutscenesController::ChapterOverlays()
{
    GameUIController* ui = GameUIController::Instance();
    return ui && ui->HasOverlayManager() ? &ui->OverlayManager() : nullptr;
}

void QuestsCutscenesController::Dispose()
{
    Deactivate();
    IsCutsceneShowing = false;
    // An empty list also stops a step that was already scheduled, because AdvanceQuests checks it
    // before doing anything.
    _subscriptions.clear();
}

QuestController* QuestsCutscenesController::Quests()
{
    Player* player = Player::Instance();
    return player ? player->Quests.get() : nullptr;
}

void QuestsCutscenesController::CreateDefaultDuringForLocation()
{
    Core::Debug::Log("QuestsCutscenesController -> CreateDefaultDuringForLocation: the location has no default "
                     "during timeline");
}

void QuestsCutscenesController::ScheduleAdvance()
{
    // Several events before the step runs share it: three quests announced in one frame still give
    // one AdvanceQuests call.
    if (_advancePending)
        return;
    _advancePending = true;
    // Not inside the announcing raise: its other listeners first see the
    // state it announced.
    Core::Juggler::InvokeAfterWaitFrame(
        [this, alive = std::weak_ptr<bool>(_alive)] {
            if (alive.expired() || !*alive.lock())
                return;
            // Cleared before the step, so that the states it announces can schedule the following
            // one; cleared afterwards, their requests would be dropped and the quests would stall.
            _advancePending = false;
            AdvanceQuests();
        },
        0);
}

void QuestsCutscenesController::AdvanceQuests()
{
    QuestController* quests = Quests();
    QuestLibrary* library = QuestLibrary::Instance();
    if (!quests || !library || _subscriptions.empty())
        return;
    // Nothing is rescheduled here: the overlay's callback clears the flag and asks for a step
    // itself.
    if (_presentingChapter)
        return;
    // Taking the id out makes this step handle the chapter once; the step after the overlay goes
    // straight to the quests.
    if (const std::optional<std::int32_t> chapterId = std::exchange(_completedChapterId, std::nullopt)) {
        QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
        const QuestChapterLibItem* chapter = chapters ? chapters->GetItem(*chapterId) : nullptr;
        if (OverlayManager* overlays = ChapterOverlays(); chapter && overlays) {
            _presentingChapter = true;
            // The overlay shows the reward credited as the chapter completed.
            overlays->ShowChapterCompleteOverlay(
                *chapter,
                [this, alive = std::weak_ptr<bool>(_alive)] {
                    if (alive.expired() || !*alive.lock())
                        return;
                    _presentingChapter = false;
                    if (QuestController* current = Quests())
                        current->ProcessGetNewChapter();
                    ScheduleAdvance();
                },
                std::exchange(_chapterTransactionId, -1));
            return;
        }
        // Without an overlay or a library record the next chapter starts now, and the quests
        // advance in this same step.
        quests->ProcessGetNewChapter();
    }
    using State = QuestData::QuestState;
    for (const QuestController::QuestItemPair& pair : quests->CurrentQuests()) {
        const QuestLibItem* quest = library->GetItem(pair.questId);
        // The pair's record may have moved with an earlier quest's step.
        const QuestController::QuestItemPair current = quests->FindQuest(pair.questId);
        if (!quest || !current.questDataItem)
            continue;
        // One state per step: a quest with a decor item found in PreAfter becomes SelectVariant,
        // SetVariant, After, then completed in four steps; without one it skips SetVariant and
        // needs three.
        switch (current.questDataItem->state) {
        case State::Before:
            quests->SetQuestState(*quest, State::During);
            break;
        case State::During:
            break;
        case State::PreAfter:
            quests->SetQuestState(*quest, State::SelectVariant);
            break;
        case State::SelectVariant:
            if (quest->DecorItem()) {
                // The variant is picked before the state changes, so it is already chosen when
                // SetVariant is announced.
                quests->SelectDefaultVariant(*quest);
                quests->SetQuestState(*quest, State::SetVariant);
            } else {
                quests->SetQuestState(*quest, State::After);
            }
            break;
        case State::SetVariant:
            quests->SetQuestState(*quest, State::After);
            break;
        case State::After:
            quests->AddCompletedQuest(*quest);
            break;
        }
    }
}

std::unique_ptr<Core::Process> QuestsCutscenesController::CreateInitProcess(QuestController&)
{
    return Core::ProcessFactory::CreateEmpty();
}

void QuestsCutscenesController::RestorePreviousSessionCutscenes()
{
    if (LocationScene* location = SceneController::CurrentLocation())
        location->DefaultState();
}

} // namespace Norvellan::Game
