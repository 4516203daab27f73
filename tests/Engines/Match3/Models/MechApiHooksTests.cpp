/*
 * Runs MechApi inside small rounds made of Kit mechs and checks who is told what, and in which
 * order. Each test lists its mechs in a KitWorld, gets a loaded round from AddRound, and acts
 * through the round's MechApi. The mechs and the round listener write what they hear into one
 * shared Journal, so the order between different hearers can be compared as a plain list. The
 * order of the specs is the registry order, and the ids play no part in it. The journal is cleared
 * just before the step under test, because setting up a step often writes entries of its own.
 */
#include "MechApiKit.h"

#include "Core/EventSubscription.h"

#include <gtest/gtest.h>

namespace MechApiHooksTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::Api;

// Some hook lists are filled at Load and others at Start, so a mech that acts while the round is
// loading reaches just the first kind. The loader mech does its work at that moment, and the same
// kinds of call are made again once the round is running.
TEST(MechApiHooks, LoadTimeListsServeTheMechsLoadStartTimeListsDoNot)
{
    // Declared before the world, because the mechs keep pointers to it and locals are destroyed in
    // reverse order.
    Journal journal;
    Journal duringLoad;
    KitWorld world({
        MakeMechSpec<KitFixAffect>(100, "fixAffect", &journal),
        MakeMechSpec<KitFixReactor>(101, "fixer", &journal),
        MakeMechSpec<KitKillListener>(102, "killer", &journal),
        {103, "loader",
         [&journal, &duringLoad] {
             // This spec is written out by hand because the loader takes a callback, which gets
             // the loader itself and through it the API while the round is still loading.
             return std::make_unique<KitLoader>(&journal, [&journal, &duringLoad](KitLoader& loader) {
                 MechApi& api = loader.Api();
                 BoardCell& cell = *api.GetBoardCell(GridCell(0, 0));
                 KitTile& tile = PlaceTile(api, cell, 1, nullptr, false);
                 api.AllowsFixTilesInCell(*api.GetBoardCell(GridCell(1, 1)), false, false);
                 api.KillTile(tile, false);
                 // A copy is needed: the journal goes on filling after this point, and the check
                 // should see just what was heard up to here.
                 duringLoad = journal;
             });
         }},
    });
    LevelRound& round = world.AddRound();
    // The fix-affect list (filled at Load) was asked; the fix reactors and kill
    // listeners (filled at Start) heard nothing.
    EXPECT_EQ(duringLoad, (Journal{"fixAffect.allowsFix(1,1)"}));

    journal.clear();
    MechApi& api = ApiOf(round);
    // This tile gets id 2, as the loader's tile already took 1 in the same round.
    KitTile& tile = PlaceTile(api, CellOf(round, 0, 0), 1, nullptr, false);
    api.KillTile(tile, true);
    // Killing a fixed tile takes it out of its cell first, so the fix reactor hears the unfixing
    // before the kill listener hears the kill.
    EXPECT_EQ(journal, (Journal{"fixer.fixed(2,(0,0))", "fixer.unfixed(2,(0,0))", "killer.kill(2,silent,onBoard)"}));
}

// The specs go against both id and name order, zeta with 120 before alpha with 110, so a list
// sorted by either would fail.
TEST(MechApiHooks, UnsortedListsKeepRegistryOrder)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitFixReactor>(120, "zeta", &journal),
        MakeMechSpec<KitFixReactor>(110, "alpha", &journal),
    });
    LevelRound& round = world.AddRound();
    PlaceTile(ApiOf(round), CellOf(round, 1, 2), 1, nullptr, false);
    EXPECT_EQ(journal, (Journal{"zeta.fixed(1,(1,2))", "alpha.fixed(1,(1,2))"}));
}

// Fixing and unfixing have separate lists. With four mechs, a fix reaches the second and third, an
// unfix the first, second and fourth, and the one that implements both keeps its registry place in
// each list.
TEST(MechApiHooks, FixAndUnfixReachTheirOwnImplementersInRegistryOrder)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitUnfixOnlyReactor>(130, "unfixOnly", &journal),
        MakeMechSpec<KitFixReactor>(120, "both", &journal),
        MakeMechSpec<KitFixOnlyReactor>(110, "fixOnly", &journal),
        MakeMechSpec<KitUnfixOnlyReactor>(140, "unfixLast", &journal),
    });
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    BoardCell& cell = CellOf(round, 1, 2);
    KitTile& tile = PlaceTile(api, cell, 1, nullptr, false);
    api.UnfixTileFromCell(tile, false);
    EXPECT_EQ(journal, (Journal{"both.fixed(1,(1,2))", "fixOnly.fixed(1,(1,2))", "unfixOnly.unfixed(1,(1,2))",
                                "both.unfixed(1,(1,2))", "unfixLast.unfixed(1,(1,2))"}));

    // A reactor that undoes the change still stops the ones after it.
    KitFixReactor& both = MechOf<KitFixReactor>(round, 120);
    // The handler takes the tile out again while the fix is still being reported. Passing true
    // keeps that inner change quiet, so the journal shows no unfixed entry. The reactor behind
    // this one must not hear of a fix that no longer holds.
    both.onFixed = [&api](Tile& fixed, BoardCell&) { api.UnfixTileFromCell(fixed, true); };
    journal.clear();
    api.FixTileInCell(tile, cell, false);
    EXPECT_EQ(journal, (Journal{"both.fixed(1,(1,2))"}));
    both.onFixed = nullptr;
    // The same in the other direction: the tile is put back while its unfixing is being reported,
    // so the last unfix reactor is left out.
    both.onUnfixed = [&api, &cell](Tile& unfixed, BoardCell*) { api.FixTileInCell(unfixed, cell, true); };
    // The step before left the tile outside the cell, so it has to be fixed again, quietly, before
    // it can be unfixed.
    api.FixTileInCell(tile, cell, true);
    journal.clear();
    api.UnfixTileFromCell(tile, false);
    EXPECT_EQ(journal, (Journal{"unfixOnly.unfixed(1,(1,2))", "both.unfixed(1,(1,2))"}));
    // The handler's fix is the final state: the outer unfix must not clear the cell afterwards.
    EXPECT_EQ(cell.fixedTile, &tile);
}

// Lower orders run first, and equal orders keep their registry places. Foliage with -25 comes
// before bush with -20 although bush is registered first, while the seven reactors at 0 run from
// donutBox to tv as listed. A sort that isn't stable could shuffle those seven.
TEST(MechApiHooks, StabilisationReactorsRunByOrderWithRegistryOrderAmongEquals)
{
    // The game's reactors with their orders, in registry order.
    const std::vector<std::pair<std::string, int>> reactors = {
        {"bush", -20},     {"conveyor", 10}, {"donutBox", 0},    {"finish", 20},   {"foliage", -25},
        {"kite", 5},       {"progression", 0}, {"robot", -10},   {"ruler", 0},     {"safe", 0},
        {"shuffle", 40},   {"snowGlobe", 0}, {"startBonus", 30}, {"towel", 0},     {"tutorial", 50},
        {"tv", 0},
    };
    Journal journal;
    std::vector<MechSpec> specs;
    int id = 200;
    for (const auto& [name, order] : reactors)
        specs.push_back(MakeMechSpec<KitStabilizationReactor>(id++, name, &journal, order));
    KitWorld world(std::move(specs));
    LevelRound& round = world.AddRound();
    KitRoundListener listener(journal);
    Engine::EventSubscription roundListening = round.listeners.Subscribe(listener);

    // An empty action is enough to make the round busy. When Update(5) runs it, the timeline is
    // empty again, and that change from busy to resting is what sets off the reactors.
    ApiOf(round).ScheduleAction(5, [] {});
    journal.clear();
    round.Update(5);
    EXPECT_EQ(journal, (Journal{
                           "foliage.react",
                           "bush.react",
                           "robot.react",
                           "donutBox.react",
                           "progression.react",
                           "ruler.react",
                           "safe.react",
                           "snowGlobe.react",
                           "towel.react",
                           "tv.react",
                           "kite.react",
                           "conveyor.react",
                           "finish.react",
                           "startBonus.react",
                           "shuffle.react",
                           "tutorial.react",
                           "listener.stabilized",
                       }));
}

// Priorities run the other way round from the stabilisation orders: here the highest goes first,
// so robot with 100 passes generator, and the two at 0 stay in registry order.
TEST(MechApiHooks, FixPossibilityReactorsAnswerHighestPriorityFirstEqualsInRegistryOrder)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitFixPossibilityReactor>(MechId::GENERATOR, "generator", &journal, 0),
        MakeMechSpec<KitFixPossibilityReactor>(MechId::ROBOT, "robot", &journal, 100),
        MakeMechSpec<KitFixPossibilityReactor>(200, "late", &journal, 0),
    });
    LevelRound& round = world.AddRound();
    ApiOf(round).OnFixTilesInCellAffected(CellOf(round, 0, 0));
    EXPECT_EQ(journal, (Journal{"robot.fixPossible(0,0)", "generator.fixPossible(0,0)", "late.fixPossible(0,0)"}));
}

// A round with one mech that can be made unstable by hand, two reactors ordered 0 and 1, and one
// mech that hears of destabilisation. The members are initialised in the order they are declared
// and each builds on the ones before: the world needs the journal, the round the world, the API
// the round. Reordering them would use a member before it exists.
class ApiStabilisationTest : public ::testing::Test {
protected:
    ApiStabilisationTest()
        : world({
              MakeMechSpec<KitStabilizable>(100, "swapper", &journal),
              MakeMechSpec<KitStabilizationReactor>(101, "first", &journal, 0),
              MakeMechSpec<KitStabilizationReactor>(102, "second", &journal, 1),
              MakeMechSpec<KitDestabilizationReactor>(103, "destab", &journal),
          }),
          round(world.AddRound()), api(ApiOf(round)), listener(journal)
    {
        roundListening = round.listeners.Subscribe(listener);
    }

    KitStabilizable& Swapper() { return MechOf<KitStabilizable>(round, 100); }
    KitStabilizationReactor& First() { return MechOf<KitStabilizationReactor>(round, 101); }
    // Queues an action that notes its name and then runs the optional follow-up. Both are captured
    // by value, since the action runs after this call has returned. The name is written first, so
    // that whatever the follow-up causes comes after it in the journal.
    void Queue(const std::string& name, std::function<void()> then = {})
    {
        api.SheduleUntilStabilisedAction([this, name, then] {
            journal.push_back(name);
            if (then)
                then();
        });
    }

    Journal journal;
    KitWorld world;
    LevelRound& round;
    MechApi& api;
    KitRoundListener listener;
    // Declared last and so destroyed first, while the listener and the round are still there.
    Engine::EventSubscription roundListening;
};

TEST_F(ApiStabilisationTest, QueuedActionsRunFirstInQueueOrderThenReactorsThenTheListener)
{
    api.ScheduleAction(10, [] {});
    Queue("action1");
    Queue("action2");
    // The busy notice comes at once when the action is scheduled, to the listener before the mech.
    // Queuing the two actions adds nothing to the journal.
    EXPECT_EQ(journal, (Journal{"listener.destabilised", "destab.destabilized"}));
    journal.clear();
    round.Update(10);
    EXPECT_EQ(journal, (Journal{"action1", "action2", "first.react", "second.react", "listener.stabilized"}));
}

TEST_F(ApiStabilisationTest, AReactorThatSchedulesWorkStopsThePassAndTheNextPassStartsOver)
{
    bool scheduled = false;
    First().onReact = [&] {
        // The flag lets the reactor schedule work just once. Without it the next pass would
        // schedule again, and the round would not come to rest.
        if (!scheduled) {
            scheduled = true;
            api.ScheduleAction(20, [] {});
        }
    };
    api.ScheduleAction(10, [] {});
    journal.clear();
    round.Update(10);
    // The destabilised handler ran inside the reaction; the second reactor and
    // the listener wait.
    EXPECT_EQ(journal, (Journal{"first.react", "listener.destabilised", "destab.destabilized"}));
    journal.clear();
    // Update takes the time that has passed, not a point in time: the new action was scheduled at
    // 10 with a delay of 20, and this step brings the round to 30. The pass then starts again with
    // the first reactor, not with the one that was held back.
    round.Update(20);
    EXPECT_EQ(journal, (Journal{"first.react", "second.react", "listener.stabilized"}));
}

// Each queued action can end the rest that let it run. The first one schedules work, so the second
// stays in the queue and the reactors don't run. At the next rest the second runs ahead of the
// reactors, and the first, already done, is not repeated.
TEST_F(ApiStabilisationTest, AnActionThatDestabilisesLeavesTheRestQueuedForTheNextRest)
{
    api.ScheduleAction(10, [] {});
    Queue("action1", [this] { api.ScheduleAction(30, [] {}); });
    Queue("action2");
    journal.clear();
    round.Update(10);
    EXPECT_EQ(journal, (Journal{"action1", "listener.destabilised", "destab.destabilized"}));
    journal.clear();
    round.Update(30);
    EXPECT_EQ(journal, (Journal{"action2", "first.react", "second.react", "listener.stabilized"}));
}

// Queuing while the round is already at rest does not run the action on the spot. It needs the
// change from unstable to stable, which the swapper makes here without the timeline.
TEST_F(ApiStabilisationTest, AnActionQueuedAtRestWaitsForTheNextStabilisedEvent)
{
    ASSERT_TRUE(api.AreAllMechIsStable());
    Queue("action");
    EXPECT_TRUE(journal.empty());
    Swapper().SetStable(false);
    EXPECT_EQ(journal, (Journal{"listener.destabilised", "destab.destabilized"}));
    journal.clear();
    Swapper().SetStable(true);
    EXPECT_EQ(journal, (Journal{"action", "first.react", "second.react", "listener.stabilized"}));
}

// The listener and the reactor each carry a mark saying whether they want the destabilised notice.
// The monitor keeps a count of the marks, and this test lowers and raises them between signals to
// see that the count follows.
TEST_F(ApiStabilisationTest, AMarkDownLeavesItsHearerUntoldAndAMarkUpAgainTellsIt)
{
    KitDestabilizationReactor& reactor = MechOf<KitDestabilizationReactor>(round, 103);
    // Development builds tell the idle hearers too (and check the count of
    // the marks up): only Release leaves them out.
    const bool toldIdle = MechApiStabilityMonitor::CROSS_CHECK_INSTABILITY_NOTICES;
    const Journal both{"listener.destabilised", "destab.destabilized"};
    struct Case {
        bool listenerHears;
        bool reactorHears;
        Journal heard;
    };
    const Case cases[] = {
        {false, true, toldIdle ? both : Journal{"destab.destabilized"}},
        {true, false, toldIdle ? both : Journal{"listener.destabilised"}},
        {false, false, toldIdle ? both : Journal{}},
        // Dropped and raised again: the count the monitor keeps is back up.
        {true, true, both},
    };
    for (const Case& c : cases) {
        listener.SetHears(c.listenerHears);
        // Lowered first in each case, so that even a reactor that ends up hearing has gone down
        // and up. The third case lowers a mark that is already down, and the fourth must still
        // find the reactor heard.
        reactor.SetHears(false);
        reactor.SetHears(c.reactorHears);
        journal.clear();
        Swapper().SetStable(false);
        EXPECT_EQ(journal, c.heard) << c.listenerHears << c.reactorHears;
        // Back to stable, so that the next case's signal is a change again.
        Swapper().SetStable(true);
    }
}

// The round rests only when the timeline is empty and the swapper is stable at the same time. Each
// of the two is ended while the other is checked, so neither can stand in for both.
TEST_F(ApiStabilisationTest, StabilityNeedsEveryStabilizableMechAndAnEmptyTimeline)
{
    EXPECT_TRUE(api.AreAllMechIsStable());
    Swapper().SetStable(false);
    EXPECT_FALSE(api.AreAllMechIsStable());
    api.ScheduleAction(10, [] {});
    journal.clear();
    // The timeline runs empty, but the swap is still in flight: nothing reacts.
    round.Update(10);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(api.AreAllMechIsStable());
    // A task being executed counts as work in flight.
    Swapper().SetStable(true);
    journal.clear();
    // Starts as true, the value that fails the check, so a task that was never run would be
    // noticed too.
    bool stableInsideTask = true;
    api.ScheduleAction(5, [&] { stableInsideTask = api.AreAllMechIsStable(); });
    round.Update(5);
    EXPECT_FALSE(stableInsideTask);
    EXPECT_TRUE(api.AreAllMechIsStable());
}

// A mech that tells the monitor straight is heard as one that is handled
// through its event: once a signal, its other handlers still hear, its
// signals count (the stabilisation after one reacts), and a cleared monitor
// is not told.
TEST(MechApiHooks, AMechThatTellsTheMonitorStraightIsHeardAsOneHandledThroughItsEvent)
{
    // Both ways of signalling go through the same steps and must leave the same journal. Just the
    // number of handlers on the swapper's events may differ.
    for (const bool straight : {false, true}) {
        Journal journal;
        KitWorld world({
            MakeMechSpec<KitStabilizable>(100, "swapper", &journal, straight),
            MakeMechSpec<KitStabilizationReactor>(101, "reactor", &journal, 0),
            MakeMechSpec<KitDestabilizationReactor>(102, "destab", &journal),
        });
        LevelRound& round = world.AddRound();
        MechApi& api = ApiOf(round);
        KitRoundListener listener(journal);
        Engine::EventSubscription roundListening = round.listeners.Subscribe(listener);
        KitStabilizable& swapper = MechOf<KitStabilizable>(round, 100);
        // Makes sure the reactor is told in builds that skip hearers without a mark.
        MechOf<KitDestabilizationReactor>(round, 102).SetHears(true);
        // One handler of the monitor's, or none, and the stable one.
        EXPECT_EQ(swapper.SubscriberCount(), straight ? 1U : 2U) << straight;
        // A handler that isn't the monitor's. Its entry comes last in both runs, so the monitor
        // has to be told before the mech's remaining handlers, whichever way it hears.
        swapper.HasBecomeUnstable().Add([&] { journal.push_back("other"); });

        swapper.SetStable(false);
        EXPECT_EQ(journal, (Journal{"listener.destabilised", "destab.destabilized", "other"})) << straight;
        EXPECT_FALSE(api.AreAllMechIsStable());
        journal.clear();
        swapper.SetStable(true);
        EXPECT_EQ(journal, (Journal{"reactor.react", "listener.stabilized"})) << straight;

        // Clearing cuts off the monitor but leaves the mech's own event alone, so the next signal
        // reaches the added handler and nobody else.
        api.Clear();
        journal.clear();
        swapper.SetStable(false);
        EXPECT_EQ(journal, (Journal{"other"})) << straight;
    }
}

// With no mech to ask, the timeline alone decides: busy from the moment the action is scheduled
// until Update(7) has run it.
TEST(MechApiHooks, WithoutStabilizableMechsTheRoundIsStableExactlyWhenTheTimelineIsEmpty)
{
    KitWorld world({});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    EXPECT_TRUE(api.AreAllMechIsStable());
    api.ScheduleAction(7, [] {});
    EXPECT_FALSE(api.AreAllMechIsStable());
    round.Update(7);
    EXPECT_TRUE(api.AreAllMechIsStable());
}

// The API hands out the rule mechs from pointers it looked up at Load, and they must be the same
// objects the round finds itself. Most are found by their interface. Bomb and jet share one, so
// they need the id as well, and a lookup by type alone would mix them up.
TEST(MechApiHooks, CoreMechsAreCachedAtLoadAndDroppedAtClear)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitGravity>(MechId::GRAVITY, "gravity", &journal),
        MakeMechSpec<KitGoals>(MechId::GOAL, "goal", &journal),
        MakeMechSpec<KitTurns>(MechId::TURN, "turn", &journal),
        MakeMechSpec<KitFinish>(MechId::FINISH, "finish", &journal),
        MakeMechSpec<KitMatch>(MechId::MATCH, "match", &journal),
        MakeMechSpec<KitProgression>(MechId::PROGRESSION, "progression", &journal, std::vector<GridRect>{GridRect(0, 0, 4, 4)}),
        MakeMechSpec<KitPainter>(MechId::PAINTER, "painter", &journal),
        MakeMechSpec<KitSimpleTiles>(MechId::SIMPLE_TILE, "simpleTile", &journal),
        MakeMechSpec<KitLine>(MechId::LINE, "line", &journal),
        MakeMechSpec<KitBoostTiles>(MechId::BOMB, "bomb", &journal),
        MakeMechSpec<KitBoostTiles>(MechId::JET, "jet", &journal),
        MakeMechSpec<KitWeakSense>(300, "weak", &journal),
    });
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    EXPECT_EQ(api.InputMech(), round.InputMech());
    EXPECT_EQ(api.GravityMech(), round.FindMech<IGravityMech>());
    EXPECT_EQ(api.GoalMech(), round.FindMech<IGoalMech>());
    EXPECT_EQ(api.TurnMech(), round.FindMech<ITurnMech>());
    EXPECT_EQ(api.FinishMech(), round.FindMech<IFinishMech>());
    EXPECT_EQ(api.MatchMech(), round.FindMech<IMatchMech>());
    EXPECT_EQ(api.ProgressionMech(), round.FindMech<IProgressionMech>());
    EXPECT_EQ(api.PainterMech(), round.FindMech<IPainterMech>());
    EXPECT_EQ(api.SimpleTileMech(), round.FindMech<ISimpleTileMech>());
    EXPECT_EQ(api.LineMech(), round.FindMech<ILineMech>());
    EXPECT_EQ(api.BombMech(), round.FindMech<IBoostTileMech>(MechId::BOMB));
    EXPECT_EQ(api.JetMech(), round.FindMech<IBoostTileMech>(MechId::JET));
    // A mech that is not in the registry is no error: its accessor just gives null, so callers
    // have to check.
    EXPECT_EQ(api.ColorBombMech(), nullptr);
    EXPECT_EQ(api.PortalMech(), nullptr);
    EXPECT_TRUE(api.HasWeakSenseMechs());
    // The API hears of the timeline running empty as its listener, and has to take itself off
    // again on Clear.
    EXPECT_EQ(round.TimeLine().listener, &api);

    // The API object is still used after this, so a pointer it kept would go on handing out mechs
    // of the cleared round.
    round.Clear();
    EXPECT_EQ(api.GravityMech(), nullptr);
    EXPECT_EQ(api.InputMech(), nullptr);
    EXPECT_EQ(api.LineMech(), nullptr);
    EXPECT_FALSE(api.HasWeakSenseMechs());
    EXPECT_EQ(round.TimeLine().listener, nullptr);
}

TEST(MechApiHooks, AssistFlagsAreClearedByLoadAndClear)
{
    KitWorld world({});
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    api.OnAssistActionUsed();
    api.OnFreeAssistActionUsed();
    EXPECT_TRUE(api.AssistActionWasUsed());
    EXPECT_TRUE(api.FreeAssistActionWasUsed());
    // The two flags are set by separate calls, but Clear resets both, so a later load of the same
    // round doesn't start with help counted as used.
    round.Clear();
    EXPECT_FALSE(api.AssistActionWasUsed());
    EXPECT_FALSE(api.FreeAssistActionWasUsed());
    // The round can be loaded again after Clear, and 0 is the OK code. The API reference taken
    // earlier is still the one in use.
    ASSERT_EQ(round.Load(world.level), 0);
    EXPECT_FALSE(api.HasWeakSenseMechs());
}

// Each control call goes to a different mech: exit to finish, a forced win to goal, a forced loss
// to turn. The listener comes first for exit and win, and the journal shows no listener entry for
// the loss.
TEST(MechApiHooks, RoundControlTellsTheListenerFirstThenTheRuleMech)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitGoals>(MechId::GOAL, "goal", &journal),
        MakeMechSpec<KitTurns>(MechId::TURN, "turn", &journal),
        MakeMechSpec<KitFinish>(MechId::FINISH, "finish", &journal),
    });
    LevelRound& round = world.AddRound();
    MechApi& api = ApiOf(round);
    // Without a listener the rule mechs are still called.
    api.ExitRound();
    EXPECT_EQ(journal, (Journal{"finish.manualExit"}));
    KitRoundListener listener(journal);
    Engine::EventSubscription roundListening = round.listeners.Subscribe(listener);
    journal.clear();
    api.ExitRound();
    api.ForceWinForDebug();
    api.ForceLoseForDebug();
    EXPECT_EQ(journal, (Journal{"listener.exit", "finish.manualExit", "listener.forcedWin", "goal.forceComplete",
                                "turn.spendAll"}));
}

// Two rounds of one world must keep their tile ids, queued actions, cell locks and stability
// apart. A static or shared field in the API would show up as a count that moves in the wrong
// round.
TEST(MechApiHooks, TwoRoundsSideBySideShareNothing)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitStabilizable>(100, "swapper", &journal),
        MakeMechSpec<KitStabilizationReactor>(101, "reactor", &journal, 0),
    });
    LevelRound& first = world.AddRound();
    LevelRound& second = world.AddRound();
    MechApi& firstApi = ApiOf(first);
    MechApi& secondApi = ApiOf(second);

    // Tile ids count from 1 in each round: after ids 1 and 2 in the first, the second still begins
    // with 1.
    EXPECT_EQ(NewTile(firstApi, 1).Id(), 1);
    EXPECT_EQ(NewTile(firstApi, 2).Id(), 2);
    EXPECT_EQ(NewTile(secondApi, 1).Id(), 1);

    int firstRuns = 0;
    int secondRuns = 0;
    firstApi.SheduleUntilStabilisedAction([&] { ++firstRuns; });
    secondApi.SheduleUntilStabilisedAction([&] { ++secondRuns; });
    // The second round is now held by its swapper and, further down, also by an action of 10. The
    // swapper comes to rest first, so the queued action waits until Update(10) empties the
    // timeline.
    MechOf<KitStabilizable>(second, 100).SetStable(false);
    firstApi.AddCellLock(CellOf(first, 0, 0));
    // The second round's motion and stabilisation leave the first untouched.
    secondApi.ScheduleAction(10, [] {});
    MechOf<KitStabilizable>(second, 100).SetStable(true);
    second.Update(10);
    EXPECT_EQ(firstRuns, 0);
    EXPECT_EQ(secondRuns, 1);
    EXPECT_TRUE(firstApi.AreAllMechIsStable());
    EXPECT_EQ(CellOf(second, 0, 0).tileFixLockCount, 0);
    EXPECT_EQ(CellOf(first, 0, 0).tileFixLockCount, 1);
    // The first round's action has been waiting all along and runs at its own round's rest. The
    // second counter stays at 1, as a queued action runs once and is then gone.
    MechOf<KitStabilizable>(first, 100).SetStable(false);
    MechOf<KitStabilizable>(first, 100).SetStable(true);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 1);
}

} // namespace

} // namespace MechApiHooksTests
