/*
 * Checks how wallpapers load, shield their cells, leave the board and come back from a snapshot.
 * Small helpers write a level as text: a striped board, a wallpaper block, and goals in which an
 * inner goal names its wallpaper as destination. The round built from that text is driven by hits
 * on open tiles; their progress reaches the wallpaper mech, and a listener keeps its reports in
 * order. A bad level ends either in a load code read from the round or in an exception thrown
 * while the round is built, and the tests keep the two apart.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMechListener.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <tuple>
#include <vector>

namespace WallpaperMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;
using ::testing::HasSubstr;

// Top left cell first, then height and width: {3, 0, 3, 2} covers rows 3 to 5 and columns 0 and 1.
struct RectEntry {
    int row, col, rows, cols;
};

// Colour 1 lies at (0,0), (1,3) and (2,1) of the striped board, outside the
// wallpapers below row 2.
constexpr int INNER_COLOR = 1;
constexpr int BOARD_ROWS = 6;
constexpr int BOARD_COLS = 5;

PlainLevel WallpaperBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(BOARD_ROWS, BOARD_COLS);
    return plain;
}

// Goals name a wallpaper by its place in rects, counted from 0, so the order of the list matters.
// The block stores the width as "w" and the height as "h", the other way round from RectEntry.
ElementBlock WallpaperBlock(const PlainLevel& plain, const std::vector<RectEntry>& rects)
{
    nlohmann::json list = nlohmann::json::array();
    for (const RectEntry& r : rects)
        list.push_back({{"p", CellIndex(plain, r.row, r.col)}, {"w", r.cols}, {"h", r.rows}});
    return {"wallpaper", 75, nlohmann::json{{"wallpapers", list}}.dump()};
}

// A colour goal of the simple tiles whose destination is wallpaper idx.
GoalEntry InnerGoal(int idx, int count, int color = INNER_COLOR)
{
    // The last two values are the destination, and loading ties the goal to its wallpaper through
    // them. The colour is the sub id within the simple tiles, not within the wallpapers.
    return {MechId::SIMPLE_TILE, color, count, 0, MechId::WALLPAPER, idx};
}

const GoalEntry WALLPAPER_GOAL{MechId::WALLPAPER, 0, 1};

// Both callbacks write into one list, so a test can check the order of progress and removal as
// well as the values.
class Journal final : public IWallpaperMechListener {
public:
    void OnWallpaperGoalProgressChanged(Wallpaper& wallpaper) override
    {
        // The wallpaper must have its inner goal bound by now. The number is the running count, so
        // the first of two collected tiles gives "progress 0 1".
        entries.push_back("progress " + std::to_string(wallpaper.idx) + " " +
                          std::to_string(wallpaper.InnerGoal->Progress.CurrentCount));
    }
    void OnWallpaperRemovalStarted(Wallpaper& wallpaper) override
    {
        entries.push_back("removal " + std::to_string(wallpaper.idx));
    }
    std::vector<std::string> entries;
};

class WallpaperMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return CellAt(round, {row, col}); }
    // A real hit on a cell that holds a simple tile of the inner colour outside
    // every wallpaper.
    static void HitInnerColorTile(PlainRound& round)
    {
        auto& mech = round.Mech<WallpaperMech>();
        // Searches instead of naming a cell, because tiles fall and new ones arrive once an
        // earlier hit has settled. The return after the first match keeps this to a single hit.
        for (int row = 0; row < BOARD_ROWS; ++row)
            for (int col = 0; col < BOARD_COLS; ++col) {
                BoardCell& cell = Cell(round, row, col);
                // The pointer comes first since a cell may hold no tile, and the colour is read
                // only from tiles of a colour type.
                if (cell.fixedTile && cell.fixedTile->isColorType && cell.fixedTile->ColorId() == INNER_COLOR &&
                    !mech.IsCovered(cell)) {
                    HitCellOnce(round, {row, col}, HitStrength::Strong);
                    return;
                }
            }
        // FAIL leaves this helper alone; the calling test runs on to its next assertion.
        FAIL() << "no tile of the inner colour to hit";
    }

    M3 engine;
};

TEST_F(WallpaperMechTest, LoadsWallpapersWithTheirInnerGoalsAndRefusesBadOnes)
{
    const PlainLevel plain = WallpaperBoard();
    PlainLevel holed = WallpaperBoard();
    // (4,1) is the middle of the 3 x 3 wallpaper placed at (3,0), where a disabled cell is
    // accepted. (3,3) is a corner of the 2 x 2 wallpaper placed there, where it is refused.
    holed.board[4][1] = '#';
    holed.board[3][3] = '#';
    struct Case {
        const char* name;
        const PlainLevel* level;
        std::vector<RectEntry> rects;
        std::vector<GoalEntry> goals;
        int code;
    };
    // The first case lists the goal of wallpaper 1 (colour 2) ahead of that of wallpaper 0 (colour
    // 1). Binding by list order would give the first wallpaper colour 2 and fail the sub id check
    // below.
    const std::vector<Case> cases = {
        {"two wallpapers", &plain, {{3, 0, 3, 2}, {4, 3, 2, 2}}, {WALLPAPER_GOAL, InnerGoal(1, 2, 2), InnerGoal(0, 3)}, 0},
        {"a disabled cell inside", &holed, {{3, 0, 3, 3}}, {WALLPAPER_GOAL, InnerGoal(0, 3)}, 0},
        {"a wallpaper without inner goal", &plain, {{3, 0, 3, 2}, {4, 3, 2, 2}}, {WALLPAPER_GOAL, InnerGoal(1, 2)},
         LevelLoadingResultCode::WALLPAPER_WITHOUT_INNER_GOAL_FOUND},
        {"a disabled cell on the border", &holed, {{3, 3, 2, 2}}, {WALLPAPER_GOAL, InnerGoal(0, 3)},
         LevelLoadingResultCode::DISABLED_CELL_UNDER_WALLPAPER_BOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRound round(ElementLevelText(*c.level, {WallpaperBlock(*c.level, c.rects)}, c.goals));
        ASSERT_EQ(round.LoadCode(), c.code);
        if (c.code != 0)
            continue;
        auto& mech = round.Mech<WallpaperMech>();
        ASSERT_EQ(mech.Wallpapers().size(), c.rects.size());
        const Wallpaper& first = *mech.Wallpapers()[0];
        // In both cases that load, the first wallpaper is three rows high.
        EXPECT_EQ(first.CellRows.size(), 3u);
        ASSERT_NE(first.InnerGoal, nullptr);
        EXPECT_EQ(first.InnerGoal->SubId, INNER_COLOR) << "bound by its destination sub id";
        for (const RectEntry& r : c.rects)
            for (int row = r.row; row < r.row + r.rows; ++row)
                for (int col = r.col; col < r.col + r.cols; ++col) {
                    EXPECT_TRUE(mech.HasWallpaperAtCell(Cell(round, row, col))) << row << "," << col;
                    // One lock for each covered cell, the disabled one at (4,1) included.
                    EXPECT_EQ(Cell(round, row, col).matchingLockCount, 1);
                }
        EXPECT_FALSE(mech.HasWallpaperAtCell(Cell(round, 0, 0)));
    }

    // Inner goals that name no wallpaper, a second goal of one, or a goal of
    // the wallpapers' own.
    const std::vector<std::vector<GoalEntry>> invalid = {
        {WALLPAPER_GOAL, InnerGoal(1, 3)},
        {WALLPAPER_GOAL, InnerGoal(0, 3), InnerGoal(0, 2, 2)},
        {WALLPAPER_GOAL, {MechId::WALLPAPER, 0, 1, 0, MechId::WALLPAPER, 0}},
    };
    // The level has the single wallpaper 0, so a goal aimed at 1 finds nothing. These errors come
    // out of the round's constructor, and ADD_FAILURE is reached only when the level loads after
    // all.
    for (const std::vector<GoalEntry>& goals : invalid) {
        SCOPED_TRACE(goals.size());
        try {
            PlainRound round(ElementLevelText(plain, {WallpaperBlock(plain, {{3, 0, 3, 2}})}, goals));
            ADD_FAILURE() << "loads with code " << round.LoadCode();
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_THAT(fault.what(), HasSubstr("invalid wallpaper inner goal"));
        }
    }

    // The first one starts on row 4 and is 3 high, so it would need row 6 on a board that ends
    // with row 5.
    for (const std::vector<RectEntry>& rects : std::vector<std::vector<RectEntry>>{{{4, 0, 3, 1}}, {{0, 7, 1, 3}}}) {
        try {
            PlainRound round(ElementLevelText(plain, {WallpaperBlock(plain, rects)}, {WALLPAPER_GOAL, InnerGoal(0, 3)}));
            ADD_FAILURE() << "a wallpaper leaving the board loads: " << round.LoadCode();
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
            EXPECT_THAT(fault.what(), HasSubstr("leaves the board"));
        }
    }
    try {
        // The 6 x 5 board has cells 0 to 29, so index 54 gives no start cell. The additional pair
        // of braces makes nlohmann/json build an array holding one object.
        nlohmann::json data = {{"wallpapers", {{{"p", 54}, {"w", 1}, {"h", 1}}}}};
        PlainRound round(ElementLevelText(plain, {{"wallpaper", 75, data.dump()}}, {WALLPAPER_GOAL, InnerGoal(0, 3)}));
        ADD_FAILURE() << "a wallpaper off the board loads";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }
}

TEST_F(WallpaperMechTest, AWallpaperGoesInTheStepItsInnerGoalCompletes)
{
    const PlainLevel plain = WallpaperBoard();
    PlainRound round(ElementLevelText(plain, {WallpaperBlock(plain, {{3, 1, 3, 2}})}, {WALLPAPER_GOAL, InnerGoal(0, 2)}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<WallpaperMech>();
    // Declared before the subscription, so it is destroyed after it even when an ASSERT leaves the
    // test early.
    Journal journal;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(journal);
    Tile* covered = Cell(round, 4, 1).fixedTile;
    ASSERT_NE(covered, nullptr);
    HitCellOnce(round, {4, 1}, HitStrength::Strong);
    EXPECT_EQ(Cell(round, 4, 1).fixedTile, covered) << "a hit on a covered cell is absorbed";
    EXPECT_FALSE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 4, 1)));
    // The wallpaper's own goal has a count of 1; the accurate progress shows the inner goal's
    // numbers in its place, here 2 tiles.
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->TotalCount, 2) << "the inner goal's left count";

    HitCellOnce(round, {0, 0}, HitStrength::Strong);
    EXPECT_EQ(journal.entries, std::vector<std::string>{"progress 0 1"});
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    ASSERT_EQ(mech.Wallpapers().size(), 1u);

    HitCellOnce(round, {1, 3}, HitStrength::Strong);
    // The completing tile yields both entries within one hit, progress first. The wallpaper is off
    // the list before any time passes; only the release of its cells is timed.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"progress 0 1", "progress 0 2", "removal 0"}));
    EXPECT_TRUE(mech.Wallpapers().empty()) << "no wait";
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    EXPECT_TRUE(round.Mech<GoalMech>().FindRoundGoal(mech, 0)->IsComplete());
    for (int row = 3; row <= 5; ++row) {
        EXPECT_FALSE(mech.HasWallpaperAtCell(Cell(round, row, 1)));
        EXPECT_EQ(Cell(round, row, 1).tileFixLockCount, 1) << "row " << row << " is held until its turn";
    }
    // Rows go at 200, 400 and 600 ms; matching resumes with the last one.
    for (int row = 3; row <= 5; ++row) {
        SCOPED_TRACE(row);
        // Stopping 10 ms short and then adding 10 pins the release to the end of the step: row 3
        // is held at 190 ms and free at 200. Its matching lock outlasts the fix lock, because
        // matching waits for row 5.
        Advance(round, WallpaperMech::WALLPAPER_REMOVAL_DURATION_PER_CELL - 10);
        EXPECT_EQ(Cell(round, row, 2).tileFixLockCount, 1);
        Advance(round, 10);
        EXPECT_EQ(Cell(round, row, 2).tileFixLockCount, 0);
        EXPECT_EQ(Cell(round, row, 2).matchingLockCount, row < 5 ? 1 : 0);
    }

    // A late change of that goal finds no wallpaper and is ignored.
    mech.OnGoalProgressChanged(*round.Mech<GoalMech>().SpecialGoals()[0]);
    EXPECT_EQ(journal.entries.size(), 3u);
    // Counting the same wallpaper again would give 2 here.
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(mech, 0)->Progress.CurrentCount, 1);
    mechListening.Reset();
}

TEST_F(WallpaperMechTest, CoveredCellsRefuseAndJetsAimAtTheInnerGoal)
{
    const PlainLevel plain = WallpaperBoard();
    PlainRound round(ElementLevelText(plain, {WallpaperBlock(plain, {{3, 0, 2, 2}})}, {WALLPAPER_GOAL, InnerGoal(0, 2)}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<WallpaperMech>();
    auto& hits = round.Mech<HitMech>();
    // The wallpaper covers rows 3 and 4, columns 0 and 1. The first two cells lie under it, and
    // the third is the open neighbour to the right.
    BoardCell& in = Cell(round, 4, 1);
    BoardCell& inToo = Cell(round, 4, 0);
    BoardCell& out = Cell(round, 4, 2);
    EXPECT_FALSE(mech.AllowsActivityAtCell(in));
    EXPECT_FALSE(mech.AllowsGloveSwapAtCell(in));
    EXPECT_FALSE(mech.AllowsParquetPassageAtCell(in));
    EXPECT_TRUE(mech.HidesTileSlotAtCell(in));
    EXPECT_FALSE(hits.TestTileHitAllowed(in.fixedTile));
    EXPECT_FALSE(mech.AllowsConveyorMoving(out, in));
    EXPECT_FALSE(mech.AllowsRobotMove(out, in));
    // A move is refused whichever end is covered, so both directions are tried; (4,2) to (5,2)
    // touches no wallpaper and passes.
    EXPECT_FALSE(mech.AllowsRobotMove(in, out));
    EXPECT_TRUE(mech.AllowsRobotMove(out, Cell(round, 5, 2)));
    EXPECT_FALSE(mech.AllowsSpreadableElementSpreading(in, out));
    EXPECT_TRUE(mech.AllowsActivityAtCell(out));
    // A directed hit passing between two covered cells is stopped, while one arriving from outside
    // is not. Each pass takes its own hit, so a stop in the first cannot show up in the second.
    for (auto [from, to, stopped] : {std::tuple{&inToo, &in, true}, std::tuple{&out, &in, false}}) {
        HitWaveHandle wave = HitWave::GetInstance(hits.Pools(), HitStrength::Weak, 0, 0, false, false);
        Hit hit = wave->GetNextHit();
        mech.ReactOnDirectionHit(*from, *to, hit);
        EXPECT_EQ(hit.IsStopped(), stopped) << from->ToString();
    }

    // The page rule: a wallpaper touching the current page lies wholly in the next.
    const GridRect whole(0, 0, 6, 5);
    // The wallpaper lies on rows 3 and 4. A next page of rows 2 to 5 holds it whole, and one of
    // rows 4 and 5 cuts off row 3. A current page of rows 0 to 2 does not touch it, so the next
    // page is free.
    EXPECT_TRUE(mech.AllowsProgressionPageSwitchByOwnRoundGoals({}, whole, GridRect(2, 0, 4, 5)));
    EXPECT_FALSE(mech.AllowsProgressionPageSwitchByOwnRoundGoals({}, whole, GridRect(4, 0, 2, 5)));
    EXPECT_TRUE(mech.AllowsProgressionPageSwitchByOwnRoundGoals({}, GridRect(0, 0, 3, 5), GridRect(0, 2, 3, 3)));

    // A jet aims where the inner goal's provider would.
    Goal& inner = *mech.Wallpapers()[0]->InnerGoal;
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    mech.MarkJetHitCellsForOwnGoals(marker, *round.Mech<GoalMech>().FindRoundGoal(mech, 0));
    std::vector<std::string> providerMarks;
    RecordingJetMarker providerMarker(providerMarks);
    round.Mech<SimpleTileMech>().MarkJetHitCellsForOwnGoals(providerMarker, inner);
    ASSERT_FALSE(marks.empty());
    // Asked directly, the provider comes back through the wallpaper once,
    // and the wallpaper's guard stops the second round.
    ASSERT_EQ(providerMarks.size(), 2 * marks.size());
    EXPECT_EQ(std::vector<std::string>(providerMarks.begin(), providerMarks.begin() + static_cast<long>(marks.size())),
              marks);
}

TEST_F(WallpaperMechTest, ASnapshotBringsBackWallpapersAndTheAccurateProgress)
{
    const PlainLevel plain = WallpaperBoard();
    PlainRound round(ElementLevelText(plain, {WallpaperBlock(plain, {{3, 0, 3, 2}})}, {WALLPAPER_GOAL, InnerGoal(0, 2)}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<WallpaperMech>();
    // One of the two tiles is collected before the save, so the count to come back is 1: neither
    // the 0 of a new round nor the 2 reached later.
    HitCellOnce(round, {0, 0}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    // Completes the inner goal after the save, so the load has to bring back a wallpaper that has
    // already left the list.
    HitInnerColorTile(round);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(mech.Wallpapers().empty());
    levelRound.LoadState(*state);

    ASSERT_EQ(mech.Wallpapers().size(), 1u);
    EXPECT_TRUE(mech.HasWallpaperAtCell(Cell(round, 5, 1)));
    // A single lock again: the later removal has to bring this count down to 0.
    EXPECT_EQ(Cell(round, 5, 1).matchingLockCount, 1);
    EXPECT_EQ(mech.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    EXPECT_FALSE(round.Mech<GoalMech>().FindRoundGoal(mech, 0)->IsComplete());

    // The restored round plays on: the wallpaper can still go.
    HitInnerColorTile(round);
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(mech.Wallpapers().empty());
    EXPECT_EQ(Cell(round, 3, 0).matchingLockCount, 0);
    EXPECT_TRUE(round.Mech<GoalMech>().FindRoundGoal(mech, 0)->IsComplete());
}

} // namespace

} // namespace WallpaperMechTests
