/*
 * Settles a won round and then queues what the player sees of it. BeginShow notes the level's id,
 * settles lives, events and passes outside debug mode, records and pays the win, and only then
 * adds the steps and runs them, so the steps see the player as the win left it. Each step looks up
 * its services when it runs and either hands its done callback on or calls it at once, which keeps
 * the sequence moving past whatever does not apply.
 */
#include "Game/Scenes/Match3/LevelWinShowController.h"

#include "CommonCore/Processes/SerialProcess.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/IAfterLevelPlayer.h"
#include "Game/Scenes/Match3/ILevelOverlays.h"
#include "Game/Scenes/Match3/ILevelWindows.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"

#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

using DoneCallback = std::function<void()>;

const LevelLibItem* TargetLevel()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene ? scene->TargetLevelLibItem() : nullptr;
}

bool DebugMode()
{
    const Match3Scene* scene = Match3Scene::Instance();
    return scene && scene->DebugMode();
}

// Without a target level this is false for every type, so a missing scene counts as neither a
// usual nor an event win.
bool TargetIs(LevelType type)
{
    const LevelLibItem* level = TargetLevel();
    return level && level->Type() == type;
}

// An event level's win shows, and pays, on the event win overlay.
bool IsEventWin()
{
    return TargetIs(LevelType::AutoEvent) || TargetIs(LevelType::Hardcore);
}

// A pass that is null or not active is skipped. The ticket multiplier applies only when a one-try
// level is passed in; null means the plain win.
void PayBattlePass(IBattlePass* pass, const LevelLibItem* oneTryLevel)
{
    if (!pass || !pass->IsActive())
        return;
    if (oneTryLevel)
        pass->OnLevelWinUseMultiplier(oneTryLevel->HardnessDrops().bpTicketMultiplierDrop->value);
    else
        pass->OnLevelWin();
}

} // namespace

void LevelWinShowController::BeginShow(bool isManual, Done onDone)
{
    AfterLevelShowController::BeginShow(isManual, std::move(onDone));
    IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
    const LevelLibItem* target = TargetLevel();
    // Read before RecordWin, since finishing the level can move the player on to another one.
    // Debug mode takes the id from the scene's target instead of the player's progress, and 0
    // stands for no level found.
    if (DebugMode())
        _currentLevelId = target ? target->id : 0;
    else
        _currentLevelId = player ? player->CurrentLevelId() : 0;
    if (!DebugMode())
        SettleBookkeeping();
    // Runs in debug mode too, though without the rate window. The steps added next read what it
    // leaves behind, such as whether the last level failed.
    RecordWin();
    AddSteps();
    RunSequence();
}

void LevelWinShowController::SettleBookkeeping()
{
    IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
    if (!player)
        return;
    const LevelLibItem* target = TargetLevel();
    // The life is settled with whoever holds it: the player for a usual level, the event for an
    // event level, and true tells them the round was won. An event that the player does not have
    // is passed over.
    if (target && target->Type() == LevelType::Usual) {
        player->UnreserveLife(true);
    } else if (target && target->Type() == LevelType::AutoEvent) {
        if (IShowroomEvent* showroom = player->ShowroomEvent())
            showroom->UnreserveLife(true);
    } else if (target && target->Type() == LevelType::Hardcore) {
        if (IHardcoreEvent* hardcore = player->HardcoreEvent())
            hardcore->UnReserveLife(true);
    } else {
        // No target or another type settles no life, but the stained glass and the passes below
        // are still handled.
        Engine::Log::Error("WTF LEVEL");
    }
    if (IStainedGlassEvent* stainedGlass = player->StainedGlass(); stainedGlass && stainedGlass->IsActive()) {
        stainedGlass->SetNeedShowCompleteOverlay(true);
        stainedGlass->AddOpenedPart();
    }
    // The level at the player's order is the one just won: its result is
    // recorded after this (the last recorded one may be another).
    const LevelLibItem* usual = player->CurrentUsualLevel();
    const LevelLibItem* oneTry = usual && usual->Difficulty() == LevelDifficulty::OneTry ? usual : nullptr;
    PayBattlePass(player->RegularBattlePass(), oneTry);
    PayBattlePass(player->ShortBattlePass(), oneTry);
    player->SetStartLevelBoost(0);
}

// Recorded and paid before anything is shown: a game closed during an
// overlay otherwise loses a level the player has won, or what it won.
void LevelWinShowController::RecordWin()
{
    if (IAfterLevelPlayer* player = IAfterLevelPlayer::Instance()) {
        const LevelLibItem* target = TargetLevel();
        if (!DebugMode() && target && target->Type() == LevelType::Usual)
            player->OpenRateUsWindow("winLevel");
        player->FinishLevel(true, target ? target->Type() : LevelType::Usual);
    }
    if (ILevelOverlays* overlays = ILevelOverlays::Instance())
        overlays->PayLevelWin(IsEventWin());
}

void LevelWinShowController::AddSteps()
{
    Core::SerialProcess& steps = Sequence();
    // A round won on its last turn ends while its goals-complete part is
    // still to play: the win's overlays come after it, not over it.
    steps.AddAsyncAction([](DoneCallback done) {
        if (MagicTimeMechView* bonus = MagicTimeMechView::CurrentInstance())
            bonus->WhenGoalsCompleteShown(std::move(done));
        else
            done();
    });
    steps.AddAsyncAction([](DoneCallback done) {
        IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
        ILevelOverlays* overlays = ILevelOverlays::Instance();
        if (overlays && player && Core::InternetChecker::IsConnectionAvailable() && !DebugMode()
            && player->IsDoggyBankReadyToShow())
            overlays->ShowDoggyBankLevelOverlay(TargetLevel(), std::move(done));
        else
            done();
    });
    steps.AddAsyncAction([](DoneCallback done) {
        IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
        IStainedGlassEvent* stainedGlass = player ? player->StainedGlass() : nullptr;
        ILevelOverlays* overlays = ILevelOverlays::Instance();
        if (overlays && stainedGlass && stainedGlass->IsReadyToShow()
            && stainedGlass->NeedShowStainedGlassCompleteOverlay()) {
            // Uses up the request that SettleBookkeeping raised for this win. Clearing it only on
            // this path leaves it set when the overlay cannot be shown yet.
            stainedGlass->SetNeedShowCompleteOverlay(false);
            overlays->ShowStainedGlassCompleteOverlay(true, std::move(done));
        } else {
            done();
        }
    });
    steps.AddAsyncAction([](DoneCallback done) {
        IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
        IThreeBoxesEvent* boxes = player ? player->ThreeBoxesEvent() : nullptr;
        ILevelOverlays* overlays = ILevelOverlays::Instance();
        if (boxes && (TargetIs(LevelType::Usual) || TargetIs(LevelType::AutoEvent))) {
            if (boxes->IsEventActive())
                boxes->AddKey();
            // Asked after AddKey, so the key from this win counts, and outside the active check,
            // so a reward still due can be shown after the event has ended.
            if (overlays && boxes->NeedToGiveReward()) {
                overlays->ShowThreePreciousBoxesOverlay(std::move(done));
                // Without this return the moved-from done would be called below.
                return;
            }
        }
        done();
    });
    steps.AddAsyncAction([](DoneCallback done) {
        ILevelOverlays* overlays = ILevelOverlays::Instance();
        if (!overlays)
            done();
        else if (IsEventWin())
            overlays->ShowEventLevelWinOverlay(std::move(done));
        else
            overlays->ShowLevelWinOverlay(std::move(done));
    });
    steps.AddAsyncAction([this](DoneCallback done) {
        IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
        ILevelWindows* windows = ILevelWindows::Instance();
        // Looked up by the id saved in BeginShow, because the player's current level may have
        // changed once the win was recorded. That id is why the step captures this, so the
        // controller must live until the step has run.
        const LevelLibItem* won = player ? player->GetLevelItem(_currentLevelId) : nullptr;
        // The boosts a win of the level unlocks.
        std::vector<int> boostIds;
        if (won)
            for (const auto& boost : won->GetDrops().boosts)
                boostIds.push_back(boost->id);
        if (windows && TargetIs(LevelType::Usual) && !boostIds.empty())
            windows->OpenNewBoostWindow(boostIds, std::move(done));
        else
            done();
    });
    steps.AddAsyncAction([](DoneCallback done) {
        IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
        IJackpotEvent* jackpot = player ? player->JackpotEvent() : nullptr;
        ILevelOverlays* overlays = ILevelOverlays::Instance();
        if (overlays && jackpot && jackpot->IsReadyToShow() && jackpot->EnoughWinsForSpin())
            overlays->ShowJackpotOverlay(std::move(done));
        else
            done();
    });
    steps.AddAsyncAction([](DoneCallback done) {
        IAfterLevelPlayer* player = IAfterLevelPlayer::Instance();
        ILevelOverlays* overlays = ILevelOverlays::Instance();
        // Every condition has to hold. The advert checks come last, so they are not asked in debug
        // mode, after a failed level or without a connection.
        if (overlays && player && !DebugMode() && !player->IsLastLevelFailed()
            && Core::InternetChecker::IsConnectionAvailable() && player->CanShowAds(EAdsPlace::Victory_window, true)
            && player->HasAdsDrops(EAdsPlace::Victory_window))
            overlays->ShowLevelDoneAdOverlay(std::move(done));
        else
            done();
    });
}

void LevelWinShowController::FinishShow()
{
    if (OnDone)
        OnDone(false, std::nullopt);
}

} // namespace Norvellan::Game
