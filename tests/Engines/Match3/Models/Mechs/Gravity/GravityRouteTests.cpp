#include "GravityTestKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMechState.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechDebugListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/OutDirApi.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace GravityRouteTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::GravityKit;
using Norvellan::Match3::Testing::JsonBlock;
using Norvellan::Match3Core::M3Exception;
using Lines = std::vector<std::string>;

class GravityRouteTest : public ::testing::Test {
protected:
    GravityRound& Make(Scenario scenario)
    {
        game.reset();
        game = std::make_unique<GravityRound>(std::move(scenario));
        EXPECT_EQ(game->Load(), 0);
        return *game;
    }
    GravityRound& Make(std::vector<std::string> picture)
    {
        Scenario scenario;
        scenario.picture = std::move(picture);
        return Make(std::move(scenario));
    }
    // Loading the round fails with the laying's fault for a loop.
    void ExpectLoadStoppedAsInfiniteRecursion()
    {
        try {
            game->Load();
            ADD_FAILURE() << "loaded";
        } catch (const M3Exception& fault) {
            EXPECT_EQ(fault.Message(), "Infinite route recursion!");
            EXPECT_EQ(fault.SenderTitle(), "RouteManager");
        }
    }

    // Thrown by a link change far past the propagation's bound: without the
    // bound the walk would not end.
    struct Unbounded {};
    std::function<void(MechApi&)> GiveUpAfterManyLinkChanges()
    {
        linkChanges = 0;
        return [this](MechApi& api) {
            api.RoundShared<RouteLinkRegistry>().RouteLinkChanged.Add([this] {
                if (++linkChanges == 20 * RouteManager::MAX_PROPAGATION_DEPTH)
                    throw Unbounded{};
            });
        };
    }

    // Before the round, which counts into it until it is gone.
    int linkChanges = 0;
    std::unique_ptr<GravityRound> game;
};

TEST_F(GravityRouteTest, GeneratorColumnGetsStrongLinksAndFillsFromOutside)
{
    Scenario scenario;
    scenario.picture = {".", ".", ".", "x"};
    scenario.generators = {{GridCell(0, 0), GridDir::DOWN}};
    scenario.generatorScript = {1, 2, 3};
    GravityRound& round = Make(std::move(scenario));
    // Strong down to the first cell whose route is refused.
    EXPECT_EQ(round.LinkTexts(), (Lines{"(0,0) >> (1,0) - Primary - Strong", "(1,0) >> (2,0) - Primary - Strong"}));
    EXPECT_TRUE(round.Grav(0, 0).hasGenerator);
    EXPECT_EQ(round.Grav(0, 0).generatorDir, GridDir::DOWN);

    round.RunTo(2000);
    // The first tile enters from above at 10 and falls three cells: 10 + 310.
    EXPECT_EQ(round.listener->lines.front(), "10 start out>(0,0)");
    EXPECT_NE(std::find(round.listener->lines.begin(), round.listener->lines.end(), "320 finish (1,0)>(2,0)"),
              round.listener->lines.end());
    EXPECT_EQ(round.Picture(), (Lines{"3", "2", "1", "."}));
    EXPECT_EQ(round.Generator().generatedCount, 3);
    EXPECT_TRUE(round.Api().AreAllMechIsStable());
}

TEST_F(GravityRouteTest, TilesWithoutAGeneratorMakeWeakLinksThatGoWhenTheyLeave)
{
    GravityRound& round = Make({"1", ".", ".", "."});
    EXPECT_EQ(round.Grav(3, 0).PrimarySource->LinkStrength, RouteLink::Strength::Weak);
    round.RunTo(1000);
    EXPECT_EQ(round.Picture(), (Lines{".", ".", ".", "1"}));
    EXPECT_TRUE(round.LinkTexts().empty());
}

TEST_F(GravityRouteTest, BlockedStraightFeedGivesWayToDiagonalsUntilItOpens)
{
    GravityRound& round = Make({"111", "1x1", "111"});
    EXPECT_EQ(round.Grav(2, 1).PrimarySource, nullptr);
    EXPECT_EQ(round.Grav(2, 1).SecondarySourceCells(), (std::vector<GravityCell*>{&round.Grav(1, 0), &round.Grav(1, 2)}));
    round.RunTo(100);
    EXPECT_EQ(round.Picture(), (Lines{"111", "1.1", "111"}));

    // Once a straight feed exists, the diagonal ones go; the tile above falls at once.
    round.Blocker().Unblock(round.Cell(1, 1));
    EXPECT_EQ(round.Grav(2, 1).PrimarySourceCell(), &round.Grav(1, 1));
    EXPECT_TRUE(round.Grav(2, 1).SecondarySources().empty());
    EXPECT_EQ(round.listener->lines, (Lines{"100 start (0,1)>(1,1)"}));
    round.RunTo(1000);
    EXPECT_EQ(round.Picture(), (Lines{"1.1", "111", "111"}));
}

TEST_F(GravityRouteTest, FacingPlansBothBecomeZero)
{
    GravityRound& round = Make({"....", "...."});
    OutDirApi& outDirs = round.Gravity().OutDirApi();
    outDirs.ChangeOutDirForCell(round.Cell(0, 0), GridDir::RIGHT);
    outDirs.ChangeOutDirForCell(round.Cell(0, 1), GridDir::LEFT);
    outDirs.ChangeOutDirForCell(round.Cell(0, 2), GridDir::RIGHT);
    outDirs.ChangeOutDirForCell(round.Cell(1, 3), GridDir::UP);
    EXPECT_FALSE(outDirs.IsStable());
    outDirs.CommitChangedOutDirs();
    EXPECT_TRUE(outDirs.IsStable());
    EXPECT_EQ(round.Grav(0, 0).outDir, GridDir::ZERO);
    EXPECT_EQ(round.Grav(0, 1).outDir, GridDir::ZERO);
    EXPECT_EQ(round.Grav(0, 2).outDir, GridDir::RIGHT);
    // A plan facing a cell's current direction cancels both as well.
    EXPECT_EQ(round.Grav(1, 3).outDir, GridDir::ZERO);
    EXPECT_EQ(round.Grav(0, 3).outDir, GridDir::ZERO);
    EXPECT_EQ(round.Grav(1, 2).outDir, GridDir::DOWN);
}

TEST_F(GravityRouteTest, PlanningTheCurrentDirectionDropsThePlanAndFreedSlotsAreReusedLastFirst)
{
    GravityRound& round = Make({"...", "..."});
    OutDirApi& outDirs = round.Gravity().OutDirApi();
    outDirs.ChangeOutDirForCell(round.Cell(0, 0), GridDir::RIGHT);
    outDirs.ChangeOutDirForCell(round.Cell(0, 1), GridDir::RIGHT);
    outDirs.ChangeOutDirForCell(round.Cell(0, 0), GridDir::DOWN);
    outDirs.ChangeOutDirForCell(round.Cell(0, 1), GridDir::DOWN);
    EXPECT_TRUE(outDirs.IsStable());
    EXPECT_EQ(outDirs.GetPlannedOutDirForCell(round.Grav(0, 0)), GridDir::DOWN);
    // Even after every plan went, a new plan takes the most recently freed slot.
    outDirs.ChangeOutDirForCell(round.Cell(1, 0), GridDir::UP);
    outDirs.ChangeOutDirForCell(round.Cell(1, 1), GridDir::UP);
    outDirs.ChangeOutDirForCell(round.Cell(1, 2), GridDir::UP);
    EXPECT_EQ(outDirs.PlannedCells(), (std::vector<GravityCell*>{&round.Grav(1, 1), &round.Grav(1, 0), &round.Grav(1, 2)}));
    EXPECT_THROW(outDirs.ChangeOutDirForCell(round.Grav(1, 0), GridDir::LEFT), std::invalid_argument);
    EXPECT_THROW(
        {
            outDirs.ChangeOutDirForCell(round.Cell(0, 2), GridDir::DOWN_LEFT);
            outDirs.FixInvalidPlannedOutDirs();
        },
        M3Exception);
}

TEST_F(GravityRouteTest, CommittedOutDirectionMovesTilesOneMillisecondLater)
{
    GravityRound& round = Make({"1."});
    round.RunTo(5);
    EXPECT_TRUE(round.Api().AreAllMechIsStable());
    round.Gravity().OutDirApi().ChangeOutDirForCell(round.Cell(0, 0), GridDir::RIGHT);
    round.Gravity().OutDirApi().CommitChangedOutDirs();
    EXPECT_EQ(round.LinkTexts(), (Lines{"(0,0) >> (0,1) - Primary - Weak"}));
    round.RunTo(200);
    EXPECT_EQ(round.listener->lines, (Lines{"6 start (0,0)>(0,1)", "150 finish (0,0)>(0,1)"}));
}

TEST_F(GravityRouteTest, SwitchedGeneratorFeedsTheCell)
{
    Scenario scenario;
    scenario.picture = {".", "."};
    scenario.generatorScript = {5, 6};
    GravityRound& round = Make(std::move(scenario));
    round.RunTo(50);
    EXPECT_EQ(round.Picture(), (Lines{".", "."}));
    round.Generator().SetGeneratorActive(GridCell(0, 0), GridDir::DOWN, true);
    EXPECT_TRUE(round.Grav(0, 0).hasGenerator);
    EXPECT_EQ(round.LinkTexts(), (Lines{"(0,0) >> (1,0) - Primary - Strong"}));
    round.RunTo(1000);
    EXPECT_EQ(round.Picture(), (Lines{"6", "5"}));
    round.Generator().SetGeneratorActive(GridCell(0, 0), GridDir::DOWN, false);
    EXPECT_FALSE(round.Grav(0, 0).hasGenerator);
    EXPECT_EQ(round.Grav(1, 0).PrimarySource->LinkStrength, RouteLink::Strength::Weak);
}

TEST_F(GravityRouteTest, PropagationAroundACycleIsStoppedAsInfiniteRecursion)
{
    // A corrupt graph (only a broken saved state could hold it): a cycle of
    // primary links that a source-less tile feeds into.
    Scenario scenario;
    scenario.picture = {"1.", "..", ".."};
    scenario.outDirs = {{GridCell(1, 0), GridDir::RIGHT}, {GridCell(1, 1), GridDir::DOWN},
                        {GridCell(2, 1), GridDir::LEFT}, {GridCell(2, 0), GridDir::UP}};
    scenario.beforeGravityStart = [](MechApi& api) {
        auto& links = api.RoundShared<RouteLinkRegistry>();
        const auto link = [&api, &links](int r1, int c1, int r2, int c2) {
            RouteLinkState state;
            state.priority = RouteLink::Priority::Primary;
            state.strength = RouteLink::Strength::Weak;
            state.sourceCell = api.GetBoardCell(GridCell(r1, c1))->gravityCell;
            state.destCell = api.GetBoardCell(GridCell(r2, c2))->gravityCell;
            links.AddLinkFromState(state);
        };
        link(0, 0, 1, 0);
        link(1, 0, 1, 1);
        link(1, 1, 2, 1);
        link(2, 1, 2, 0);
        link(2, 0, 1, 0);
    };
    game = std::make_unique<GravityRound>(std::move(scenario));
    ExpectLoadStoppedAsInfiniteRecursion();
}

// A cell whose straight way out leads through a portal back into itself: the
// link it makes to itself never shows as its own source, so every step of
// the straight chain makes it again. The load must fail as a loop of the
// recursive laying does, not make links without end.
TEST_F(GravityRouteTest, StraightChainLedBackIntoItsOwnCellIsStoppedAsInfiniteRecursion)
{
    struct Case {
        const char* name;
        std::vector<std::string> picture;
        std::array<int, 4> portal;
    };
    const Case cases[] = {
        // Both gateways on the one cell: its bottom side and its right side.
        {"portal joining a cell to itself", {"1"}, {0, GridDir::DOWN.Id(), 0, GridDir::RIGHT.Id()}},
        // The top cell falls onto the edge of the gateway below it, whose other
        // gateway is that top cell.
        {"gateway edge facing its partner cell", {"1", "."}, {1, GridDir::UP.Id(), 0, GridDir::UP.Id()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scenario scenario;
        scenario.picture = c.picture;
        scenario.portals = {c.portal};
        scenario.beforeGravityStart = GiveUpAfterManyLinkChanges();
        game = std::make_unique<GravityRound>(std::move(scenario));
        try {
            ExpectLoadStoppedAsInfiniteRecursion();
        } catch (const Unbounded&) {
            ADD_FAILURE() << "still laying after " << linkChanges << " link changes";
        }
        game.reset();
    }
}

// The lower cell's way out leads through a portal back into itself; while the
// tile above feeds it, it takes no link to itself. Once that tile is gone the
// cell links to itself again at every step of passing the loss on: the
// repair must end in the propagation's fault, not recurse until the stack
// runs out (the leak check of the sanitized build sees the links it held on
// the way given back).
TEST_F(GravityRouteTest, LossPassedOnIntoACellLedBackIntoItselfIsStoppedAsInfiniteRecursion)
{
    Scenario scenario;
    scenario.picture = {"2", "1"};
    scenario.portals = {{1, GridDir::DOWN.Id(), 1, GridDir::LEFT.Id()}};
    scenario.beforeGravityStart = GiveUpAfterManyLinkChanges();
    GravityRound& round = Make(std::move(scenario));
    ASSERT_EQ(round.LinkTexts(), (Lines{"(0,0) >> (1,0) - Primary - Weak"}));
    try {
        round.Api().KillTile(*round.TileAt(0, 0), true);
        ADD_FAILURE() << "the tile went without a fault";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Infinite route recursion!");
        EXPECT_EQ(fault.SenderTitle(), "RouteManager");
    } catch (const Unbounded&) {
        ADD_FAILURE() << "still passing the loss on after " << linkChanges << " link changes";
    }
}

TEST_F(GravityRouteTest, SavedStateRestoresLinksExactlyAndSilently)
{
    Scenario scenario;
    scenario.picture = {"...", "1x2", "3.4"};
    scenario.generators = {{GridCell(0, 1), GridDir::DOWN}};
    GravityRound& round = Make(std::move(scenario));
    round.RunTo(500);
    ASSERT_TRUE(round.Api().AreAllMechIsStable());
    const Lines links = round.LinkTexts();
    ASSERT_FALSE(links.empty());
    std::vector<RouteLink::MovingType> types;
    for (const RouteLink* link : round.Gravity().ActiveLinks())
        types.push_back(link->LinkType);
    auto state = round.Gravity().CreateState();
    round.Gravity().SaveState(*state);

    round.Blocker().Unblock(round.Cell(1, 1));
    round.RunTo(1500);
    ASSERT_NE(round.LinkTexts(), links);
    ASSERT_TRUE(round.Api().AreAllMechIsStable());

    int changes = 0;
    // Held, so the round's teardown never raises into this test's dead frame.
    const Engine::EventSubscription counting =
        round.Gravity().Links().RouteLinkChanged.Subscribe([&changes] { ++changes; });
    round.Gravity().LoadState(*state);
    EXPECT_EQ(round.LinkTexts(), links);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(round.Gravity().IsStable());
    EXPECT_EQ(round.Api().TimeLine().TaskCount(), 0);
    // Saving again reuses the records.
    round.Gravity().SaveState(*state);
    EXPECT_EQ(dynamic_cast<GravityMechState&>(*state).routeLinks.size(), links.size());
}

// Everything of the route graph the round may observe, in its orders. A pass
// riding on the recheck counts as the task it would take of its own.
std::string RouteGraphText(GravityRound& game)
{
    const int tasks = game.Api().TimeLine().TaskCount() + (game.Gravity().PassRidesOnRecheck() ? 1 : 0);
    std::string text = std::to_string(game.Api().Random().CurrentSeed()) + " tasks " + std::to_string(tasks)
                       + " pooled "
                       + std::to_string(game.Gravity().Links().PooledLinkCount()) + "\n";
    for (const std::string& link : game.LinkTexts())
        text += link + "\n";
    const auto cellText = [](const GravityCell* cell) { return cell ? cell->ToString() : std::string("-"); };
    for (BoardCell* boardCell : game.Api().BoardCells()) {
        const GravityCell& cell = *boardCell->gravityCell;
        text += cell.ToString() + " from " + cellText(cell.PrimarySourceCell()) + " to " + cellText(cell.PrimaryDestCell());
        for (const GravityCell* source : cell.SecondarySourceCells())
            text += " <" + source->ToString();
        for (const GravityCell* dest : cell.SecondaryDestCells())
            text += " >" + dest->ToString();
        text += std::string(" ") + (cell.hasGenerator ? "g" : "-") + (cell.isStopper ? "s" : "-")
                + (cell.isDestForMoveProcess ? "d" : "-")
                + (game.Gravity().IsTrySetStopperStatusScheduled(cell) ? "S" : "-")
                + (game.Gravity().IsTryClearStopperStatusScheduled(cell) ? "C" : "-")
                + (cell.tryStartMoveProcessFromThisScheduled ? "M" : "-") + "\n";
    }
    return text;
}

// A board and what its twin rounds go through besides falls, kills and refills.
struct TwinCase {
    std::vector<std::string> picture;
    std::vector<std::pair<GridCell, GridDir>> generators;
    std::vector<std::pair<GridCell, GridDir>> outDirs;
    std::vector<GridCell> silentlyUnblocked;
    // A holder in the blocker's place: the route tests cannot change, and a
    // cell lifted at 400 ms is not.
    bool withoutRouteBlocks = false;
};

std::vector<std::pair<GridCell, GridDir>> GeneratorsAt(const std::vector<GridCell>& cells)
{
    std::vector<std::pair<GridCell, GridDir>> generators;
    for (const GridCell& cell : cells)
        generators.emplace_back(cell, GridDir::DOWN);
    return generators;
}

struct TwinCourse {
    std::vector<std::string> lines;
    int forcedUpdatesReplayed = 0;
    int passedRenewalCellsLowered = 0;
    int passesRiddenOnRecheck = 0;
};

// One round at a time (the engine is a single instance): a twin's course,
// millisecond by millisecond, with its route manager set up by `configure`.
// Heard or not, the link changes take different ways through the renewal.
TwinCourse PlayTwin(const TwinCase& test, bool heard, const std::function<void(RouteManager&)>& configure)
{
    TwinCourse course;
    int changes = 0;
    Scenario scenario;
    scenario.picture = test.picture;
    scenario.generators = test.generators;
    scenario.outDirs = test.outDirs;
    scenario.withoutRouteBlocks = test.withoutRouteBlocks;
    scenario.generatorScript = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
    scenario.beforeGravityStart = [&configure, heard, &changes](MechApi& api) {
        GravityMech& gravity = *api.FindMech<GravityMech>();
        gravity.countsPassedRenewalCellsLowered = true;
        configure(gravity.GetRouteManagerForHack());
        if (heard)
            gravity.Links().RouteLinkChanged.Add([&changes] { ++changes; });
    };
    GravityRound game(std::move(scenario), 7);
    EXPECT_EQ(game.Load(), 0);
    MechApi& api = game.Api();
    for (int time = 1; time <= 1500; ++time) {
        game.RunTo(time);
        if (time % 250 == 0 && !api.BoardTiles().empty())
            api.KillTile(*api.BoardTiles().front(), true);
        if (time == 300)
            for (const GridCell& pos : test.silentlyUnblocked)
                game.Blocker().UnblockSilently(game.Cell(pos.row, pos.col));
        if (time == 400 && !test.withoutRouteBlocks)
            game.Blocker().Unblock(game.Cell(1, 1));
        if (time == 600 && !test.generators.empty())
            game.Generator().SetGeneratorActive(test.generators.front().first, GridDir::DOWN, false);
        if (time == 800) {
            game.Gravity().OutDirApi().ChangeOutDirForCell(game.Cell(2, 1), GridDir::LEFT);
            game.Gravity().OutDirApi().CommitChangedOutDirs();
        }
        if (time == 1000 && !test.generators.empty())
            game.Generator().SetGeneratorActive(test.generators.front().first, GridDir::DOWN, true);
        course.lines.push_back(std::to_string(time) + " changes " + std::to_string(changes) + "\n" + RouteGraphText(game));
    }
    course.lines.insert(course.lines.end(), game.listener->lines.begin(), game.listener->lines.end());
    course.forcedUpdatesReplayed = game.Gravity().GetRouteManagerForHack().forcedUpdatesReplayed;
    course.passedRenewalCellsLowered = game.Gravity().passedRenewalCellsLowered;
    course.passesRiddenOnRecheck = game.Gravity().passesRiddenOnRecheck;
    return course;
}

void ExpectSameCourses(const TwinCourse& fast, const TwinCourse& reference, const std::string& what)
{
    ASSERT_EQ(fast.lines.size(), reference.lines.size()) << what;
    for (std::size_t i = 0; i < fast.lines.size(); ++i)
        ASSERT_EQ(fast.lines[i], reference.lines[i]) << what;
}

// An update that finds the sources a cell already has keeps its links in
// place, and where nothing its plan reads has changed it takes the plan it
// kept: twin rounds, one of them always breaking and remaking the links,
// must agree in every observable of the graph at every millisecond, and in
// the change events, through falls, slides, kills, refills, switched
// generators, lifted blocks (also ones lifted without telling gravity, which
// only its route tests can find) and turned out-directions.
TEST(RouteRenewalTest, KeepingLinksInPlaceGivesWhatRemakingThemGives)
{
    const std::vector<GridCell> topRow{GridCell(0, 0), GridCell(0, 1), GridCell(0, 2)};
    const std::vector<TwinCase> cases{
        {{".1.", ".2.", "###"}, {}, {}, {}},
        {{"123", "4#5", "...", ".6."}, {}, {}, {}},
        {{"...", ".x.", "...", "#.."}, GeneratorsAt(topRow), {}, {}},
        {{"1234", "#..#", "....", "5..6"}, {{GridCell(0, 1), GridDir::DOWN}}, {}, {}},
        {{"12..", "34..", "....", "...."}, {{GridCell(0, 2), GridDir::DOWN}}, {{GridCell(1, 1), GridDir::RIGHT}, {GridCell(2, 3), GridDir::LEFT}}, {}},
        {{"...", "x.x", "...", "..."}, GeneratorsAt(topRow), {}, {GridCell(1, 0), GridCell(1, 2)}},
        {{"1.2", "x.x", "x..", "..."}, {{GridCell(0, 1), GridDir::DOWN}}, {}, {GridCell(2, 0)}},
    };
    for (std::size_t caseIndex = 0; caseIndex < cases.size(); ++caseIndex) {
        for (const bool heard : {true, false}) {
            const TwinCourse kept = PlayTwin(cases[caseIndex], heard, [](RouteManager&) {});
            const TwinCourse remade =
                PlayTwin(cases[caseIndex], heard, [](RouteManager& routes) { routes.alwaysRemakeSourceLinks = true; });
            ExpectSameCourses(kept, remade, std::to_string(caseIndex) + " heard " + std::to_string(heard));
        }
    }
}

// Where no mech can change a route test, a forced update at a cell (every
// cell a falling tile passes asks one) replays the renewals its last walk
// made while nothing that walk read has changed: twin rounds, one of them
// always walking, must agree at every millisecond through falls along
// columns and down slides, kills, refills, switched generators and turned
// out-directions, and the replay must have stood for walks (not on every
// board: where weak links come and go, no walk is kept long enough), its
// coalesced pass riding on the recheck it queues just before. The
// development build's own check, which walks where a kept update stands and
// faults on a difference, runs over the same boards.
TEST(RouteRenewalTest, AKeptForcedUpdateGivesWhatItsWalkGives)
{
    const std::vector<GridCell> topRow{GridCell(0, 0), GridCell(0, 1), GridCell(0, 2)};
    const std::vector<GridCell> wideTopRow{GridCell(0, 0), GridCell(0, 1), GridCell(0, 2), GridCell(0, 3)};
    std::vector<TwinCase> cases{
        {{"...", "...", "...", "..."}, GeneratorsAt(topRow), {}, {}},
        {{"....", ".#..", "....", "#..#", "...."}, GeneratorsAt(wideTopRow), {}, {}},
        {{"1234", "#..#", "....", "5..6"}, {{GridCell(0, 1), GridDir::DOWN}}, {}, {}},
        {{"12..", "34..", "....", "...."}, {{GridCell(0, 2), GridDir::DOWN}}, {{GridCell(1, 1), GridDir::RIGHT}, {GridCell(2, 3), GridDir::LEFT}}, {}},
        {{"...", "#.#", "...", ".#."}, GeneratorsAt(topRow), {}, {}},
        {{"..", "..", "..", "..", "..", ".."}, {{GridCell(0, 0), GridDir::DOWN}, {GridCell(0, 1), GridDir::DOWN}}, {}, {}},
    };
    for (TwinCase& test : cases)
        test.withoutRouteBlocks = true;
    int replays = 0;
    int ridden = 0;
    for (std::size_t caseIndex = 0; caseIndex < cases.size(); ++caseIndex) {
        const TwinCourse replayed = PlayTwin(cases[caseIndex], false, [](RouteManager& routes) {
            routes.crossCheckKeptForcedUpdates = false;
        });
        const TwinCourse walked =
            PlayTwin(cases[caseIndex], false, [](RouteManager& routes) { routes.alwaysWalkForcedUpdates = true; });
        const TwinCourse checked = PlayTwin(cases[caseIndex], false, [](RouteManager&) {});
        ExpectSameCourses(replayed, walked, std::to_string(caseIndex) + " replayed");
        ExpectSameCourses(checked, walked, std::to_string(caseIndex) + " checked");
        EXPECT_EQ(walked.forcedUpdatesReplayed, 0) << caseIndex;
        // A walk queues the pass in a task of its own: only replays let it ride on the recheck.
        EXPECT_EQ(walked.passesRiddenOnRecheck, 0) << caseIndex;
        replays += replayed.forcedUpdatesReplayed;
        ridden += replayed.passesRiddenOnRecheck;
    }
    EXPECT_GT(replays, 0);
    EXPECT_GT(ridden, 0);
}

// The stopper checks the renewals at a cell a falling tile passes ask for
// find nothing to do, so the coalesced pass lowers their flags without
// visiting their cells: twin rounds, one of them visiting those cells as every
// other request's, must agree at every millisecond (flags included) through
// falls, slides, kills, refills, lifted blocks (also ones lifted without
// telling gravity), switched generators and turned out-directions, heard and
// unheard: checked (the development build visits those cells in order and
// proves each check would change nothing) and, with kept forced updates
// replayed, lowered unvisited.
TEST(RouteRenewalTest, APassedCellsRenewalChecksLoweredUnvisitedGiveWhatVisitingGives)
{
    const std::vector<GridCell> topRow{GridCell(0, 0), GridCell(0, 1), GridCell(0, 2)};
    const std::vector<GridCell> wideTopRow{GridCell(0, 0), GridCell(0, 1), GridCell(0, 2), GridCell(0, 3)};
    std::vector<TwinCase> cases{
        {{"...", "...", "...", "..."}, GeneratorsAt(topRow), {}, {}, true},
        {{"....", ".#..", "....", "#..#", "...."}, GeneratorsAt(wideTopRow), {}, {}, true},
        {{"...", "#.#", "...", ".#."}, GeneratorsAt(topRow), {}, {}, true},
        {{"12..", "34..", "....", "...."}, {{GridCell(0, 2), GridDir::DOWN}}, {{GridCell(1, 1), GridDir::RIGHT}, {GridCell(2, 3), GridDir::LEFT}}, {}},
        {{"...", ".x.", "...", "#.."}, GeneratorsAt(topRow), {}, {}},
        {{"...", "x.x", "...", "..."}, GeneratorsAt(topRow), {}, {GridCell(1, 0), GridCell(1, 2)}},
        {{"1234", "#..#", "....", "5..6"}, {{GridCell(0, 1), GridDir::DOWN}}, {}, {}},
    };
    int lowered = 0;
    for (std::size_t caseIndex = 0; caseIndex < cases.size(); ++caseIndex) {
        for (const bool heard : {true, false}) {
            const std::string what = std::to_string(caseIndex) + " heard " + std::to_string(heard);
            const TwinCourse visited = PlayTwin(cases[caseIndex], heard, [](RouteManager& routes) {
                routes.alwaysVisitPassedRenewals = true;
            });
            const TwinCourse checked = PlayTwin(cases[caseIndex], heard, [](RouteManager&) {});
            const TwinCourse replayed = PlayTwin(cases[caseIndex], heard, [](RouteManager& routes) {
                routes.crossCheckKeptForcedUpdates = false;
                routes.crossCheckPassedRenewals = false;
            });
            ExpectSameCourses(checked, visited, what + " checked");
            ExpectSameCourses(replayed, visited, what + " replayed");
            EXPECT_EQ(visited.passedRenewalCellsLowered, 0) << what;
            // Heard, renewals make their requests one by one, as breaking and remaking would.
            if (heard) {
                EXPECT_EQ(checked.passedRenewalCellsLowered, 0) << what;
            }
            lowered += checked.passedRenewalCellsLowered + replayed.passedRenewalCellsLowered;
        }
    }
    EXPECT_GT(lowered, 0);
}

// Four generator columns over holes that make diagonal feeds, fed colours
// 1 to colorCount in turn.
Scenario HoledColumnsScenario(std::size_t scriptLength, int colorCount)
{
    Scenario scenario;
    scenario.picture = {"....", ".#..", "....", "#..#", "...."};
    scenario.generators = GeneratorsAt({GridCell(0, 0), GridCell(0, 1), GridCell(0, 2), GridCell(0, 3)});
    scenario.generatorScript = std::vector<int>(scriptLength, 0);
    for (std::size_t i = 0; i < scenario.generatorScript.size(); ++i)
        scenario.generatorScript[i] = static_cast<int>(i % static_cast<std::size_t>(colorCount)) + 1;
    return scenario;
}

// Plays a loaded round for duration milliseconds, step by step, killing a
// tile every killEvery of them, into course: the graph at each step, then
// what the listener heard. Clears the round.
void PlayLoadedRound(GravityRound& game, int duration, int step, int killEvery, std::vector<std::string>& course)
{
    const int start = game.round->PassedTime();
    for (int time = step; time <= duration; time += step) {
        game.RunTo(start + time);
        if (time % killEvery == 0 && !game.Api().BoardTiles().empty())
            game.Api().KillTile(*game.Api().BoardTiles()[static_cast<std::size_t>(time) % game.Api().BoardTiles().size()], true);
        course.push_back(std::to_string(time) + "\n" + RouteGraphText(game));
    }
    course.insert(course.end(), game.listener->lines.begin(), game.listener->lines.end());
    game.listener->lines.clear();
    game.round->Clear();
}

// What a series of loads of one round did: its course, and the forced
// updates each load took over.
struct LoadSeries {
    std::vector<std::string> course;
    std::vector<int> carried;
};

// The holed columns loaded into one round once for each of `prepares`, which
// sets that load up, each load played for 700 ms with the route manager set
// up by `configure`.
LoadSeries PlayHoledColumnLoads(const std::function<void(RouteManager&)>& configure,
                                const std::vector<std::function<void(GravityRound&)>>& prepares)
{
    LoadSeries series;
    Scenario scenario = HoledColumnsScenario(400, 6);
    scenario.withoutRouteBlocks = true;
    scenario.beforeGravityStart
        = [&configure](MechApi& api) { configure(api.FindMech<GravityMech>()->GetRouteManagerForHack()); };
    GravityRound game(std::move(scenario), 5);
    for (const auto& prepare : prepares) {
        prepare(game);
        EXPECT_EQ(game.Load(), 0);
        series.carried.push_back(game.Gravity().GetRouteManagerForHack().forcedUpdatesCarried);
        PlayLoadedRound(game, 700, 1, 150, series.course);
    }
    return series;
}

// A load that lays the routes the last load of the same API laid takes over
// the forced updates that load kept while its routes stood as laid; a load
// that lays other routes takes over none. Twin series of loads, one of them
// always walking, must agree at every millisecond of every load, and the
// development build's check walks over the same series.
TEST(RouteRenewalTest, ALoadLayingTheSameRoutesTakesOverTheKeptForcedUpdates)
{
    // The third load turns a bottom cell's way out off the board from the
    // start: the same links, but not the same routes.
    const auto withOutDirs = [](std::vector<std::pair<GridCell, GridDir>> outDirs) {
        return [outDirs](GravityRound& game) { game.scenario.outDirs = outDirs; };
    };
    const std::vector<std::function<void(GravityRound&)>> loads{withOutDirs({}), withOutDirs({}),
                                                                withOutDirs({{GridCell(4, 3), GridDir::RIGHT}}),
                                                                withOutDirs({{GridCell(4, 3), GridDir::RIGHT}})};
    const auto play = [&loads](const std::function<void(RouteManager&)>& configure) {
        return PlayHoledColumnLoads(configure, loads);
    };
    const LoadSeries replayed = play([](RouteManager& routes) { routes.crossCheckKeptForcedUpdates = false; });
    const LoadSeries walked = play([](RouteManager& routes) { routes.alwaysWalkForcedUpdates = true; });
    const LoadSeries checked = play([](RouteManager&) {});
    // The laying made again, whose laid routes are taken as the last load's
    // without describing them, carries what the described ones carry.
    const LoadSeries replayedLaying = play([](RouteManager& routes) {
        routes.crossCheckKeptForcedUpdates = false;
        routes.crossCheckKeptLaying = false;
    });
    ExpectSameCourses({replayed.course, 0}, {walked.course, 0}, "replayed");
    ExpectSameCourses({checked.course, 0}, {walked.course, 0}, "checked");
    ExpectSameCourses({replayedLaying.course, 0}, {walked.course, 0}, "replayed laying");
    EXPECT_EQ(replayedLaying.carried, replayed.carried);
    ASSERT_EQ(replayed.carried.size(), 4u);
    EXPECT_EQ(replayed.carried[0], 0);
    EXPECT_GT(replayed.carried[1], 0);
    EXPECT_EQ(replayed.carried[2], 0);
    EXPECT_GT(replayed.carried[3], 0);
    EXPECT_EQ(walked.carried, (std::vector<int>{0, 0, 0, 0}));
}

// The kept forced updates name the cells they flag by their places among the
// enabled cells, which follow the order in which the level lists them: a load
// of the same board listing its cells in another order lays the same routes
// but takes over none of them. Twin series of loads (the level, then the
// reordered one twice), one of them always walking, must agree at every
// millisecond, and the development build's check walks over the same series.
TEST(RouteRenewalTest, ALoadListingTheCellsInAnotherOrderTakesOverNoKeptForcedUpdate)
{
    const auto listCellsReversed = [](GravityRound& game) {
        std::vector<JsonBlock> blocks = LevelBlocks(game.scenario);
        nlohmann::json board = nlohmann::json::parse(blocks.front().data);
        std::vector<int> cells = board["cells"];
        std::reverse(cells.begin(), cells.end());
        board["cells"] = cells;
        blocks.front().data = board.dump();
        ImportJson(game.level, blocks, 5);
    };
    const auto asBefore = [](GravityRound&) {};
    const std::vector<std::function<void(GravityRound&)>> loads{asBefore, listCellsReversed, asBefore};
    const auto play = [&loads](const std::function<void(RouteManager&)>& configure) {
        return PlayHoledColumnLoads(configure, loads);
    };
    const LoadSeries replayed = play([](RouteManager& routes) {
        routes.crossCheckKeptForcedUpdates = false;
        routes.crossCheckKeptLaying = false;
    });
    const LoadSeries walked = play([](RouteManager& routes) { routes.alwaysWalkForcedUpdates = true; });
    const LoadSeries checked = play([](RouteManager&) {});
    ExpectSameCourses({replayed.course, 0}, {walked.course, 0}, "replayed");
    ExpectSameCourses({checked.course, 0}, {walked.course, 0}, "checked");
    ASSERT_EQ(replayed.carried.size(), 3u);
    EXPECT_EQ(replayed.carried[1], 0);
    EXPECT_GT(replayed.carried[2], 0);
}

// A load whose route laying reads what the last load's read makes that
// load's laying calls again without the walk; one that reads anything else
// (here a way out, or route tests that read a blocker) lays afresh. Twin
// series of loads, one of them always laying afresh, must agree at every
// millisecond of every load.
TEST(RouteLayingTest, ALoadReadingWhatTheLastReadMakesItsLayingAgain)
{
    struct Series {
        std::vector<std::string> course;
        std::vector<bool> replayed;
    };
    const auto play = [](bool replay, bool withBlocks) {
        Series series;
        Scenario scenario = HoledColumnsScenario(300, 5);
        scenario.withoutRouteBlocks = !withBlocks;
        scenario.beforeGravityStart = [replay](MechApi& api) {
            api.FindMech<GravityMech>()->GetRouteManagerForHack().crossCheckKeptLaying = !replay;
        };
        GravityRound game(std::move(scenario), 3);
        const std::vector<std::vector<std::pair<GridCell, GridDir>>> outDirsByLoad{
            {}, {}, {{GridCell(2, 1), GridDir::RIGHT}}, {{GridCell(2, 1), GridDir::RIGHT}}, {}};
        for (const auto& outDirs : outDirsByLoad) {
            game.scenario.outDirs = outDirs;
            EXPECT_EQ(game.Load(), 0);
            series.replayed.push_back(game.Gravity().GetRouteManagerForHack().layingReplayed);
            series.course.push_back("laid\n" + RouteGraphText(game));
            PlayLoadedRound(game, 500, 10, 120, series.course);
        }
        return series;
    };
    const Series replayed = play(true, false);
    const Series laid = play(false, false);
    ExpectSameCourses({replayed.course, 0}, {laid.course, 0}, "replayed");
    EXPECT_EQ(replayed.replayed, (std::vector<bool>{false, true, false, true, false}));
    EXPECT_EQ(laid.replayed, (std::vector<bool>(5, false)));
    // Route tests that read a blocker are never taken as read.
    EXPECT_EQ(play(true, true).replayed, (std::vector<bool>(5, false)));
}

// A round disposed while nobody hears link changes forgets its links at
// once instead of breaking them one by one: twin rounds, one of them heard
// while it is cleared, must leave the pool and the active set alike and play
// the round loaded next in the same API alike, millisecond by millisecond.
TEST(RouteDisposalTest, ForgettingTheLinksOfADisposedRoundLeavesWhatBreakingThemLeaves)
{
    struct Disposal {
        std::vector<std::string> course;
        int changesAtClear = 0;
    };
    const auto play = [](bool heardAtClear) {
        Disposal disposal;
        Scenario scenario;
        scenario.picture = {"1.2.", "#..#", "3...", "..4."};
        scenario.generators = {{GridCell(0, 1), GridDir::DOWN}, {GridCell(0, 3), GridDir::DOWN}};
        scenario.generatorScript = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
        GravityRound game(std::move(scenario), 3);
        EXPECT_EQ(game.Load(), 0);
        game.RunTo(300);
        game.Api().KillTile(*game.Api().BoardTiles().front(), true);
        game.RunTo(700);
        RouteLinkRegistry& links = game.Gravity().Links();
        EXPECT_GT(links.ActiveLinks().Count(), 0);
        const Engine::EventHandle handle =
            heardAtClear ? links.RouteLinkChanged.Add([&disposal] { ++disposal.changesAtClear; }) : 0;
        game.round->Clear();
        if (heardAtClear)
            links.RouteLinkChanged.Remove(handle);
        disposal.course.push_back("active " + std::to_string(links.ActiveLinks().Count()) + " pooled "
                                  + std::to_string(links.PooledLinkCount()));
        EXPECT_EQ(game.Load(), 0);
        const int start = game.round->PassedTime();
        for (int time = 1; time <= 800; ++time) {
            game.RunTo(start + time);
            if (time == 400 && !game.Api().BoardTiles().empty())
                game.Api().KillTile(*game.Api().BoardTiles().back(), true);
            disposal.course.push_back(RouteGraphText(game));
        }
        disposal.course.insert(disposal.course.end(), game.listener->lines.begin(), game.listener->lines.end());
        return disposal;
    };
    const Disposal forgotten = play(false);
    const Disposal broken = play(true);
    EXPECT_GT(broken.changesAtClear, 0);
    EXPECT_EQ(forgotten.changesAtClear, 0);
    ASSERT_EQ(forgotten.course.size(), broken.course.size());
    for (std::size_t i = 0; i < forgotten.course.size(); ++i)
        ASSERT_EQ(forgotten.course[i], broken.course[i]) << i;
}

class CountingDebugListener final : public IGravityMechDebugListener {
public:
    void OnCellStopperStateChanged(BoardCell&, bool) override {}
    void OnRouteResolved() override { ++resolved; }
    int resolved = 0;
};

// The debug listener hears every link change from the routes being laid on,
// and nothing once the round is cleared: a round loaded again in the same
// API tells only its own listener.
TEST(RouteDebugListenerTest, HearsEveryLinkChangeWhileTheRoutesAreLaid)
{
    // Both outlive the round, which tells its listener of the links it breaks when cleared.
    CountingDebugListener first;
    CountingDebugListener second;
    int changesAfterStart = 0;
    Scenario scenario;
    scenario.picture = {"...", "1x2", "3.4"};
    scenario.generators = {{GridCell(0, 1), GridDir::DOWN}};
    scenario.generatorScript = {1, 2, 3, 4};
    GravityRound game(std::move(scenario));
    ASSERT_EQ(game.Load(), 0);
    Engine::EventSubscription gravityDebugListening = game.Gravity().debugListeners.Subscribe(first);
    game.Gravity().Links().RouteLinkChanged.Add([&changesAfterStart] { ++changesAfterStart; });
    game.Blocker().Unblock(game.Cell(1, 1));
    game.RunTo(1000);
    EXPECT_GT(changesAfterStart, 0);
    EXPECT_EQ(first.resolved, changesAfterStart);

    game.round->Clear();
    const int heardBeforeReload = first.resolved;
    ASSERT_EQ(game.Load(), 0);
    gravityDebugListening = game.Gravity().debugListeners.Subscribe(second);
    game.Blocker().Unblock(game.Cell(1, 1));
    game.RunTo(game.round->PassedTime() + 1000);
    EXPECT_EQ(first.resolved, heardBeforeReload);
    EXPECT_GT(second.resolved, 0);
}

// Nobody listening, the change events are skipped: the debug listener alone
// and an event handler alone must each still hear every one of them.
TEST(RouteDebugListenerTest, AListenerAloneHearsWhatAHandlerAloneHears)
{
    const auto heard = [](bool byListener) {
        CountingDebugListener listener;
        int handled = 0;
        Scenario scenario;
        scenario.picture = {"...", "1x2", "3.4", "..."};
        scenario.generators = {{GridCell(0, 0), GridDir::DOWN}, {GridCell(0, 1), GridDir::DOWN}};
        scenario.generatorScript = {1, 2, 3, 4, 5, 6, 1, 2};
        GravityRound game(std::move(scenario));
        EXPECT_EQ(game.Load(), 0);
        Engine::EventSubscription gravityDebugListening;
        if (byListener)
            gravityDebugListening = game.Gravity().debugListeners.Subscribe(listener);
        else
            game.Gravity().Links().RouteLinkChanged.Add([&handled] { ++handled; });
        game.Blocker().Unblock(game.Cell(1, 1));
        game.RunTo(300);
        game.Api().KillTile(*game.Api().BoardTiles().front(), true);
        game.RunTo(1000);
        gravityDebugListening.Reset();
        return byListener ? listener.resolved : handled;
    };
    const int byHandler = heard(false);
    EXPECT_GT(byHandler, 0);
    EXPECT_EQ(heard(true), byHandler);
}

} // namespace

} // namespace GravityRouteTests
