/*
 * Turns the magic time mech's events into overlays, flying trails and coins, sounds and level
 * statistics. Phase 1 waits for the goal animations, shows an overlay and sends coins to the
 * panel. Phase 3 then sends a trail for a generated booster and a coin for a triggered one, and
 * the end call settles the statistics. Delayed steps carry a weak copy of the _alive token and do
 * nothing once PerformClear has set it to false. Trails and arrival effects come from pools, so
 * the view tracks the ones in use and gives them back when they finish or the level is cleared.
 */
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"

#include "CommonCore/Audio/AudioController.h"
#include "CommonCore/Debugging/DOVirtualDbg.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipAction.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {
// The result is borrowed from the M3Gfx instance and may be null, so callers look it up again for
// each effect instead of keeping it.
MagicTimeMechGfx* MagicTimeGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().magicTime.get() : nullptr;
}

// With no player or no level controller the order is 0, so a skip level above 0 then keeps the
// tap-to-skip overlay away.
int MagicTimeLevelOrder()
{
    IPlayer* player = IPlayer::Instance();
    const ILevelController* levels = player ? player->Levels() : nullptr;
    return levels ? levels->CurrentLevelOrder() : 0;
}

// Null when the display object carries no Image. Callers then leave out the colour reset or the
// fade, but still release the coin.
Engine::Image* MagicTimeImageOf(M3GfxAnimation& anim)
{
    return anim.Display()->GetGameObject().GetComponent<Engine::Image>();
}

// A board point (the board's space is the world's) in the panel's elements layer.
Engine::Vector3 MagicTimeBoardToPanel(const LevelConditionPanel& panel, Engine::Vector3 boardPoint)
{
    // Board and panel share no transform, so the point goes through the screen: board camera to
    // screen pixels, then screen pixels to the panel's layer. Without a scene or camera the result
    // is a default vector.
    const Match3Scene* scene = Match3Scene::Instance();
    const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
    if (!camera)
        return {};
    return panel.ScreenPointToElementsLocal(camera->WorldToScreenPoint(boardPoint, panel.ScreenSize()));
}
} // namespace

MagicTimeMechView* MagicTimeMechView::CurrentInstance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->magicTimeMechView : nullptr;
}

void MagicTimeMechView::PerformLoad()
{
    // The listener is attached for this load only; PerformClear resets the subscription. The rest
    // of the method puts back the per-round state, because the flags and lists may still hold
    // values from an earlier round.
    _subscription = _mech->listeners.Subscribe(*this);
    if (M3SceneState* state = M3SceneState::Instance())
        state->magicTimeMechView = this;
    _showingGoalsComplete = false;
    _goalsCompleteWaiters.clear();
    TakePanel();
    _allGoalCompleteOverlay = nullptr;
    _overlay = nullptr;
    _isSkiped = false;
    _coinEffects.clear();
    _forcedForClearEffects = false;
    _firstEndCall = true;
    // A new token for each load: callbacks from an earlier load hold weak references to the old
    // one, so they cannot take the new round for theirs.
    _alive = std::make_shared<bool>(true);
}

void MagicTimeMechView::TakePanel()
{
    const GameUIController* ui = GameUIController::Instance();
    // The panel found here is a borrowed pointer and may be null, as the interface can appear
    // after the view loads. The phase starts call this again while it is still null, and users of
    // the panel check it first.
    _levelConditionPanel = ui ? ui->PanelManager().levelConditionPanel.get() : LevelConditionPanel::ActiveInstance();
    _turnsCounterTransform = _levelConditionPanel ? &_levelConditionPanel->TurnsTransform() : nullptr;
}

void MagicTimeMechView::PerformClear()
{
    // A level that fails to prepare clears its views before any has loaded.
    if (_alive)
        *_alive = false;
    if (M3SceneState* state = M3SceneState::Instance(); state && state->magicTimeMechView == this)
        state->magicTimeMechView = nullptr;
    // The round's views go with the level: nothing is left to show after them.
    _showingGoalsComplete = false;
    // Waiters are dropped without being called, so whoever passed one to WhenGoalsCompleteShown
    // must not count on it when the level is left early.
    _goalsCompleteWaiters.clear();
    // Left before the hide timer fired: the overlay would stay over the next scene.
    if (AllGoalCompleteOverlay* overlay = _allGoalCompleteOverlay.Get(); overlay && overlay->IsShowing())
        overlay->Hide();
    _allGoalCompleteOverlay = nullptr;
    // Only trails still in flight are in the map; a finished one was taken out by
    // OnSpawnTrailTweenComplete. That callback erases from this same map, but the false token
    // keeps it from doing so during the loop.
    for (auto& [tween, flight] : _spawnTrailsByTween) {
        flight.trail->Release();
        flight.tween->Kill(false);
    }
    _spawnTrailsByTween.clear();
    // The pool check is needed because ForceClearEffects releases effects and leaves their entries
    // in the list; without it those would be released twice. The list is emptied before the loop
    // starts.
    for (M3GfxAnimation* effect : std::exchange(_coinEffects, {}))
        if (!effect->IsInPool())
            effect->Release();
    _overlayHideStarted.Reset();
    _subscription.Reset();
    _levelConditionPanel = nullptr;
    _turnsCounterTransform = nullptr;
}

void MagicTimeMechView::OnMagicTimePhase1Started()
{
    if (!_levelConditionPanel)
        TakePanel();
    TurnLevelLogHelper::OnMagicTimeDetected();
    // Set before anything is started, because ready may run at once below and, with no interface,
    // goes straight to GoalsCompleteShown. That method ignores calls while the flag is false, so a
    // later set would leave the waiters hanging until the time limit.
    _showingGoalsComplete = true;
    const std::weak_ptr<bool> alive = _alive;
    // In the game's time, as the part itself plays: slowed down, it waits longer.
    Core::DOVirtualDbg::DelayedCall2(
        "MagicTimeMechView::OnMagicTimePhase1Started", GOALS_COMPLETE_SHOW_LIMIT,
        [this, alive] {
            // This timer is not cancelled when the part ends normally. GoalsCompleteShown acts on
            // the first call and ignores later ones, so whichever of the timer and the coins comes
            // first lets the waiters go.
            if (const auto live = alive.lock(); live && *live)
                GoalsCompleteShown();
        },
        false);
    const auto ready = [this, alive] {
        if (const auto live = alive.lock(); live && *live)
            OnGoalMechViewReady();
    };
    // With a goal view the overlay waits until its completion animations are done; without one
    // there is nothing to wait for and it shows immediately.
    if (GoalMechView* goals = GoalMechView::CurrentInstance())
        goals->PerformOnCompletionAnimsDone(ready);
    else
        ready();
}

void MagicTimeMechView::OnGoalMechViewReady()
{
    GameUIController* ui = GameUIController::Instance();
    if (!ui) {
        // No interface: no overlay and no coins to wait for.
        GoalsCompleteShown();
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    // The overlay is kept after this call because StartCoinFlight needs its content's position as
    // the coins' starting point. The coins start from the callback, not from the hide timer
    // itself.
    _allGoalCompleteOverlay = ui->OverlayManager().ShowAllGoalCompleteOverlay([this, alive] {
        if (const auto live = alive.lock(); live && *live)
            StartCoinsFlight();
    });
    Core::AudioController::StopMusic(false);
    // The overlay's show has no animation of its own to end: it hides after
    // a while, which starts the coins.
    BoosterFx::Schedule(ALL_GOAL_COMPLETE_SHOW_TIME, [this, alive] {
        // The reference is checked again when the timer fires: by then the overlay may be gone or
        // already hidden, and it must not be hidden a second time.
        if (const auto live = alive.lock(); live && *live && _allGoalCompleteOverlay
                                            && _allGoalCompleteOverlay->IsShowing())
            _allGoalCompleteOverlay->Hide();
    });
}

void MagicTimeMechView::StartCoinsFlight()
{
    const std::weak_ptr<bool> alive = _alive;
    // Six coins leave at 0.0, 0.1, 0.2, 0.3, 0.4 and 0.5 seconds. Each start is scheduled on its
    // own and checks the token itself, so leaving the level between two coins stops the rest.
    for (int i = 0; i < NUMBER_OF_FLYING_COINS; ++i)
        BoosterFx::Schedule(COIN_FLIGHT_INTERVAL * i, [this, alive] {
            if (const auto live = alive.lock(); live && *live)
                StartCoinFlight();
        });
    // The wait is 0.1 * 5 + 0.7 + 0.1 = 1.3 seconds: the last start, its flight and its fade. It
    // runs by time, not by counting landed coins, so it ends even if StartCoinFlight returned
    // early and no coin flew.
    BoosterFx::Schedule(COINS_FLIGHT_TIME, [this, alive] {
        if (const auto live = alive.lock(); live && *live)
            GoalsCompleteShown();
    });
    // The continue command follows from the round host's answer, at the
    // round time the replay records; this view sends none of its own.
}

void MagicTimeMechView::WhenGoalsCompleteShown(std::function<void()> done)
{
    // An empty function is ignored. Otherwise done runs exactly once, either inside this call or
    // later from GoalsCompleteShown, unless the level is cleared first.
    if (!done)
        return;
    if (!_showingGoalsComplete) {
        done();
        return;
    }
    _goalsCompleteWaiters.push_back(std::move(done));
}

void MagicTimeMechView::GoalsCompleteShown()
{
    if (!_showingGoalsComplete)
        return;
    // The flag goes down and the list is moved out before the callbacks run. A callback that calls
    // WhenGoalsCompleteShown again is therefore served at once and does not change the vector
    // being walked.
    _showingGoalsComplete = false;
    for (const std::function<void()>& done : std::exchange(_goalsCompleteWaiters, {}))
        done();
}

void MagicTimeMechView::StartCoinFlight()
{
    MagicTimeMechGfx* gfx = MagicTimeGfx();
    // A missing piece costs only this coin; the end of the part is timed in StartCoinsFlight and
    // does not depend on it.
    if (!gfx || !_levelConditionPanel || !_allGoalCompleteOverlay)
        return;
    // From the overlay's middle; the coin flies on the panel's layer, which
    // stays while the overlay hides.
    M3GfxAnimation* coin = gfx->GetCoinElement(&_levelConditionPanel->ElementsTransform());
    coin->Display()->SetPosition(_allGoalCompleteOverlay->Content().Position());
    // A pooled coin was faded to alpha 0 at the end of its last flight, so without this reset a
    // reused one would fly unseen.
    if (Engine::Image* image = MagicTimeImageOf(*coin))
        image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    coin->PlayLoop();
    BoosterFx::PlayClip(COIN_CLIP);
    FlyCoin(*coin, _levelConditionPanel->CoinsTarget().Position(), 0.5f, 0.5f, "MagicTimeMechView::StartCoinFlight",
            nullptr);
}

void MagicTimeMechView::FlyCoin(M3GfxAnimation& coin, Engine::Vector3 target, float up, float down, const char* tag,
                                std::function<void()> onArrive)
{
    // The coin must already stand at its starting place, since the path is built from its current
    // world position. Ownership passes to the flight, which releases the coin after the fade, or
    // right after landing when there is no image to fade.
    Engine::Transform* display = coin.Display();
    const Engine::Vector3 start = display->Position();
    const Engine::Vector3 delta = target - start;
    const Engine::Vector3 upward{0.0f, ARC_PIXELS_PER_UNIT, 0.0f};
    // The points lie at a quarter, half and three quarters of the straight line, the first raised
    // and the third lowered. From (0, 0) to (400, 200) with up and down 0.5, they are (100, 100),
    // (200, 100), (300, 100) and the target. The start itself is not listed.
    std::vector<Engine::Vector3> path{start + delta * 0.25f + upward * up, start + delta * 0.5f,
                                      start + delta * 0.75f - upward * down, target};
    auto flight = Core::DebugTweenShortcutExtensions::DOPathDbg(display, tag, std::move(path), COIN_FLIGHT_DURATION,
                                                                Engine::EPathType::CatmullRom,
                                                                Engine::EPathMode::TopDown2D, 10);
    flight->SetEase(Engine::EEase::InSine);
    M3GfxAnimation* flying = &coin;
    const std::weak_ptr<bool> alive = _alive;
    const std::string fadeTag = std::string(tag) + "(2)";
    // onArrive runs only behind the token check, so callbacks passed in may use the view and its
    // panel directly. It runs before the fade, so the panel reacts as the coin lands and not 0.1
    // seconds later.
    flight->OnComplete([flying, alive, fadeTag, onArrive = std::move(onArrive)] {
        const auto live = alive.lock();
        if (!live || !*live)
            return;
        if (onArrive)
            onArrive();
        Engine::Image* image = MagicTimeImageOf(*flying);
        if (!image) {
            flying->Release();
            return;
        }
        auto fade = Core::DebugTweenShortcutExtensions::DOFadeDbg(image, fadeTag, 0.0f, COIN_FADE_DURATION);
        fade->OnComplete([flying] { flying->Release(); });
        // The fade is created only when the flight ends, so it has to be handed to the tween
        // manager here, separately from the flight.
        if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
            manager->AddTween(fade);
    });
    if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
        manager->AddTween(flight);
}

void MagicTimeMechView::LogBoosts(const std::vector<int>& boostList)
{
    // Ids are checked even when there are no statistics to write to, so an unknown id throws
    // either way. Ids before the bad one have already been counted by then. An id listed twice
    // counts twice.
    LevelStatistics* statistics = BoosterFx::Statistics();
    for (const int id : boostList) {
        unsigned* counter = nullptr;
        if (statistics)
            switch (id) {
            case Match3::MechId::LINE: counter = &statistics->rocket_collected; break;
            case Match3::MechId::BOMB: counter = &statistics->bomb_collected; break;
            case Match3::MechId::JET: counter = &statistics->bee_collected; break;
            case Match3::MechId::COLOR_BOMB: counter = &statistics->spinner_collected; break;
            default: break;
            }
        const bool booster = id == Match3::MechId::LINE || id == Match3::MechId::BOMB || id == Match3::MechId::JET
                             || id == Match3::MechId::COLOR_BOMB;
        if (!booster)
            throw Match3Core::M3Exception("MagicTimeMechView", "Unknown boost id", std::to_string(id));
        if (counter)
            ++*counter;
    }
}

void MagicTimeMechView::OnMagicTimePhase3Started()
{
    // A panel missed at load and in phase 1 gets one more chance here, before the trails and coins
    // need it.
    if (!_levelConditionPanel)
        TakePanel();
    GameUIController* ui = GameUIController::Instance();
    const Match3Scene* scene = Match3Scene::Instance();
    if (ui && scene && MagicTimeLevelOrder() >= scene->Control().magicTimeSkipLevel) {
        _overlay = ui->OverlayManager().ShowMagicTimeOverlay();
        // A tap hides it: the player's skip.
        _overlayHideStarted = _overlay->OnHideStarted.Subscribe([this](Game::Overlay*) {
            if (!_hidingOverlay)
                SkipMagicTime();
        });
    }
    // Tile logging stays off during the phase and is turned on again by OnEndCalled.
    if (LevelStatistics* statistics = BoosterFx::Statistics())
        statistics->loggingTilesIsAllowed = false;
}

void MagicTimeMechView::OnSpawnTileGenerated(Match3::BoardCell& cellForSpawn)
{
    // Only the trail depends on the panel, the counter and the art. The new turn count and the
    // sound below are handled separately, so a missing trail does not hold them back.
    if (_levelConditionPanel && _turnsCounterTransform)
        if (MagicTimeMechGfx* gfx = MagicTimeGfx()) {
            M3GfxAnimation* trail = gfx->GetSpawnTrail(&_levelConditionPanel->ElementsTransform());
            Engine::Transform* display = trail->Display();
            // The start is set as a world position while the move below runs in the layer's local
            // space, which is why the target is converted first.
            display->SetPosition(_turnsCounterTransform->Position());
            trail->PlayOnce(M3GfxAnimation::OnDone{});
            const Engine::Vector3 target = MagicTimeBoardToPanel(
                *_levelConditionPanel, BoardView::GetWorldPosition(cellForSpawn.Pos(), 0.5f, 0.5f));
            Engine::TweenPtr move = Core::DebugTweenShortcutExtensions::DOLocalMoveDbg(
                display, "MagicTimeMechView::OnSpawnTileGenerated", {target.x, target.y, 0.0f},
                SPAWN_TRAIL_MOVE_DURATION);
            // The tween's address identifies the flight. It stays unique while the map entry holds
            // the TweenPtr, and the completion callback carries just the address instead of a
            // TweenPtr to its own tween.
            const Engine::Tween* key = move.get();
            _spawnTrailsByTween[key] = SpawnTrail{move, trail};
            const std::weak_ptr<bool> alive = _alive;
            move->OnComplete([this, alive, key] {
                if (const auto live = alive.lock(); live && *live)
                    OnSpawnTrailTweenComplete(key);
            });
            if (M3TweenManager* manager = M3TweenManager::Instance(); manager && manager->IsActive())
                manager->AddTween(move);
        }
    // The count comes from the mech and is shown as the trail leaves, not when it lands a second
    // later.
    if (_levelConditionPanel)
        _levelConditionPanel->SetTurnCount(_mech->SpawnCounter());
    BoosterFx::PlayClip(SPAWN_CLIP);
}

void MagicTimeMechView::OnSpawnTrailTweenComplete(const Engine::Tween* tween)
{
    // A tween that is no longer in the map was already dealt with, so its trail is not released a
    // second time.
    const auto found = _spawnTrailsByTween.find(tween);
    if (found == _spawnTrailsByTween.end())
        return;
    // The trail is copied out first because erasing the entry makes found invalid.
    M3GfxAnimation* trail = found->second.trail;
    _spawnTrailsByTween.erase(found);
    trail->Release();
}

void MagicTimeMechView::OnTileSpawnedInCell(Match3::Tile&, Match3::BoardCell& cellForSpawn)
{
    M3Gfx* gfx = M3Gfx::Instance();
    // The appear effect is borrowed from the start boosts' art and releases itself when done, so
    // this view does not track it. The sound plays even when the effect cannot be shown.
    if (gfx && gfx->mechs().startBoosts && BoosterFx::FxLayer()) {
        M3GfxAnimation* appear = gfx->mechs().startBoosts->GetBoostAppearEffect(BoosterFx::FxLayer());
        BoosterFx::PlaceAtCell(*appear, cellForSpawn.Pos());
        appear->PlayOnceAndRelease();
    }
    BoosterFx::PlayClip(CONVERT_CLIP);
}

void MagicTimeMechView::OnBoostTileTrigger(Match3::Tile& boosTile, Match3::IBoostTileMech& mech)
{
    MagicTimeMechGfx* gfx = MagicTimeGfx();
    if (!gfx || !_levelConditionPanel)
        return;
    LevelConditionPanel* panel = _levelConditionPanel;
    M3GfxAnimation* coin = gfx->GetCoinElement(&panel->ElementsTransform());
    const Engine::Vector3 start = MagicTimeBoardToPanel(*panel, BoardView::GetLocalPosition(boosTile.Pos(), 0.5f, 0.5f));
    coin->Display()->SetLocalPosition({start.x, start.y, 0.0f});
    // Undoes the fade left over from the coin's last flight, as in StartCoinFlight.
    if (Engine::Image* image = MagicTimeImageOf(*coin))
        image->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    coin->PlayLoop();
    const Engine::Vector3 target = panel->MagicTimeItem().GetTransform().Position();
    // The price is worked out now and travels with the coin as a number, so the arrival 0.7
    // seconds later needs no reference to the mech.
    const int coins = GetCoinsCostForBoostTileMech(&mech);
    FlyCoin(*coin, target, 2.0f, 1.0f, "MagicTimeMechView::OnBoostTileTrigger", [this, panel, coins, target] {
        // The coins are added before the flag is looked at: after ForceClearEffects a coin still
        // in flight keeps its value and loses only its arrival effect.
        panel->AddMagicTimeCoins(coins);
        if (_forcedForClearEffects)
            return;
        if (MagicTimeMechGfx* effects = MagicTimeGfx()) {
            M3GfxAnimation* effect = effects->GetCoinGoalEffect(&panel->ElementsTransform());
            effect->Display()->SetPosition(target);
            _coinEffects.push_back(effect);
            const std::weak_ptr<bool> alive = _alive;
            effect->PlayOnce([this, alive](M3GfxAnimation& done) {
                // The effect goes back to the pool in either case. While the view is alive the
                // list entry must go too; after a clear the list is not touched.
                if (const auto live = alive.lock(); live && *live)
                    OnCoinEffectDone(&done);
                else
                    done.Release();
            });
        }
    });
}

void MagicTimeMechView::OnCoinEffectDone(M3GfxAnimation* effect)
{
    // An effect missing from the list is left alone, because whoever took it out has already dealt
    // with it. One released by ForceClearEffects is still listed, hence the pool check below.
    const auto found = std::find(_coinEffects.begin(), _coinEffects.end(), effect);
    if (found == _coinEffects.end())
        return;
    _coinEffects.erase(found);
    if (!effect->IsInPool())
        effect->Release();
}

void MagicTimeMechView::ForceClearEffects()
{
    // Stays set until the next PerformLoad, so coins landing later in the round start no new
    // effect.
    _forcedForClearEffects = true;
    // The list keeps its entries: their done callbacks find them released.
    for (M3GfxAnimation* effect : _coinEffects)
        if (!effect->IsInPool())
            effect->Release();
}

void MagicTimeMechView::OnMagicTimePhase3Ended()
{
    HideOverlay();
}

void MagicTimeMechView::HideOverlay()
{
    // The subscription goes first and _overlay is emptied before Hide, so the view's own hide is
    // not taken for a tap and a nested call finds nothing to do. Calling this with no overlay is
    // harmless.
    _overlayHideStarted.Reset();
    if (MagicTimeOverlay* overlay = std::exchange(_overlay, nullptr); overlay && overlay->IsShowing()) {
        _hidingOverlay = true;
        overlay->Hide();
        _hidingOverlay = false;
    }
}

void MagicTimeMechView::SkipMagicTime()
{
    Match3Scene* scene = Match3Scene::Instance();
    // Only while the phase runs, and never during a replay: the skip is an
    // input action of the replay.
    if (!_mech || !scene || scene->LevelRound().IsReplayPlaybackMode() || !_mech->Started()
        || _mech->CurrentState() == Match3::MagicTimeMech::State::Ended)
        return;
    // Nothing is ended here. The skip goes to the round as an input action, and this view learns
    // of the result through its listener methods, such as OnEndCalled.
    scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::SkipAction>());
}

void MagicTimeMechView::OnEndCalled(bool magicTimeSkipped, const std::vector<int>& boosts, int currentTurnsCount,
                                    int leftTurnsCount)
{
    // The skip flags and tile logging are updated on each call, while the counting below the
    // _firstEndCall check happens once, so a repeated end call cannot add boosters or gems twice.
    LevelStatistics* statistics = BoosterFx::Statistics();
    if (statistics) {
        statistics->magicTimeSkipped = magicTimeSkipped ? 1u : 0u;
        statistics->loggingTilesIsAllowed = true;
    }
    _isSkiped = magicTimeSkipped;
    if (!_firstEndCall)
        return;
    // Cleared before LogBoosts, which can throw, so a later call does not count the same list
    // again.
    _firstEndCall = false;
    if (magicTimeSkipped) {
        LogBoosts(boosts);
        // A skipped phase never played its remaining turns, so their gems are estimated. A phase
        // played to its end uses the statistics' own temporary records instead.
        if (statistics)
            LogFakeTilesStatistics(*statistics, currentTurnsCount, leftTurnsCount);
    } else if (statistics) {
        statistics->LogTempStatistics();
    }
}

void MagicTimeMechView::LogFakeTilesStatistics(LevelStatistics& statistics, int currentTurnsCount, int leftTurnsCount)
{
    if (currentTurnsCount <= 0 || leftTurnsCount <= 0)
        return;
    const std::array<unsigned*, 6> gems{&statistics.orange_gem_collected, &statistics.yellow_gem_collected,
                                        &statistics.green_gem_collected,  &statistics.red_gem_collected,
                                        &statistics.blue_gem_collected,   &statistics.purple_gem_collected};
    const auto current = static_cast<std::uint64_t>(currentTurnsCount);
    constexpr std::uint64_t MOST = std::numeric_limits<unsigned>::max();
    for (unsigned* counter : gems) {
        const std::uint64_t count = *counter;
        // Widened: an average per turn times the turns left cannot wrap.
        const std::uint64_t added = (count + current - 1) / current * static_cast<std::uint64_t>(leftTurnsCount);
        *counter = static_cast<unsigned>(std::min(MOST, count + added));
    }
}

int MagicTimeMechView::PriceOf(const Match3::MagicTimeBoostCost& cost, const Match3::IBoostTileMech* mech) const
{
    // The id lives in BaseMech, not in the interface, so it is reached by a cast across the class.
    // A null mech, or one not built on BaseMech, costs 0.
    const auto* baseMech = dynamic_cast<const Match3Core::BaseMech*>(mech);
    return baseMech ? cost.ForMechId(baseMech->Id()) : 0;
}

int MagicTimeMechView::GetTurnsCostForBoostTileMech(const Match3::IBoostTileMech* mech) const
{
    return _mech ? PriceOf(_mech->turnsCost, mech) : 0;
}

int MagicTimeMechView::GetCoinsCostForBoostTileMech(const Match3::IBoostTileMech* mech) const
{
    return _mech ? PriceOf(_mech->coinsCost, mech) : 0;
}

} // namespace Norvellan::Game
