#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalDestinationMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class IGoalMechListener;
class IGoalProvideMech;
class IGoalReactMech;
class IJetHitCellMarker;

// The round goals of one provider, in level order.
struct RoundGoalGroupInfo {
    IGoalProvideMech* ProvideMech = nullptr;
    std::vector<Goal*> Goals;
};

// Keeps every goal of the level and is the one place where progress toward
// them is counted. Round goals (destination: this mech, at most four) decide
// the win; special goals (destination: another mech) drive that mech only.
// Providers report progress with TryIncrementGoalCount; the goal tells its
// destination at once, inside the provider's call. Completion is never
// latched here: every test reads the goals as they are now.
class GoalMech final : public Match3Core::BaseApiMech<MechApi>, public IGoalDestinationMech, public IGoalMech {
public:
    static constexpr int MAX_GOAL_COUNT = 4;

    // Builds the goals from the level's goal records. Faults: "Too many goals!"
    // for a fifth round goal, "Goal provider mech is not found!" for a
    // provider the round lacks.
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Load(Match3Core::BaseLevel& level) override;
    // NOT_READY until a grass sack has placed its locks; then 103 without
    // round goals, 104 / 125 when a round / special goal is complete already.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // A record with another number of goals is a fault.
    void LoadState(const Match3Core::BaseMechState& state) override;

    // Round goals only: the view hears first, then the react mechs.
    void OnGoalProgressChanged(Goal& changedGoal) override;

    // Every round goal, then every special goal, of that provider and sub id.
    void TryIncrementGoalCount(IGoalProvideMech& provider, int delta, int subId);
    // The first round goal of that provider and sub id, or null.
    Goal* FindRoundGoal(const IGoalProvideMech& provider, int subId) const;
    bool HasGoalOfProvider(const IGoalProvideMech& provider) const;
    // The provider's round goals, then its special goals.
    std::vector<Goal*> EnumerateGoalsOfProvider(const IGoalProvideMech& provider) const;
    // True when the provider has no goal.
    bool TestAllGoalsOfProviderComplete(const IGoalProvideMech& provider) const;
    std::vector<Goal*> EnumerateSpecialGoals(const IGoalDestinationMech& destMech) const;
    // One completion lock more / less on each goal whose provider has that id.
    void AddGoalsLock(int providerMechId);
    void RemoveGoalsLock(int providerMechId);
    // True when there is no round goal.
    bool TestAllRoundGoalsCompleted() const;
    // For each group, its incomplete goals, through their provider.
    void MarkJetHitCellsForRoundGoals(IJetHitCellMarker& marker) const;
    // The only incomplete round goal when exactly one step is left of it.
    Goal* TryFindLastGoalWithOneProgressStepLeft() override;
    void ForceAllGoalsCompleteForDebug() override;

    // Level order (the goal panel's order).
    const std::vector<Goal*>& RoundGoals() const { return _roundGoals; }
    const std::vector<Goal*>& SpecialGoals() const { return _specialGoals; }
    // Round and special goals interleaved as in the level (the state's order).
    std::vector<Goal*> AllGoals() const;
    // Sorted by the providers' GoalPriority, ascending; equal priorities in
    // the order their first goal appears in the level.
    const std::vector<RoundGoalGroupInfo>& RoundGoalGroupInfos() const { return _roundGoalGroupInfos; }

    Engine::Observers<IGoalMechListener> listeners;

private:
    template <class TAction>
    void ForEachGoalOfProviderId(int providerMechId, TAction action);

    // Each provider's goals, its round goals and then its special goals in
    // level order: the goals a scan of both lists reaches for the provider,
    // in the scan's order. Made at load, when the goals are, as a run of
    // _providerGoals; both lists are the round's kept buffers.
    struct ProviderGoals {
        const IGoalProvideMech* provider = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };
    using KeptLists = Match3Core::RoundKeptBuffers<GoalMech, std::vector<ProviderGoals>, std::vector<Goal*>,
                                                   std::vector<IGoalReactMech*>>;
    void IndexGoalsByProvider();

    std::vector<RoundGoalGroupInfo> _roundGoalGroupInfos;
    std::vector<ProviderGoals> _goalProviders;
    std::vector<Goal*> _providerGoals;
    std::vector<IGoalReactMech*> _reactMechs;
    std::vector<Goal*> _roundGoals;
    std::vector<Goal*> _specialGoals;
    std::vector<std::unique_ptr<Goal>> _allGoals;
};

} // namespace Norvellan::Match3
