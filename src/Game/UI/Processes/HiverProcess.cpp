/*
 * Queues four steps for one tournament, which each step looks up afresh: the start window, the
 * final places, the nickname and the leaderboard. A step with nothing to show calls onDone at
 * once; otherwise onDone goes to the window or shared step that takes over. Closing the final
 * places gives the reward first and only then passes onDone on, so the later steps test the state
 * this leaves behind.
 */
#include "Game/UI/Processes/HiverProcess.h"

#include "Game/Player/Controllers/Tournament/TournamentKinds.h"
#include "Game/UI/Processes/TournamentProcessSteps.h"
#include "Game/Windows/GameWindowManager.h"

#include <utility>

namespace Norvellan::Game {

namespace {

Tournament* HiverProcessTournament()
{
    return TournamentProcessStepsTournament(static_cast<int>(TournamentKind::Hiver));
}

// Its time is over with the player's points in: the places are final.
bool HiverProcessEndedWithPoints(const Tournament& tournament)
{
    const TournamentLocalPlayerData* data = tournament.Data();
    // Zero points fail: a tournament that ran out with 0 points opens neither the final places nor
    // the leaderboard, while 1 point is enough for this test.
    return data && data->State == TournamentState::TimeOver && data->UserPoints > 0;
}

} // namespace

HiverProcess::HiverProcess() : SerialProcess(false, {})
{
    AddAsyncAction([this](DoneCallback onDone) { TryShowHiverTournamentWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHiverCompleteWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHiverNicknameWindow(std::move(onDone)); });
    AddAsyncAction([this](DoneCallback onDone) { TryShowHiverLeaderboardWindow(std::move(onDone)); });
}

void HiverProcess::TryShowHiverTournamentWindow(DoneCallback onDone)
{
    Tournament* tournament = HiverProcessTournament();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!tournament || !windows || !tournament->IsReadyToShow() || !tournament->NeedToShowStartWindow) {
        onDone();
        return;
    }
    // Cleared before the window opens, so a later run of this step does not open it again while
    // the flag stays false.
    tournament->NeedToShowStartWindow = false;
    windows->OpenHiverStartWindow(true, std::move(onDone));
    TournamentProcessStepsShowedWindow();
}

void HiverProcess::TryShowHiverCompleteWindow(DoneCallback onDone)
{
    const Tournament* tournament = HiverProcessTournament();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!tournament || !windows || !HiverProcessEndedWithPoints(*tournament)) {
        onDone();
        return;
    }
    // Closing the final places gives the reward, shown before the tournament finishes.
    windows->OpenHiverLeaderboardWindow(true, [onDone = std::move(onDone)]() mutable {
        // The tournament is looked up again when the window closes, and the reward is given only
        // if it is still in TimeOver. The shared end step runs either way, because it carries
        // onDone.
        Tournament* ended = HiverProcessTournament();
        if (ended && ended->Data() && ended->Data()->State == TournamentState::TimeOver)
            ended->GiveReward();
        TournamentProcessStepsAfterEndWindow(static_cast<int>(TournamentKind::Hiver), std::move(onDone));
    });
    TournamentProcessStepsShowedWindow();
}

void HiverProcess::TryShowHiverNicknameWindow(DoneCallback onDone)
{
    TournamentProcessStepsTryShowNickname(HiverProcessTournament(), std::move(onDone));
}

void HiverProcess::TryShowHiverLeaderboardWindow(DoneCallback onDone)
{
    const Tournament* tournament = HiverProcessTournament();
    GameWindowManager* windows = GameWindowManager::Instance();
    if (!tournament || !windows || !tournament->IsReadyToShow() || !HiverProcessEndedWithPoints(*tournament)) {
        onDone();
        return;
    }
    windows->OpenHiverLeaderboardWindow(false, std::move(onDone));
    TournamentProcessStepsShowedWindow();
}

} // namespace Norvellan::Game
