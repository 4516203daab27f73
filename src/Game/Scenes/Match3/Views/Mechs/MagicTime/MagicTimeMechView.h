#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMechListener.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Scene/Object.h"
#include "Tween/Tween.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class RectTransform;
}

namespace Norvellan::Game {

class AllGoalCompleteOverlay;
class LevelConditionPanel;
class M3GfxAnimation;
class MagicTimeOverlay;
struct LevelStatistics;

// The bonus phase of a won round: the all-goals-complete overlay and its
// six coins into the goal panel; then every turn left flies as a trail
// from the turns counter to the cell where its booster lands, every
// booster that goes off sends a coin to the panel's coin counter worth its
// price, a tap-to-skip overlay from a configured level on, and the phase's
// boosters and gems go into the level's statistics once. The continue
// command is the round host's answer (M3ViewAnswers), not this view's.
class MagicTimeMechView final : public MechViewOf<Match3::MagicTimeMech>, public Match3::IMagicTimeMechListener {
public:
    static constexpr int NUMBER_OF_FLYING_COINS = 6;
    static constexpr double COIN_FLIGHT_INTERVAL = 0.1;
    static constexpr double ALL_GOAL_COMPLETE_SHOW_TIME = 1.2;
    // The longest a won round's show waits for the goals-complete part, in
    // case the goal panel's animations never report their end.
    static constexpr float GOALS_COMPLETE_SHOW_LIMIT = 6.0f;
    static constexpr float COIN_FLIGHT_DURATION = 0.7f;
    static constexpr float COIN_FADE_DURATION = 0.1f;
    // From the first coin's start until the last has landed and faded.
    static constexpr double COINS_FLIGHT_TIME
        = COIN_FLIGHT_INTERVAL * (NUMBER_OF_FLYING_COINS - 1) + COIN_FLIGHT_DURATION + COIN_FADE_DURATION;
    static constexpr float SPAWN_TRAIL_MOVE_DURATION = 1.0f;
    // The flights' arcs are given in units of the interface of 100 pixels.
    static constexpr float ARC_PIXELS_PER_UNIT = 100.0f;
    static constexpr const char* COIN_CLIP = "coin_collection";
    static constexpr const char* SPAWN_CLIP = "bee";
    static constexpr const char* CONVERT_CLIP = "boost_convert";

    // The loaded round's view, else none.
    static MagicTimeMechView* CurrentInstance();

    void OnMagicTimePhase1Started() override;
    void OnMagicTimePhase3Started() override;
    void OnSpawnTileGenerated(Match3::BoardCell& cellForSpawn) override;
    void OnTileSpawnedInCell(Match3::Tile& tileForSpawn, Match3::BoardCell& cellForSpawn) override;
    void OnBoostTileTrigger(Match3::Tile& boosTile, Match3::IBoostTileMech& mech) override;
    void OnMagicTimePhase3Ended() override;
    void OnEndCalled(bool magicTimeSkipped, const std::vector<int>& boosts, int currentTurnsCount,
                     int leftTurnsCount) override;
    // Throws M3Exception "Unknown boost id" for an id that is no booster's.
    void LogBoosts(const std::vector<int>& boostList) override;

    // The mech's prices: 0 for a mech that is not one of the four boosters.
    int GetTurnsCostForBoostTileMech(const Match3::IBoostTileMech* mech) const;
    int GetCoinsCostForBoostTileMech(const Match3::IBoostTileMech* mech) const;

    // The coins the round pays at its end.
    int FinalDrop() const { return _mech ? _mech->FinalCoins() : 0; }
    // done once the goals-complete part (the overlay and its coins into the
    // panel) has played, at once when none plays. The round goes on at once
    // for its replay's sake, so a round won on its last turn ends before that
    // part has shown: the win's overlays wait for it here.
    void WhenGoalsCompleteShown(std::function<void()> done);
    bool ShowingGoalsComplete() const { return _showingGoalsComplete; }
    // The player's tap on the skip overlay: skips while magic time runs.
    void SkipMagicTime();
    // Releases the arrival effects; no new ones afterwards.
    void ForceClearEffects();
    bool IsSkiped() const { return _isSkiped; }

    // For each gem counter: the average per turn used, rounded up, for each
    // turn left; nothing when either count is 0 or less. Saturates rather
    // than wrapping.
    static void LogFakeTilesStatistics(LevelStatistics& statistics, int currentTurnsCount, int leftTurnsCount);

    std::size_t SpawnTrailsInFlight() const { return _spawnTrailsByTween.size(); }
    const std::vector<M3GfxAnimation*>& CoinEffects() const { return _coinEffects; }
    MagicTimeOverlay* Overlay() const { return _overlay; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    struct SpawnTrail {
        Engine::TweenPtr tween;
        M3GfxAnimation* trail = nullptr;
    };

    // The HUD's goal panel (the shown one without a HUD), taken at load or,
    // when the panel came later, when the phase starts.
    void TakePanel();
    void OnGoalMechViewReady();
    void StartCoinsFlight();
    void StartCoinFlight();
    void GoalsCompleteShown();
    // Along a Catmull-Rom arc from the coin's place to target (world
    // positions), then faded out and released; onArrive first.
    void FlyCoin(M3GfxAnimation& coin, Engine::Vector3 target, float up, float down, const char* tag,
                 std::function<void()> onArrive);
    void OnSpawnTrailTweenComplete(const Engine::Tween* tween);
    void OnCoinEffectDone(M3GfxAnimation* effect);
    void HideOverlay();
    int PriceOf(const Match3::MagicTimeBoostCost& cost, const Match3::IBoostTileMech* mech) const;

    LevelConditionPanel* _levelConditionPanel = nullptr;
    Engine::RectTransform* _turnsCounterTransform = nullptr;
    // Held weakly: the overlay manager owns it, and a level left early must
    // hide it (its own hide timer dies with this view).
    Engine::Ref<AllGoalCompleteOverlay> _allGoalCompleteOverlay;
    MagicTimeOverlay* _overlay = nullptr;
    bool _isSkiped = false;
    std::vector<M3GfxAnimation*> _coinEffects;
    bool _forcedForClearEffects = false;
    bool _firstEndCall = true;
    bool _hidingOverlay = false;
    bool _showingGoalsComplete = false;
    std::vector<std::function<void()>> _goalsCompleteWaiters;
    std::map<const Engine::Tween*, SpawnTrail> _spawnTrailsByTween;
    Engine::EventSubscription _subscription;
    Engine::EventSubscription _overlayHideStarted;
    // Dropped at clear: a scheduled step or tween that outlives the round does nothing.
    std::shared_ptr<bool> _alive;
};

} // namespace Norvellan::Game
