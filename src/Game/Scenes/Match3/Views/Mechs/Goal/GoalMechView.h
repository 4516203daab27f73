#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalFlyData.h"
#include "Game/Scenes/Match3/Views/Mechs/Match/MatchMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"
#include "Tween/Sequence.h"
#include "Tween/Tween.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Goal;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class IGoalAffectMechView;
class IGoalFlyView;
class LevelConditionPanel;

// Ties the board to the goal panel: a destroyed element that counts toward
// a goal sends a copy flying along a curve to its goal's slot, and the
// slot's counter moves only when the copy lands; the last copy of a done
// goal shows the goal complete. Views whose elements leave the board their
// own way start flights here, and views that carry a goal's progress with
// an animation of their own hold the counter back with deferred updates.
class GoalMechView final : public MechViewOf<Match3::GoalMech>,
                           public Match3::IGoalMechListener,
                           public ITileDestroyingMechView {
public:
    static constexpr float FLY_TO_CONDITION_DURATION = 1.3f;
    static constexpr float FLY_TO_CONDITION_DELAY = 0.13f;
    static constexpr float RELEASE_DELAY = 0.33f;
    static constexpr float DIRECTION_OFFSET = 155.0f;
    static constexpr float COMPLETE_SHOW_DELAY = 0.3f;
    // The most a single flight's copy waits past its landing.
    static constexpr float MAX_RELEASE_SPREAD = 0.6f;

    // The loaded round's view, or none.
    static GoalMechView* CurrentInstance();

    // One copy from a world position on the board; false when nothing flies:
    // with the debug completion, or every step of the counter already has a
    // copy on its way.
    bool StartMoveSingleElement(Engine::Vector2 startPosition, const Match3::Goal& goal, const GoalElement& element);
    // The same in two steps: the reservation at once, the flight later.
    void PrepareToStartMoveSingleElement(const Match3::Goal& goal);
    void StartPreparedMoveSingleElement(Engine::Vector2 startPosition, const Match3::Goal& goal,
                                        const GoalElement& element);
    // Before the engine reports a change the caller shows itself, and when
    // its own animation reaches the panel.
    void AddDeferredGoalUpdate(const Match3::Goal& goal);
    void ApplyDeferredGoalUpdate(const Match3::Goal& goal);
    void PerformOnCompletionAnimsDone(std::function<void()> handler);
    void PlayConditionalPanelIconAnimation(const Match3::Goal& goal);

    void OnRoundGoalProgressChanged(Match3::Goal& goal) override;
    void OnBeforeAllGoalsForcedCompleteForDebug() override;
    void OnMechEnd(const Match3Core::BaseMech& mech) override;

    int ViewDestroyOrder() const override { return 0; }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;

    // What the panel shows of the goal as far as the copies have brought it.
    int VisualCount(const Match3::Goal& goal) const;
    // Copies on their way or reserved.
    int FlyingCount(const Match3::Goal& goal) const;
    bool ForcedCompleteForDebug() const { return _forcedCompleteForDebug; }
    // The view answering for a goal; none for a goal no view answers.
    IGoalAffectMechView* ViewOf(const Match3::Goal& goal) const;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    using FlyDataPtr = std::shared_ptr<GoalFlyData>;

    static int ShownCountOf(const Match3::Goal& goal);
    IGoalFlyView* FlyViewOfMech(int mechId) const;
    IGoalFlyView* FlyViewOf(const Match3::Goal& goal) const;
    FlyDataPtr CreateFlyData(Engine::Vector2 startPosition, const Match3::Goal& goal, const GoalElement& element);
    void MoveElementViewToPanel(const FlyDataPtr& data, const Match3::Goal& goal);
    void FollowTarget(const FlyDataPtr& data, Engine::Transform& target);
    void StartShadowAndEffect(const FlyDataPtr& data);
    static void ReleaseElement(const FlyDataPtr& data);
    void StartSingleFlight(Engine::Vector2 startPosition, const Match3::Goal& goal, const GoalElement& element);
    void StartMovingTilesInMatchToGoal(const MatchMechView::MatchData& matchData);
    void UpdateCount(const Match3::Goal& goal, bool afterFly);
    void ShowComplete(const Match3::Goal& goal);
    bool HasCorrection(const Match3::Goal& goal) const;
    void KeepSequence(Engine::SequencePtr sequence);

    std::map<const Match3::Goal*, int> _visualCountsByGoal;
    std::vector<std::pair<const Match3::Goal*, IGoalAffectMechView*>> _mechViewsByGoal;
    std::set<int> _usingMatchData;
    std::map<const Match3::Goal*, int> _flyingCountsByGoal;
    // Reservations refused because every step had a copy: their starts fly nothing.
    std::map<const Match3::Goal*, int> _refusedReservationsByGoal;
    std::vector<Engine::SequencePtr> _sequences;
    std::vector<Engine::TweenPtr> _tweens;
    bool _forcedCompleteForDebug = false;
    std::vector<const Match3::Goal*> _deferredGoals;
    std::map<const Match3::Goal*, int> _countCorrectionsByGoal;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
