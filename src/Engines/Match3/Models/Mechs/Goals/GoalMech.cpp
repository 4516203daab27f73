/*
 * Builds the level's goals, routes providers' progress to them and answers whether they are
 * complete. Load creates each goal once in _allGoals, which owns it; the round, special, group and
 * provider lists only point to those objects. A provider's report goes through
 * TryIncrementGoalCount to the goal, which calls its destination back; for round goals that is
 * OnGoalProgressChanged here. Load must run before the provider index can find anything, and
 * TryPostLoad judges the goals once their locks are placed.
 */
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechState.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMechListener.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalReactMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void GoalMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // Dispose gives the same three lists back, in the same order; a list added to KeptLists has to
    // be added to both calls.
    KeptLists::Take(api, _goalProviders, _providerGoals, _reactMechs);
}

void GoalMech::Load(Match3Core::BaseLevel& level)
{
    Match3Core::CollectMechsOfType(*api, _reactMechs);
    const GoalLevelMech* levelMech = level.GetMech<GoalLevelMech>(false);
    for (const GoalLevelMech::Goal& record : levelMech->Goals) {
        const bool isRoundGoal = record.DestMechId == MechId::GOAL;
        // Tested before the goal is created: with four round goals listed, the next one throws.
        // Special goals do not count toward the limit.
        if (isRoundGoal && static_cast<int>(_roundGoals.size()) >= MAX_GOAL_COUNT)
            throw Match3Core::M3Exception(*this, "Too many goals!");
        IGoalProvideMech* provider = api->FindMech<IGoalProvideMech>(record.SrcMechId);
        if (provider == nullptr)
            throw Match3Core::M3Exception(*this, "Goal provider mech is not found!");
        // Unlike the provider, a destination that is not found is accepted: the goal is still
        // counted, and NotifyDestination skips the null pointer.
        auto* destMech = api->FindMech<IGoalDestinationMech>(record.DestMechId);

        // Each goal sits behind its own unique_ptr, so the raw pointers kept in the other lists
        // stay valid when _allGoals grows. The reference to the unique_ptr itself holds only until
        // the next emplace_back, that is, within this pass.
        auto& goal = _allGoals.emplace_back(
            std::make_unique<Goal>(destMech, record.DestSubId, *provider, record.SubId, record.Count, record.Mode));
        if (!isRoundGoal) {
            _specialGoals.push_back(goal.get());
            continue;
        }
        _roundGoals.push_back(goal.get());
        auto group = std::find_if(_roundGoalGroupInfos.begin(), _roundGoalGroupInfos.end(),
                                  [provider](const RoundGoalGroupInfo& info) { return info.ProvideMech == provider; });
        if (group == _roundGoalGroupInfos.end())
            group = _roundGoalGroupInfos.insert(_roundGoalGroupInfos.end(), RoundGoalGroupInfo{provider, {}});
        group->Goals.push_back(goal.get());
    }
    // The sort must be stable: groups with priorities 5, 2 and 5 in level order end as 2, then the
    // first 5, then the second.
    Match3Core::StableSortMechs(_roundGoalGroupInfos, [](const RoundGoalGroupInfo& a, const RoundGoalGroupInfo& b) {
        return a.ProvideMech->GoalPriority() < b.ProvideMech->GoalPriority();
    });
    // Runs after the loop because the index needs both lists in full; goals added later would not
    // be reached by TryIncrementGoalCount.
    IndexGoalsByProvider();
}

// Lists the distinct providers, then lays their goals end to end. With round goals a of P and b of
// Q and a special goal c of P, _providerGoals is a, c, b; P gets first 0 and count 2, Q gets first
// 2 and count 1.
void GoalMech::IndexGoalsByProvider()
{
    _goalProviders.clear();
    _providerGoals.clear();
    for (const auto* goals : {&_roundGoals, &_specialGoals})
        for (const Goal* goal : *goals)
            if (std::none_of(_goalProviders.begin(), _goalProviders.end(),
                             [goal](const ProviderGoals& known) { return known.provider == goal->ProviderMech; }))
                _goalProviders.push_back({goal->ProviderMech, 0, 0});
    for (ProviderGoals& entry : _goalProviders) {
        entry.first = _providerGoals.size();
        for (const auto* goals : {&_roundGoals, &_specialGoals})
            for (Goal* goal : *goals)
                if (goal->ProviderMech == entry.provider)
                    _providerGoals.push_back(goal);
        entry.count = _providerGoals.size() - entry.first;
    }
}

int GoalMech::TryPostLoad(Match3Core::BaseLevel& /*level*/)
{
    // The grass sack locks the grass goals in its own post-load; judge them after.
    if (const auto* grassSack = api->FindMech<Match3Core::BaseMech>(MechId::GRASS_SACK))
        if (!grassSack->isPostLoaded)
            return LevelLoadingResultCode::NOT_READY;
    if (_roundGoals.empty())
        return LevelLoadingResultCode::NO_ROUND_GOALS;
    // A held lock makes a goal incomplete even when its count is full. Judged before the grass
    // sack locks its goals, such a goal would be reported as complete on start.
    for (const Goal* goal : _roundGoals)
        if (goal->IsComplete())
            return LevelLoadingResultCode::ROUND_GOAL_COMPLETE_ON_START;
    for (const Goal* goal : _specialGoals)
        if (goal->IsComplete())
            return LevelLoadingResultCode::SPECIAL_GOAL_COMPLETE_ON_START;
    return LevelLoadingResultCode::OK;
}

// The goals themselves stay in _allGoals until the mech is destroyed.
void GoalMech::Dispose()
{
    _roundGoalGroupInfos.clear();
    KeptLists::Give(api, _goalProviders, _providerGoals, _reactMechs);
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> GoalMech::CreateState()
{
    auto state = std::make_unique<GoalMechState>();
    state->goals.resize(_allGoals.size());
    return state;
}

void GoalMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& goalState = Match3Core::TypedState<GoalMechState>(*this, state);
    // Sized again so that a state made with another number of goals can be reused; entry i belongs
    // to _allGoals[i].
    goalState.goals.resize(_allGoals.size());
    for (std::size_t i = 0; i < _allGoals.size(); ++i)
        _allGoals[i]->SaveState(goalState.goals[i]);
}

void GoalMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& goalState = Match3Core::TypedState<GoalMechState>(*this, state);
    // Goals are matched by position alone, so the counts must agree. The test comes before the
    // loop, so a mismatch leaves every goal unchanged.
    if (goalState.goals.size() != _allGoals.size())
        throw Match3Core::M3Exception(*this, "goal state of another level");
    for (std::size_t i = 0; i < _allGoals.size(); ++i)
        _allGoals[i]->LoadState(goalState.goals[i]);
}

void GoalMech::OnGoalProgressChanged(Goal& changedGoal)
{
    if (changedGoal.DestMech != this)
        return;
    listeners.Notify(&IGoalMechListener::OnRoundGoalProgressChanged, changedGoal);
    for (IGoalReactMech* reactMech : _reactMechs)
        reactMech->ReactOnRoundGoalProgressChanged();
}

// A provider without goals matches no entry, and the call does nothing. Each IncrementCount
// notifies before the next goal is counted: when a round and a special goal share the pair, the
// round goal's listeners run while the special one still has its old count.
void GoalMech::TryIncrementGoalCount(IGoalProvideMech& provider, int delta, int subId)
{
    // Every tile a hit kills reports here: the provider's goals are indexed.
    for (const ProviderGoals& entry : _goalProviders) {
        if (entry.provider != &provider)
            continue;
        for (std::size_t i = entry.first; i < entry.first + entry.count; ++i)
            if (_providerGoals[i]->SubId == subId)
                _providerGoals[i]->IncrementCount(delta);
        // A provider has a single entry in the index, so nothing further can match.
        return;
    }
}

Goal* GoalMech::FindRoundGoal(const IGoalProvideMech& provider, int subId) const
{
    for (Goal* goal : _roundGoals)
        if (goal->ProviderMech == &provider && goal->SubId == subId)
            return goal;
    return nullptr;
}

bool GoalMech::HasGoalOfProvider(const IGoalProvideMech& provider) const
{
    return std::any_of(_allGoals.begin(), _allGoals.end(),
                       [&provider](const auto& goal) { return goal->ProviderMech == &provider; });
}

std::vector<Goal*> GoalMech::EnumerateGoalsOfProvider(const IGoalProvideMech& provider) const
{
    std::vector<Goal*> result;
    for (const auto* goals : {&_roundGoals, &_specialGoals})
        for (Goal* goal : *goals)
            if (goal->ProviderMech == &provider)
                result.push_back(goal);
    return result;
}

bool GoalMech::TestAllGoalsOfProviderComplete(const IGoalProvideMech& provider) const
{
    // A goal held back only by a lock makes the answer false.
    for (const Goal* goal : EnumerateGoalsOfProvider(provider))
        if (!goal->IsComplete())
            return false;
    return true;
}

std::vector<Goal*> GoalMech::EnumerateSpecialGoals(const IGoalDestinationMech& destMech) const
{
    std::vector<Goal*> result;
    for (Goal* goal : _specialGoals)
        if (goal->DestMech == &destMech)
            result.push_back(goal);
    return result;
}

// Matches by mech id, so a caller such as a locking mech needs no pointer to the provider. Adding
// and removing locks walk the same goals, which keeps the lock counts paired.
template <class TAction>
void GoalMech::ForEachGoalOfProviderId(int providerMechId, TAction action)
{
    for (const auto* goals : {&_roundGoals, &_specialGoals})
        for (Goal* goal : *goals)
            if (goal->ProviderMech->Id() == providerMechId)
                action(*goal);
}

void GoalMech::AddGoalsLock(int providerMechId)
{
    ForEachGoalOfProviderId(providerMechId, [](Goal& goal) { goal.AddCompletionLock(); });
}

// Needs an earlier AddGoalsLock with the same id; without it the first goal found with no lock
// throws. Releasing the last lock notifies the destination, so listeners may run in the middle of
// this loop.
void GoalMech::RemoveGoalsLock(int providerMechId)
{
    ForEachGoalOfProviderId(providerMechId, [](Goal& goal) { goal.RemoveCompletionLock(); });
}

bool GoalMech::TestAllRoundGoalsCompleted() const
{
    // An empty list would pass as completed; TryPostLoad reports such a level with NO_ROUND_GOALS.
    return std::all_of(_roundGoals.begin(), _roundGoals.end(), [](const Goal* goal) { return goal->IsComplete(); });
}

void GoalMech::MarkJetHitCellsForRoundGoals(IJetHitCellMarker& marker) const
{
    // Groups are visited in GoalPriority order, so the provider with the lowest value marks its
    // cells first.
    for (const RoundGoalGroupInfo& group : _roundGoalGroupInfos)
        for (Goal* goal : group.Goals)
            if (!goal->IsComplete())
                group.ProvideMech->MarkJetHitCellsForOwnGoals(marker, *goal);
}

// Goals with 0, 0 and 1 steps left give the third one; 0, 1 and 1 give null, since the second
// incomplete goal ends the search.
Goal* GoalMech::TryFindLastGoalWithOneProgressStepLeft()
{
    Goal* incomplete = nullptr;
    for (Goal* goal : _roundGoals) {
        if (goal->IsComplete())
            continue;
        if (incomplete != nullptr)
            return nullptr;
        incomplete = goal;
    }
    if (incomplete != nullptr && incomplete->Progress.LeftCount() == 1)
        return incomplete;
    return nullptr;
}

// Listeners are warned before the first goal changes. The goals then complete one by one, each
// notifying, so a listener can see later ones still open. Special goals are left alone.
void GoalMech::ForceAllGoalsCompleteForDebug()
{
    listeners.Notify(&IGoalMechListener::OnBeforeAllGoalsForcedCompleteForDebug);
    for (Goal* goal : _roundGoals)
        goal->ForceCompleteForDebug();
}

// The order matches GoalMechState's entries. The pointers are not owned by the caller and live as
// long as this mech.
std::vector<Goal*> GoalMech::AllGoals() const
{
    std::vector<Goal*> result;
    result.reserve(_allGoals.size());
    for (const auto& goal : _allGoals)
        result.push_back(goal.get());
    return result;
}

} // namespace Norvellan::Match3
