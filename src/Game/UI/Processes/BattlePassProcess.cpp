/*
 * Runs the battle pass part of the location's window chain: first the overlay that adds earned
 * tickets, then the main windows of the short quest, short and regular passes. A step receives a
 * done callback and calls it at once when it has nothing to show, otherwise once its overlay or
 * window is finished with. The main window steps share BattlePassProcessTryShowMain and differ
 * only in pass, opener and tags. The ticket step waits over several frames, so it checks what
 * still exists each time it resumes.
 */
#include "Game/UI/Processes/BattlePassProcess.h"

#include "CommonCore/Utils/InternetChecker.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Player.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/MainSidePanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Processes/SidePanelItemWait.h"
#include "Game/Windows/GameWindowManager.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

// Looked up anew by each step, since the player may be gone by then; null without a player.
Game::BattlePassController* BattlePassProcessPasses()
{
    const Player* player = Player::Instance();
    return player ? player->BattlePassController.get() : nullptr;
}

// Earned tickets alone are not enough: the pass must be ready and have something left to gain.
// With 3 earned tickets, all tickets collected, no big prize and no new level, the answer is
// false.
bool BattlePassProcessNeedsTicketsAnim(const BattlePass* pass)
{
    return pass && pass->EarnedTicketsCount >= 1 && pass->IsReadyToShow()
           && (pass->HasBigPrize || !pass->HasCollectAllTickets || pass->HasNewLevel());
}

bool BattlePassProcessTutorialPlaying()
{
    const TutorialController* tutorial = TutorialController::instance();
    return tutorial && tutorial->IsTutorialPlaying();
}

using BattlePassProcessOpener
    = void (GameWindowManager::*)(const std::string&, bool, std::function<void()>, const std::string&);

// The tag passed to the opener for each occasion. The values are given by position, so the order
// of the fields matters to the callers below.
struct BattlePassProcessTags {
    const char* firstTime;
    const char* session;
    const char* level;
    // The big prize also brings the window back, not only a new stage.
    bool bigPrizeCounts;
};

// One main window step: nothing unless allowed, online and the pass ready;
// then the first-time, session or level tag decides how it opens.
void BattlePassProcessTryShowMain(BattlePass* pass, BattlePassProcessOpener opener, const BattlePassProcessTags& tags,
                                  Core::Process::DoneCallback onDone)
{
    GameUIController* ui = GameUIController::Instance();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!ui || ui->BattlePassMainWindowShowIsForbidden || !windows || !Core::InternetChecker::IsConnectionAvailable()
        || !pass || !pass->IsReadyToShow()) {
        onDone();
        return;
    }
    // The first match wins, so a pass whose main window was not shown yet takes the first-time tag
    // even with a new level. A playing tutorial holds back only the level case. No tag means no
    // window.
    const char* tag = nullptr;
    if (!pass->ShowedMainWindow)
        tag = tags.firstTime;
    else if (!pass->NeedToShowMainWindowOnStart)
        tag = tags.session;
    else if ((pass->HasNewLevel() || (tags.bigPrizeCounts && pass->NeedsShowBigPrize))
             && !BattlePassProcessTutorialPlaying())
        tag = tags.level;
    if (!tag) {
        onDone();
        return;
    }
    (windows->*opener)("auto", true, std::move(onDone), tag);
    ui->ShowedSomeWindowInQuillmereScene = true;
}

} // namespace

// The order of registration is the order of showing: tickets first, so that the main windows come
// after the player has seen them arrive.
BattlePassProcess::BattlePassProcess() : SerialProcess(false, {})
{
    AddAsyncAction([this](DoneCallback onDone) { TryShowBattlePassAddTickets(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowShortQuestBattlePassMainWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowShortBattlePassMainWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowRegularBattlePassMainWindow(std::move(onDone)); });
}

void BattlePassProcess::TryShowBattlePassAddTickets(DoneCallback onDone)
{
    Game::BattlePassController* passes = BattlePassProcessPasses();
    BattlePass* shortPass = passes ? passes->ShortBattlePass() : nullptr;
    BattlePass* regular = passes ? passes->RegularBattlePass() : nullptr;
    const bool shortNeeds = BattlePassProcessNeedsTicketsAnim(shortPass);
    const bool regularNeeds = BattlePassProcessNeedsTicketsAnim(regular);
    GameUIController* ui = GameUIController::Instance();
    // The flag keeps a second call from starting the overlay while one is waiting or showing; it
    // is cleared again when the overlay closes.
    if (_battlePassTicketsAnimStartShowed || (!shortNeeds && !regularNeeds) || !ui || !ui->HasOverlayManager()) {
        onDone();
        return;
    }
    // The side panel shows under the overlay.
    ui->ShowQuillmereUI(true);
    _battlePassTicketsAnimStartShowed = true;
    // Only the items of passes with tickets to add are waited for. Without a panel manager the
    // list stays empty.
    std::vector<SidePanelItem*> items;
    if (ui->HasPanelManager()) {
        const MainSidePanel& panel = ui->PanelManager().MainSidePanel;
        if (shortNeeds)
            items.push_back(panel.GetItem<BattlePassShortSidePanelItem>());
        if (regularNeeds)
            items.push_back(panel.GetItem<BattlePassRegularSidePanelItem>());
    }
    // Two guards are carried along: running tells whether the chain still goes on, alive whether
    // this object still exists. The first is asked after the wait, the second when the overlay
    // closes.
    WaitForSidePanelItemsShown(
        items,
        [this, alive = WatchLife(), running = StillRunning(), onDone = std::move(onDone)]() mutable {
            // A chain killed while the items showed has nothing left to do.
            if (!running())
                return;
            // The UI may have changed during the wait. Without an overlay manager the flag is
            // taken back and the chain goes on without the animation.
            GameUIController* current = GameUIController::Instance();
            if (!current || !current->HasOverlayManager()) {
                _battlePassTicketsAnimStartShowed = false;
                onDone();
                return;
            }
            current->OverlayManager().ShowBattlePassAddTicketsOverlay([this, alive, onDone = std::move(onDone)] {
                // The player has seen the tickets, whatever became of the chain.
                if (Game::BattlePassController* now = BattlePassProcessPasses()) {
                    if (BattlePass* pass = now->RegularBattlePass())
                        pass->ShowEarnedTicketsCount();
                    if (BattlePass* pass = now->ShortBattlePass())
                        pass->ShowEarnedTicketsCount();
                }
                // With the process destroyed, neither its flag nor the chain's callback may be
                // touched.
                if (alive.expired())
                    return;
                _battlePassTicketsAnimStartShowed = false;
                onDone();
            });
        },
        "BattlePassProcess::TryShowBattlePassAddTickets");
}

// First showing and session start share one tag here, and a big prize alone does not bring this
// window back.
void BattlePassProcess::TryShowShortQuestBattlePassMainWindow(DoneCallback onDone)
{
    Game::BattlePassController* passes = BattlePassProcessPasses();
    BattlePassProcessTryShowMain(
        passes ? passes->ShortQuestBattlePass() : nullptr, &GameWindowManager::OpenBattlePassShortQuestWindow,
        {"bpw_session_start", "bpw_session_start", "bpw_battlepass_level_auto", false}, std::move(onDone));
}

// Here a big prize that needs showing opens the window even without a new level.
void BattlePassProcess::TryShowShortBattlePassMainWindow(DoneCallback onDone)
{
    Game::BattlePassController* passes = BattlePassProcessPasses();
    BattlePassProcessTryShowMain(
        passes ? passes->ShortBattlePass() : nullptr, &GameWindowManager::OpenBattlePassShortWindow,
        {"bpw_event_start", "bpw_session_start", "bpw_battlepass_level_auto", true}, std::move(onDone));
}

// The last step: its onDone ends the series. It follows the same rules as the short pass, with
// tags of its own.
void BattlePassProcess::TryShowRegularBattlePassMainWindow(DoneCallback onDone)
{
    Game::BattlePassController* passes = BattlePassProcessPasses();
    BattlePassProcessTryShowMain(passes ? passes->RegularBattlePass() : nullptr,
                                 &GameWindowManager::OpenBattlePassRegularWindow,
                                 {"event_start", "session_start", "battlepass_level_auto", true}, std::move(onDone));
}

} // namespace Norvellan::Game
