#include "GravityTestKit.h"

#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace GravityMoveTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::GravityKit;
using Norvellan::Match3Core::GridPoint;
using Norvellan::Match3Core::M3Exception;
using Norvellan::Match3Core::M3Math;
using Norvellan::Match3Core::M3Randomizer;
using Lines = std::vector<std::string>;

TEST(GravityMoveKinematicsTest, DefaultsInSinglePrecision)
{
    const GravityMoveKinematics kinematics;
    EXPECT_EQ(kinematics.MaxVel(), 0.012f);
    EXPECT_EQ(kinematics.Acc(), 0.0001f);
    EXPECT_EQ(kinematics.AccPhaseTime(), 0.012f / 0.0001f);
    EXPECT_FLOAT_EQ(kinematics.AccPhaseTime(), 120.000008f);
    EXPECT_EQ(kinematics.AccDiv2(), 0.0001f * 0.5f);
    EXPECT_FLOAT_EQ(kinematics.AccPhaseDist(), 0.72000009f);
}

TEST(GravityMoveKinematicsTest, StepTimesRoundUpToTheSpecifiedMilliseconds)
{
    const GravityMoveKinematics kinematics;
    struct Case {
        float dist;
        int ms;
    };
    const Case cases[] = {{0.5f, 100}, {1.0f, 144}, {M3Math::SQRT_2, 178}, {1.5f, 185}, {2.0f, 227},
                          {1.0f + M3Math::SQRT_2, 262}, {2.5f, 269}, {3.0f, 310}};
    for (const Case& c : cases)
        EXPECT_EQ(M3Math::Ceil(kinematics.CalcPassedTimeByPassedDist(c.dist)), c.ms) << c.dist;
    // A prolonged cell adds 83 ms: the steps are measured from the fall's start.
    EXPECT_EQ(M3Math::Ceil(kinematics.CalcPassedTimeByPassedDist(2.0f) - 144.0f), 83);
    EXPECT_EQ(M3Math::Ceil(kinematics.CalcPassedTimeByPassedDist(3.0f) - 227.0f), 83);
    // Distance and time are inverse across both phases.
    EXPECT_EQ(kinematics.CalcPassedDistByPassedTime(100.0f), 0.5f);
    EXPECT_NEAR(kinematics.CalcPassedDistByPassedTime(kinematics.CalcPassedTimeByPassedDist(2.0f)), 2.0f, 1e-5f);
}

TEST(GravityMoveProcessStaticsTest, PoolKeepsEveryProcessPastItsFirstSizeAndRefusesASecondRelease)
{
    GravityMoveProcessStatics statics;
    constexpr int taken = GravityMoveProcessStatics::POOL_SIZE + 3;
    std::vector<GravityMoveProcess*> processes;
    for (int i = 0; i < taken; ++i)
        processes.push_back(&statics.GetInstance());
    EXPECT_EQ(statics.PooledProcessCount(), 0);
    // Released back past the list's first size: none may be lost.
    for (GravityMoveProcess* process : processes)
        statics.ReleaseInstance(*process);
    EXPECT_EQ(statics.PooledProcessCount(), taken);
    EXPECT_THROW(processes.back()->Release(), M3Exception);
    // Last released, first taken again; nothing new is made.
    for (int i = taken - 1; i >= 0; --i)
        EXPECT_EQ(&statics.GetInstance(), processes[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(statics.PooledProcessCount(), 0);
}

TEST(GravityMoveKinematicsTest, OnlyUsableValuesAreAccepted)
{
    GravityMoveKinematics kinematics;
    kinematics.SetupStaticVars(0.0f, 5.0f);
    EXPECT_EQ(kinematics.Acc(), 0.0001f);
    kinematics.SetupStaticVars(0.02f, 0.0002f);
    EXPECT_EQ(kinematics.MaxVel(), 0.02f);
    EXPECT_EQ(kinematics.Acc(), 0.0002f);
    EXPECT_THROW(kinematics.SetupStaticVars(0.02f, 0.0f), M3Exception);
    EXPECT_THROW(kinematics.SetupStaticVars(-0.01f, 0.0001f), M3Exception);
}

class GravityFallTest : public ::testing::Test {
protected:
    void Make(std::vector<std::string> picture, int seed = 1)
    {
        game.reset();
        Scenario scenario;
        scenario.picture = std::move(picture);
        game = std::make_unique<GravityRound>(std::move(scenario), seed);
        ASSERT_EQ(game->Load(), 0);
    }

    std::unique_ptr<GravityRound> game;
};

TEST_F(GravityFallTest, StraightFallKeepsAcceleratingThroughEveryCell)
{
    Make({"1", ".", ".", "."});
    Tile* tile = game->Gravity().moveProcesses().front()->tile;
    game->RunTo(309);
    EXPECT_EQ(game->TileAt(3, 0), nullptr);
    EXPECT_FALSE(game->Gravity().IsStable());
    game->RunTo(310);
    EXPECT_EQ(game->TileAt(3, 0), tile);
    EXPECT_EQ(tile->Pos(), GridPoint(3.0f, 0.0f));
    EXPECT_EQ(game->listener->lines,
              (Lines{"0 start (0,0)>(1,0)", "144 prolong (1,0)>(2,0)", "227 prolong (2,0)>(3,0)", "310 finish (2,0)>(3,0)"}));
    // The landing's own follow-up checks run 1 ms later.
    game->RunTo(311);
    EXPECT_TRUE(game->Gravity().IsStable());
    EXPECT_TRUE(game->Api().AreAllMechIsStable());
}

TEST_F(GravityFallTest, OneCellLandsAt144AndAHalfCellAt100)
{
    Make({"1", "."});
    GravityMoveProcess& process = *game->Gravity().moveProcesses().front();
    EXPECT_EQ(process.GetExpectedTilePosition(0.0f), GridPoint(0.0f, 0.0f));
    EXPECT_EQ(process.GetExpectedTilePosition(100.0f), GridPoint(0.5f, 0.0f));
    game->RunTo(143);
    EXPECT_EQ(game->Picture(), (Lines{".", "."}));
    game->RunTo(144);
    EXPECT_EQ(game->Picture(), (Lines{".", "1"}));
}

// A generated tile whose fall began 100 ms ago has fallen half a cell: it
// enters at its speed and reaches the cell at 185 ms of its fall.
TEST_F(GravityFallTest, TileFromOutsideKeepsAFallThatBeganEarlier)
{
    Make({".", "#"});
    game->RunTo(300);
    Tile& tile = game->PlainTiles().CreateTile(2);
    tile.Move(GridCell(-1, 0));
    game->Api().AddTileOnBoard(tile);
    game->Gravity().StartOuterMoveProcess(tile, game->Cell(0, 0), 200);
    const GravityMoveProcess& process = *game->Gravity().moveProcesses().front();
    EXPECT_EQ(process.TargetDist, 1.5f);
    EXPECT_EQ(process.GetExpectedTilePosition(300.0f), GridPoint(-1.0f, 0.0f));
    EXPECT_TRUE(game->Gravity().BlocksNearbyPosActionTemporary(tile, game->Cell(0, 0), game->Cell(0, 0)));
    EXPECT_FALSE(game->Gravity().AllowsFixTilesInCell(game->Cell(0, 0)));
    game->RunTo(384);
    EXPECT_EQ(game->TileAt(0, 0), nullptr);
    game->RunTo(385);
    EXPECT_EQ(game->TileAt(0, 0), &tile);
    EXPECT_TRUE(game->Gravity().AllowsFixTilesInCell(game->Cell(0, 0)));
}

// A generator without a direction drops its tile into its own cell: the fall
// has no length, and the tile stands in the cell all through it, as the view
// draws it and as the hits that look for falling tiles read it.
TEST_F(GravityFallTest, TileDroppedIntoItsOwnCellStandsThereUntilItLands)
{
    Make({".", "#"});
    game->RunTo(300);
    Tile& tile = game->PlainTiles().CreateTile(2);
    tile.Move(GridCell(0, 0));
    game->Api().AddTileOnBoard(tile);
    game->Gravity().StartOuterMoveProcess(tile, game->Cell(0, 0), 300);
    const GravityMoveProcess& process = *game->Gravity().moveProcesses().front();
    for (const float time : {300.0f, 300.5f})
        EXPECT_EQ(process.GetExpectedTilePosition(time), GridPoint(0.0f, 0.0f)) << time;
    game->Api().RefreshTilePos(tile);
    EXPECT_EQ(tile.Pos(), GridPoint(0.0f, 0.0f));
    game->RunTo(301);
    EXPECT_EQ(game->TileAt(0, 0), &tile);
    EXPECT_EQ(tile.Pos(), GridPoint(0.0f, 0.0f));
}

TEST_F(GravityFallTest, ColumnStartsTenMillisecondsApart)
{
    Make({"1", "2", "3", "."});
    game->RunTo(400);
    EXPECT_EQ(game->listener->lines, (Lines{"0 start (2,0)>(3,0)", "10 start (1,0)>(2,0)", "20 start (0,0)>(1,0)",
                                            "144 finish (2,0)>(3,0)", "154 finish (1,0)>(2,0)", "164 finish (0,0)>(1,0)"}));
    EXPECT_EQ(game->Picture(), (Lines{".", "1", "2", "3"}));
}

TEST_F(GravityFallTest, TileSlidesDiagonallyPastAMissingStraightWayIn178)
{
    Make({"..1", "..#"});
    game->RunTo(400);
    EXPECT_EQ(game->listener->lines, (Lines{"0 start (0,2)>(1,1)", "178 finish (0,2)>(1,1)"}));
    EXPECT_EQ(game->Picture(), (Lines{"...", ".1#"}));
}

// Above a stuck tile with both diagonal cells free, one GetBool(0.5) picks the
// side: true takes the first diagonal destination (down-right).
TEST_F(GravityFallTest, SlideAroundAStopperDrawsOneBoolPerChoice)
{
    bool sawRight = false;
    bool sawLeft = false;
    for (const int seed : {1, 7, 64000, 100000, 127000}) {
        Make({".1.", ".2.", "###"}, seed);
        EXPECT_TRUE(game->Grav(1, 1).isStopper);
        M3Randomizer expected;
        expected.SetSeed(seed);
        const bool goesRight = expected.GetBool(0.5f);
        (goesRight ? sawRight : sawLeft) = true;
        game->RunTo(400);
        EXPECT_EQ(game->Picture(), goesRight ? (Lines{"...", ".21", "###"}) : (Lines{"...", "12.", "###"})) << seed;
    }
    EXPECT_TRUE(sawRight);
    EXPECT_TRUE(sawLeft);
}

// A tile whose straight way is blocked by a moving tile waits; once the tile
// below has come to rest at the bottom (a stopper), the falling tile carries
// on diagonally past it without landing: 10 + 3.4142 cells = 355 ms.
TEST_F(GravityFallTest, TileWaitsBehindAMovingTileThenSlidesPastTheStopper)
{
    Make({"1..", "2..", "...", "..."});
    game->RunTo(1000);
    EXPECT_EQ(game->listener->lines, (Lines{"0 start (1,0)>(2,0)", "10 start (0,0)>(1,0)", "144 prolong (2,0)>(3,0)",
                                            "154 prolong (1,0)>(2,0)", "227 finish (2,0)>(3,0)", "237 prolong (2,0)>(3,1)",
                                            "355 finish (2,0)>(3,1)"}));
    EXPECT_EQ(game->Picture(), (Lines{"...", "...", "...", "21."}));
}

TEST(GravityHoldTest, AHeldMoveStartsWhenTheHolderReportsTheCellsAgain)
{
    Scenario scenario;
    scenario.picture = {"1", ".", "."};
    scenario.holdMoves = true;
    GravityRound game(std::move(scenario));
    ASSERT_EQ(game.Load(), 0);
    game.RunTo(100);
    EXPECT_EQ(game.Picture(), (Lines{"1", ".", "."}));
    EXPECT_FALSE(game.Blocker().asked.empty());
    EXPECT_EQ(game.Blocker().asked.front(), "(0,0)>(1,0)");
    EXPECT_TRUE(game.Api().AreAllMechIsStable());

    game.Blocker().holdMoves = false;
    game.Blocker().asked.clear();
    game.Api().OnGravityMovingFromCellAffected(game.Cell(0, 0));
    EXPECT_EQ(game.listener->lines, (Lines{"100 start (0,0)>(1,0)"}));
    game.RunTo(400);
    // The prolongation was asked too.
    EXPECT_EQ(game.Blocker().asked.back(), "(1,0)>(2,0)");
    EXPECT_EQ(game.Picture(), (Lines{".", ".", "1"}));
}

// Another mech's refusal to let a tile rest in a cell keeps a fall out of it,
// for a start and for a prolongation alike; once lifted and reported, the
// tile goes on.
TEST(GravityHoldTest, NoFallEntersACellAnotherMechRefusesTiles)
{
    struct Case {
        GridCell refused;
        Lines heldPicture;
    };
    const Case cases[] = {{GridCell(1, 0), Lines{"1", ".", "."}}, {GridCell(2, 0), Lines{".", "1", "."}}};
    for (const Case& c : cases) {
        Scenario scenario;
        scenario.picture = {"1", ".", "."};
        scenario.refusedFixCells = {c.refused};
        GravityRound game(std::move(scenario));
        ASSERT_EQ(game.Load(), 0);
        game.RunTo(400);
        EXPECT_EQ(game.Picture(), c.heldPicture) << c.refused.ToString();
        EXPECT_TRUE(game.Gravity().moveProcesses().empty());

        game.Blocker().refusedFixCells.clear();
        game.Api().OnGravityMovingToCellAffected(game.Cell(c.refused.row, c.refused.col));
        game.RunTo(800);
        EXPECT_EQ(game.Picture(), (Lines{".", ".", "1"})) << c.refused.ToString();
    }
}

TEST_F(GravityFallTest, KillLockDrawsOnceAndHoldsTheCell)
{
    Make({"1", "2", "#"}, 7);
    M3Randomizer expected;
    expected.SetSeed(7);
    const int lockTime = expected.GetInt(GravityMech::KILL_LOCK_MIN, GravityMech::KILL_LOCK_MAX);
    ASSERT_GE(lockTime, 50);
    ASSERT_LE(lockTime, 65);
    BoardCell& cell = game->Cell(1, 0);
    game->Gravity().OnBeforeTileKill(*cell.fixedTile, true);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    EXPECT_EQ(cell.tileMovingLockCount, 1);
    EXPECT_EQ(game->Api().Random().GetValue(), expected.GetValue());
    game->RunTo(lockTime - 1);
    EXPECT_EQ(cell.tileMovingLockCount, 1);
    game->RunTo(lockTime);
    EXPECT_EQ(cell.tileMovingLockCount, 0);
}

// A tile taken from a cell of a settled heap clears every stopper that the
// cell's feeders lead to through stoppers, straight and diagonal, and no other.
TEST_F(GravityFallTest, AFreedCellClearsTheStoppersItsFeedersLeadToAndNoOther)
{
    Make({"1234", "2341", "3412", "#..#"});
    game->RunTo(1000);
    ASSERT_TRUE(game->Gravity().IsStable());
    ASSERT_NE(game->TileAt(3, 1), nullptr);
    std::set<const GravityCell*> fed;
    std::vector<GravityCell*> toVisit{&game->Grav(3, 1)};
    while (!toVisit.empty()) {
        GravityCell* cell = toVisit.back();
        toVisit.pop_back();
        if (!cell || !cell->isStopper || !fed.insert(cell).second)
            continue;
        toVisit.push_back(cell->PrimarySourceCell());
        for (GravityCell* source : cell->SecondarySourceCells())
            toVisit.push_back(source);
    }
    // Beyond the column: the walk went up a diagonal feeder too.
    ASSERT_TRUE(std::any_of(fed.begin(), fed.end(), [](const GravityCell* cell) { return cell->boardCell->Pos().col != 1; }));
    std::vector<bool> wasStopper;
    for (const BoardCell* cell : game->Api().EnabledBoardCells())
        wasStopper.push_back(cell->gravityCell->isStopper);

    game->Api().KillTile(*game->TileAt(3, 1), true);
    const auto& cells = game->Api().EnabledBoardCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cells[i]->gravityCell->isStopper, wasStopper[i] && !fed.contains(cells[i]->gravityCell))
            << cells[i]->ToString();
}

TEST_F(GravityFallTest, KillingAFallingTileEndsItsMoveAndRefillsItsTarget)
{
    Make({"1", "2", "."});
    game->RunTo(50);
    Tile* falling = game->Gravity().moveProcesses().front()->tile;
    EXPECT_TRUE(game->Gravity().BlocksNearbyPosActionTemporary(*falling, game->Cell(1, 0), game->Cell(2, 0)));
    game->Api().KillTile(*falling, true);
    EXPECT_EQ(game->listener->lines.back(), "50 finish (1,0)>(2,0)");
    EXPECT_FALSE(game->Grav(2, 0).isDestForMoveProcess);
    game->RunTo(1000);
    EXPECT_EQ(game->Picture(), (Lines{".", ".", "1"}));
    EXPECT_TRUE(game->Api().AreAllMechIsStable());
}

TEST_F(GravityFallTest, ExchangedFallingTileKeepsFalling)
{
    Make({"1", "."});
    Tile& src = *game->Gravity().moveProcesses().front()->tile;
    Tile& dest = game->PlainTiles().CreateTile(4);
    game->Api().ExchangeOnBoardTile(src, dest);
    EXPECT_EQ(game->listener->lines.back(), "0 exchange (0,0)>(1,0)");
    EXPECT_EQ(game->Gravity().FindCellIntoWhichTileIsMoving(dest), &game->Cell(1, 0));
    EXPECT_EQ(game->Gravity().FindTileWhichIsMovingToCell(game->Cell(1, 0)), &dest);
    game->RunTo(144);
    EXPECT_EQ(game->TileAt(1, 0), &dest);
    src.Release();
}

// A moving tile carries its move, and tiles are pooled: a tile cleared away
// with the round mid-fall must come back from the pool unmarked, or the next
// round would take it for a tile in a move and never let it fall.
TEST_F(GravityFallTest, AReissuedTileCarriesNoMoveOfItsFormerRound)
{
    Make({"1", ".", "."});
    game->RunTo(50);
    Tile* former = game->Gravity().moveProcesses().front()->tile;
    game->round->Clear();
    ASSERT_EQ(game->Load(), 0);
    // The round's start sets it falling again; only the same object shows the mark's reset.
    ASSERT_EQ(game->Gravity().moveProcesses().size(), 1u);
    ASSERT_EQ(game->Gravity().moveProcesses().front()->tile, former);
    EXPECT_EQ(game->Gravity().FindCellIntoWhichTileIsMoving(*former), &game->Cell(1, 0));
    game->RunTo(1000);
    EXPECT_EQ(game->Picture(), (Lines{".", ".", "1"}));
    EXPECT_EQ(game->TileAt(2, 0), former);
}

TEST_F(GravityFallTest, StartsUnstableAndSettlesInOnePassWhenNothingCanMove)
{
    Make({"12", "34"});
    int stable = 0;
    int unstable = 0;
    game->Gravity().HasBecomeStable().Add([&stable] { ++stable; });
    game->Gravity().HasBecomeUnstable().Add([&unstable] { ++unstable; });
    EXPECT_FALSE(game->Gravity().IsStable());
    game->RunTo(1);
    EXPECT_TRUE(game->Gravity().IsStable());
    EXPECT_EQ(stable, 1);
    EXPECT_EQ(unstable, 0);

    // A burst of requests is one pass, 1 ms later.
    for (int col = 0; col < 2; ++col) {
        game->Gravity().ScheduleTrySetStopperStatusToCell(&game->Grav(0, col));
        game->Gravity().ScheduleTryClearStopperStatusFromCell(&game->Grav(1, col));
        game->Gravity().ScheduleTryStartMoveProcessFromCell(&game->Grav(0, col));
    }
    EXPECT_EQ(unstable, 1);
    EXPECT_EQ(game->Api().TimeLine().TaskCount(), 1);
    EXPECT_EQ(game->Api().TimeLine().GetNearestTaskTimeStamp(), 2);
    game->RunTo(2);
    EXPECT_EQ(stable, 2);
    EXPECT_TRUE(game->Api().AreAllMechIsStable());
}

// A flag can stay raised with no pass to come (here on a cell that is not
// enabled, which no pass handles): asking again must still bring a pass.
TEST_F(GravityFallTest, RequestOnAFlagStillRaisedStillSchedulesAPass)
{
    Make({"1#", "23"});
    game->RunTo(1);
    ASSERT_TRUE(game->Gravity().IsStable());
    const std::vector<void (GravityMech::*)(GravityCell*)> requests{
        &GravityMech::ScheduleTrySetStopperStatusToCell,
        &GravityMech::ScheduleTryClearStopperStatusFromCell,
        &GravityMech::ScheduleTryStartMoveProcessFromCell,
    };
    int time = 1;
    for (const auto request : requests) {
        for (int round = 0; round < 2; ++round) {
            (game->Gravity().*request)(&game->Grav(0, 1));
            EXPECT_FALSE(game->Gravity().IsStable()) << round;
            EXPECT_EQ(game->Api().TimeLine().TaskCount(), 1) << round;
            game->RunTo(++time);
            EXPECT_TRUE(game->Gravity().IsStable()) << round;
        }
    }
}

struct MoveStartCase {
    std::vector<std::string> picture;
    std::vector<std::pair<GridCell, GridDir>> generators;
    bool holdMoves = false;
};

// Falls, slides, refills and held moves on hand-made boards, then on random
// ones: disabled cells, refused cells, gaps, tiles and a generator over every
// column of the top row that is not disabled.
std::vector<MoveStartCase> MoveStartCases()
{
    std::vector<MoveStartCase> cases{
        {{".1.", ".2.", "###"}, {}, false},
        {{"123", "4#5", "...", ".6."}, {}, false},
        {{"1..", "2..", "...", "..."}, {}, false},
        {{"12", "x.", ".."}, {}, false},
        {{"...", ".#.", "...", "#.."}, {{GridCell(0, 0), GridDir::DOWN}, {GridCell(0, 1), GridDir::DOWN}, {GridCell(0, 2), GridDir::DOWN}}, false},
        {{"1234", "#..#", "....", "5..6"}, {{GridCell(0, 1), GridDir::DOWN}}, false},
        {{"123", "456", "..."}, {}, true},
    };
    M3Randomizer random;
    random.SetSeed(7);
    const std::string cellKinds = "#x..123456";
    for (int board = 0; board < 60; ++board) {
        MoveStartCase randomCase;
        for (int row = 0; row < 5; ++row) {
            std::string line;
            for (int col = 0; col < 5; ++col)
                line += cellKinds[static_cast<std::size_t>(random.GetInt(static_cast<int>(cellKinds.size())))];
            randomCase.picture.push_back(line);
        }
        for (int col = 0; col < 5; ++col)
            if (randomCase.picture[0][static_cast<std::size_t>(col)] != '#')
                randomCase.generators.emplace_back(GridCell(0, col), GridDir::DOWN);
        randomCase.holdMoves = board % 4 == 3;
        cases.push_back(std::move(randomCase));
    }
    return cases;
}

// Plays every case with two seeds for 1.5 s, a tile killed every 250 ms,
// and calls check(game, caseIndex, seed, time) after every millisecond.
template <class TCheck>
void PlayMoveStartCases(TCheck&& check)
{
    const std::vector<MoveStartCase> cases = MoveStartCases();
    for (std::size_t caseIndex = 0; caseIndex < cases.size(); ++caseIndex) {
        for (const int seed : {1, 64000}) {
            Scenario scenario;
            scenario.picture = cases[caseIndex].picture;
            scenario.generators = cases[caseIndex].generators;
            scenario.generatorScript = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
            scenario.holdMoves = cases[caseIndex].holdMoves;
            GravityRound game(std::move(scenario), seed);
            ASSERT_EQ(game.Load(), 0);
            for (int time = 1; time <= 1500; ++time) {
                game.RunTo(time);
                if (time == 200)
                    game.Blocker().holdMoves = false;
                if (time % 250 == 0 && !game.Api().BoardTiles().empty())
                    game.Api().KillTile(*game.Api().BoardTiles().front(), true);
                check(game, caseIndex, seed, time);
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
}

// The recheck of every fixed tile skips the cells its pre-test rules out: at
// every millisecond of falls, slides, refills, kills and held moves, a cell
// ruled out must neither start a move nor draw when fully tried.
TEST(GravityMoveStartPreTest, RulesOutOnlyCellsWhereTheFullAttemptDoesNothing)
{
    int ruledOut = 0;
    int kept = 0;
    PlayMoveStartCases([&](GravityRound& game, std::size_t caseIndex, int seed, int time) {
        GravityMech& gravity = game.Gravity();
        const std::vector<Tile*> tiles = game.Api().BoardTiles();
        for (Tile* tile : tiles) {
            if (!tile->isOnBoard || !tile->fixedCell)
                continue;
            GravityCell* cell = tile->fixedCell->gravityCell;
            if (GravityMech::MayStartMoveProcessFromCell(cell)) {
                ++kept;
                continue;
            }
            ++ruledOut;
            const auto seedBefore = game.Api().Random().CurrentSeed();
            const std::size_t processesBefore = gravity.moveProcesses().size();
            gravity.TryStartMoveProcessFromCell(cell);
            ASSERT_EQ(game.Api().Random().CurrentSeed(), seedBefore) << caseIndex << " " << seed << " " << time;
            ASSERT_EQ(gravity.moveProcesses().size(), processesBefore) << caseIndex << " " << seed << " " << time;
        }
    });
    EXPECT_GT(ruledOut, 0);
    EXPECT_GT(kept, 0);
}

// A move into a cell that is locked, taken, targeted or disabled is refused
// before any mech is asked: at every millisecond the full attempts into every
// such cell start nothing and draw only the diagonal order, once for two
// diagonal feeders. The seed is put back so the play goes on as it was.
TEST(GravityMoveStartPreTest, ACellThatRefusesEveryMoveOnlyDrawsTheDiagonalOrder)
{
    int refusing = 0;
    int drawing = 0;
    PlayMoveStartCases([&](GravityRound& game, std::size_t caseIndex, int seed, int time) {
        GravityMech& gravity = game.Gravity();
        M3Randomizer& random = game.Api().Random();
        for (BoardCell* boardCell : game.Api().BoardCells()) {
            GravityCell& cell = *boardCell->gravityCell;
            if (!GravityMech::RefusesEveryMoveInto(cell))
                continue;
            ++refusing;
            const auto seedBefore = random.CurrentSeed();
            M3Randomizer expected = random;
            if (cell.SecondarySourceCells().size() >= 2) {
                expected.GetBool(0.5f);
                ++drawing;
            }
            const std::size_t processesBefore = gravity.moveProcesses().size();
            gravity.TryEveryMoveProcessToCell(cell);
            ASSERT_EQ(random.CurrentSeed(), expected.CurrentSeed())
                << caseIndex << " " << seed << " " << time << " " << cell.ToString();
            ASSERT_EQ(gravity.moveProcesses().size(), processesBefore)
                << caseIndex << " " << seed << " " << time << " " << cell.ToString();
            random.SetSeed(seedBefore);
        }
    });
    EXPECT_GT(refusing, 0);
    EXPECT_GT(drawing, 0);
}

// The recheck visits only the marked cells: between any two milliseconds
// every fixed tile that passes the pre-test sits in a marked cell, and the
// marks are dropped again once a cell fails it.
TEST(GravityMoveStartCandidates, EveryCellThatMayStartIsMarked)
{
    int passing = 0;
    int unmarked = 0;
    PlayMoveStartCases([&](GravityRound& game, std::size_t caseIndex, int seed, int time) {
        for (BoardCell* boardCell : game.Api().BoardCells()) {
            GravityCell* cell = boardCell->gravityCell;
            const bool marked = game.Gravity().IsMoveStartCandidate(*cell);
            unmarked += marked ? 0 : 1;
            if (!boardCell->fixedTile || !GravityMech::MayStartMoveProcessFromCell(cell))
                continue;
            ++passing;
            ASSERT_TRUE(marked) << caseIndex << " " << seed << " " << time << " " << cell->ToString();
        }
    });
    EXPECT_GT(passing, 0);
    EXPECT_GT(unmarked, 0);
}

} // namespace

} // namespace GravityMoveTests
