#pragma once

// Fakes around the goal mech: goal providers, a special-goal destination, a
// goal react mech and a grass sack that locks the grass goals while it
// post-loads, all on the rules test engine with the real goal descriptor.

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalDestinationMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMechListener.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalReactMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockData.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"
#include "Engines/Match3/Models/Mechs/RulesTestKit.h"

#include <string>
#include <vector>

namespace Norvellan::Match3::Testing {

using GoalJournal = std::vector<std::string>;

class AcceptAllInputMech final : public Match3Core::BaseInputMech<MechApi> {
protected:
    bool TryPerformExecuteAction(Match3Core::BaseInputAction&) override { return true; }
};

inline std::unique_ptr<Match3Core::BaseMechDescriptor> AcceptAllInputDescriptor()
{
    return std::make_unique<LambdaDescriptor>(MechId::INPUT, "input", [] { return std::make_unique<AcceptAllInputMech>(); });
}

class FakeGoalProviderMech final : public StatelessTestMech, public IGoalProvideMech {
public:
    explicit FakeGoalProviderMech(int priority) : _priority(priority) {}

    int GoalPriority() const override { return _priority; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>&, const Match3Core::GridRect&,
                                                    const Match3Core::GridRect&) override
    {
        return true;
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int) override { return std::nullopt; }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker&, Goal& goal) override { markedGoals.push_back(&goal); }
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int) override { return nullptr; }

    std::vector<Goal*> markedGoals;

private:
    int _priority;
};

// A destination of special goals (a wallpaper, say).
class FakeGoalDestinationMech final : public StatelessTestMech, public IGoalDestinationMech {
public:
    void OnGoalProgressChanged(Goal& changedGoal) override
    {
        changed.push_back(&changedGoal);
        if (journal)
            journal->push_back("destination " + changedGoal.ToString());
    }

    std::vector<Goal*> changed;
    // Shared with a goal listener, it shows the order of both kinds of news.
    GoalJournal* journal = nullptr;
};

class FakeGoalReactMech final : public StatelessTestMech, public IGoalReactMech {
public:
    void ReactOnRoundGoalProgressChanged() override
    {
        if (journal)
            journal->push_back("react");
    }
    GoalJournal* journal = nullptr;
};

// Locks the grass goals in its post-load, one pass late, as the grass sack does.
class FakeGrassSackMech final : public StatelessTestMech {
public:
    int TryPostLoad(Match3Core::BaseLevel&) override
    {
        if (++_passes == 1)
            return LevelLoadingResultCode::NOT_READY;
        Api().FindMech<GoalMech>()->AddGoalsLock(MechId::GRASS);
        return LevelLoadingResultCode::OK;
    }

private:
    int _passes = 0;
};

class RecordingGoalListener final : public IGoalMechListener {
public:
    explicit RecordingGoalListener(GoalJournal& journal) : _journal(journal) {}
    void OnRoundGoalProgressChanged(Goal& goal) override { _journal.push_back("view " + goal.ToString()); }
    void OnBeforeAllGoalsForcedCompleteForDebug() override { _journal.push_back("view force"); }

private:
    GoalJournal& _journal;
};

// The registry of the goal tests: input, goal, the providers simple tile (40,
// priority 2), box (65, priority 1) and grass (105, priority 2), a
// wallpaper-like destination (89), a react mech (24) and optionally the grass
// sack (106).
inline RulesTestEngine::DescriptorList GoalTestDescriptors(bool withGrassSack)
{
    RulesTestEngine::DescriptorList list;
    list.push_back(AcceptAllInputDescriptor());
    list.push_back(std::make_unique<GoalMechDescriptor>());
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::MAGIC_TIME, "react", [] { return std::make_unique<FakeGoalReactMech>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::SIMPLE_TILE, "simple-tile", [] { return std::make_unique<FakeGoalProviderMech>(2); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::BOX, "box", [] { return std::make_unique<FakeGoalProviderMech>(1); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::WALLPAPER, "wallpaper", [] { return std::make_unique<FakeGoalDestinationMech>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GRASS, "grass", [] { return std::make_unique<FakeGoalProviderMech>(2); }));
    if (withGrassSack)
        list.push_back(std::make_unique<LambdaDescriptor>(MechId::GRASS_SACK, "grass-sack", [] { return std::make_unique<FakeGrassSackMech>(); }));
    return list;
}

// {dmi, dsi, smi, c, si, a} of a goal block entry.
inline GoalMechBlockDataV81::GoalData GoalBlockEntry(int dmi, int smi, int c, int si, int a = 0, int dsi = 0)
{
    GoalMechBlockDataV81::GoalData entry;
    entry.dmi = dmi;
    entry.dsi = dsi;
    entry.smi = smi;
    entry.c = c;
    entry.si = si;
    entry.a = a;
    return entry;
}

} // namespace Norvellan::Match3::Testing
