/*
 * Queues five steps for one tournament: the overlay of added points, the start window, the
 * leaderboard, the end and the nickname. The steps share _needShowAfterAdded: the overlay step
 * sets it, the start window clears it, and the leaderboard step reads and clears it. That is why
 * the overlay must be queued before the other two. A step that is not due calls onDone at once, so
 * the series does not stall.
 */
#include "Game/UI/Processes/HoneyRacingProcess.h"

#include "Game/Player/Controllers/Tournament/TournamentKinds.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/MainSidePanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/UI/Processes/SidePanelItemWait.h"
#include "Game/UI/Processes/TournamentProcessSteps.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

namespace {

Tournament* HoneyRacingProcessTournament()
{
    return TournamentProcessStepsTournament(static_cast<int>(TournamentKind::HoneyRacing));
}

} // namespace

HoneyRacingProcess::HoneyRacingProcess() : SerialProcess(false, {})
{
    AddAsyncAction([this](DoneCallback onDone) { TryShowHoneyRacingAddPointsOverlay(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHoneyRacingTournamentWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHoneyRacingLeaderboardWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHoneyRacingCompleteWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHoneyRacingNicknameWindow(std::move(onDone)); });
}

void HoneyRacingProcess::TryShowHoneyRacingAddPointsOverlay(DoneCallback onDone)
{
    const Tournament* tournament = HoneyRacingProcessTournament();
    GameUIController* ui = GameUIController::Instance();
    if (!tournament || !ui || !ui->HasOverlayManager() || !tournament->IsReadyToShow()
        || !tournament->NeedToShowAddPointsOverlay) {
        onDone();
        return;
    }
    // The side item shows under the overlay.
    ui->ShowQuillmereUI(true);
    SidePanelItem* item
        = ui->HasPanelManager() ? ui->PanelManager().MainSidePanel.GetItem<HoneyRacingTournamentIconItem>() : nullptr;
    // The wait may outlast the tournament or the UI, so the callback keeps neither pointer and
    // looks both up again. It touches the process's own field only after running() has passed.
    WaitForSidePanelItemsShown(
        {item},
        [this, running = StillRunning(), onDone = std::move(onDone)]() mutable {
            // A chain killed while the item showed has nothing left to do.
            if (!running())
                return;
            Tournament* current = HoneyRacingProcessTournament();
            GameUIController* now = GameUIController::Instance();
            if (!current || !now || !now->HasOverlayManager()) {
                onDone();
                return;
            }
            // Cleared only when the overlay is about to show: a chain killed during the wait
            // leaves the flag set, and the overlay is still due in a later chain.
            current->NeedToShowAddPointsOverlay = false;
            _needShowAfterAdded = true;
            now->OverlayManager().ShowTournamentAddPointsOverlay(std::move(onDone));
        },
        "HoneyRacingProcess::TryShowHoneyRacingAddPointsOverlay");
}

void HoneyRacingProcess::TryShowHoneyRacingTournamentWindow(DoneCallback onDone)
{
    Tournament* tournament = HoneyRacingProcessTournament();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!tournament || !windows || !tournament->IsReadyToShow() || !tournament->NeedToShowStartWindow) {
        onDone();
        return;
    }
    // The start window takes the leaderboard's place in this run: with the mark cleared, the next
    // step ends without opening anything.
    _needShowAfterAdded = false;
    tournament->NeedToShowStartWindow = false;
    windows->OpenHoneyRacingStartWindow(true, std::move(onDone));
    TournamentProcessStepsShowedWindow();
}

void HoneyRacingProcess::TryShowHoneyRacingLeaderboardWindow(DoneCallback onDone)
{
    const Tournament* tournament = HoneyRacingProcessTournament();
    GameWindowManager* windows = GameWindowManager::Instance();
    // Read and cleared before the tests, so the mark is used up even if the window stays shut. For
    // example, after the overlay this reads true and 5 points open the leaderboard; a second run
    // reads false and ends.
    const bool afterAdded = std::exchange(_needShowAfterAdded, false);
    if (!tournament || !windows || !tournament->IsReadyToShow() || !afterAdded
        || !tournament->Data() || tournament->Data()->UserPoints <= 0) {
        onDone();
        return;
    }
    windows->OpenHoneyRacingLeaderboardWindow(false, std::move(onDone));
    TournamentProcessStepsShowedWindow();
}

void HoneyRacingProcess::TryShowHoneyRacingCompleteWindow(DoneCallback onDone)
{
    // The cast gives null both for no tournament and for one of another type, so a single test
    // covers both.
    auto* tournament = dynamic_cast<HoneyRacingTournament*>(HoneyRacingProcessTournament());
    if (!tournament) {
        onDone();
        return;
    }
    TournamentProcessStepsShowedWindow();
    // A reward given on the way is shown when its window closes.
    tournament->CheckIsTournamentEnded([onDone = std::move(onDone)]() mutable {
        TournamentProcessStepsAfterEndWindow(static_cast<int>(TournamentKind::HoneyRacing), std::move(onDone));
    });
}

void HoneyRacingProcess::TryShowHoneyRacingNicknameWindow(DoneCallback onDone)
{
    TournamentProcessStepsTryShowNickname(HoneyRacingProcessTournament(), std::move(onDone));
}

} // namespace Norvellan::Game
