/*
 * Checks TVs, 2x2 board elements that hold a counted stock of tiles and send them out, one for
 * each hit source, to replace tiles elsewhere on the board. TvBoard and TvBlock build the level,
 * LevelText adds the goal, and a PlainRound loads it; tests then settle the board, hit cells
 * through HitMech and look at the mech's active processes before settling again, since a finished
 * flight leaves that list. Load and import faults are compared by code and message. Several tests
 * prohibit all cells but a few, so that the destination is known in advance.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/ReceiverRoundKit.h"
#include "Engines/Match3/Models/Mechs/Tv/ITvMechListener.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace TvMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridRect;
using ::testing::HasSubstr;

// Purple: the board's tiles are of colours 1-5, so a sent tile never matches.
constexpr int SENT_COLOR = 6;

struct TvEntry {
    GridCell topLeft;
    int count;
    int mechId = MechId::SIMPLE_TILE;
    int subId = SENT_COLOR;
    std::vector<GridCell> prohibited = {};
    std::vector<GridCell> preferred = {};
};

// Writes the tv block as JSON, with cells given as board indexes. The version picks the importer:
// 55 is the usual one, 46 serves the older form that carries its goal, and 47 has no importer.
ElementBlock TvBlock(const PlainLevel& plain, const std::vector<TvEntry>& tvs, int version = 55)
{
    const auto indexes = [&](const std::vector<GridCell>& cells) {
        // Started as an array because a default json value is null: with no cells the key would
        // otherwise be written as null instead of an empty list.
        nlohmann::json list = nlohmann::json::array();
        for (const GridCell& cell : cells)
            list.push_back(CellIndex(plain, cell.row, cell.col));
        return list;
    };
    nlohmann::json list = nlohmann::json::array();
    for (const TvEntry& tv : tvs)
        list.push_back({{"p", CellIndex(plain, tv.topLeft.row, tv.topLeft.col)},
                        {"m", tv.mechId},
                        {"t", tv.subId},
                        {"c", tv.count},
                        {"pcl", indexes(tv.prohibited)},
                        {"hpcl", indexes(tv.preferred)}});
    return {"tv", version, nlohmann::json{{"tvs", list}}.dump()};
}

// Passes StripedBoard the 2x2 cells that each TV will stand on: a top left of (2,1) covers (2,1),
// (2,2), (3,1) and (3,2). Give TvBlock the same corners, as nothing here ties the two together.
PlainLevel TvBoard(const std::vector<GridCell>& topLefts, int rows = 8, int cols = 6)
{
    std::vector<GridRect> rects;
    for (const GridCell& topLeft : topLefts)
        rects.emplace_back(topLeft, 2, 2);
    PlainLevel plain;
    plain.board = StripedBoard(rows, cols, CellsOf(rects, {}));
    return plain;
}

// Every enabled cell of the plain board but the given ones.
std::vector<GridCell> AllBut(const PlainLevel& plain, const std::vector<GridCell>& kept)
{
    // Used as a prohibited list, the result leaves the kept cells as the only targets; with kept
    // empty there is no target at all and the load fails with 116. The rows are taken to be as
    // long as the first.
    std::vector<GridCell> cells;
    for (int row = 0; row < static_cast<int>(plain.board.size()); ++row)
        for (int col = 0; col < static_cast<int>(plain.board[0].size()); ++col)
            if (plain.board[row][col] != '#'
                && std::find(kept.begin(), kept.end(), GridCell{row, col}) == kept.end())
                cells.push_back({row, col});
    return cells;
}

struct Recorder final : ITvMechListener, TimedCalls {
    using TimedCalls::TimedCalls;
    void OnTvTileTransferringProcessStart(TvTileTransferringProcess& process) override
    {
        Log("start " + std::to_string(process.OriginTv->idx) + " to " + process.DestCell->Pos().ToString());
        durations.push_back(process.Duration);
    }
    void OnTvTileTransferringProcessDone(TvTileTransferringProcess& process) override
    {
        Log("done " + std::to_string(process.OriginTv->idx));
    }
    void OnTvRemoved(Tv& tv) override { Log("removed " + std::to_string(tv.idx)); }
};

class TvMechTest : public ::testing::Test {
protected:
    // The tests pass the number of TVs as goalCount, not the number of tiles: the goal advances
    // when a TV is removed.
    static std::string LevelText(const PlainLevel& plain, const std::vector<ElementBlock>& blocks, int goalCount)
    {
        return ElementLevelText(plain, blocks, {{MechId::TV, 0, goalCount, 1}});
    }
    // Hits one cell with a source id chosen by the caller. Reusing an id stands for one blast that
    // covers several cells; NewSource gives the id for a separate hit.
    static void HitWithSource(PlainRound& round, GridCell pos, int sourceId, HitStrength strength = HitStrength::Strong)
    {
        round.Mech<HitMech>().HitOneCellOnly(CellAt(round, pos), strength, 0, sourceId);
    }
    static int NewSource(PlainRound& round) { return round.Mech<HitMech>().GenerateHitSourceId(); }

    M3 engine;
};

TEST_F(TvMechTest, TheLoadRefusesTvsWithoutTilesOrTargets)
{
    const PlainLevel plain = TvBoard({{2, 1}});
    struct Case {
        std::string what;
        TvEntry tv;
        int code;
    };
    // Only the last case is about targets: its prohibited list holds every enabled cell, so it
    // gets 116, where a TV with nothing valid to send gets 114.
    const std::vector<Case> cases = {
        {"a good TV", {{2, 1}, 3}, 0},
        {"no tile kind", {{2, 1}, 3, 0, 1}, 114},
        {"no tiles", {{2, 1}, 0}, 114},
        {"nowhere to send", {{2, 1}, 3, MechId::SIMPLE_TILE, SENT_COLOR, AllBut(plain, {})}, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainRound round(LevelText(plain, {TvBlock(plain, {c.tv})}, 1));
        EXPECT_EQ(round.LoadCode(), c.code);
    }
    // A kind that no mech of the level makes is reported, naming the TV.
    for (const int mechId : {MechId::ROBOT, MechId::GOAL}) {
        SCOPED_TRACE(mechId);
        const auto [code, message] = ImportFault(plain, TvBlock(plain, {{{2, 1}, 3, mechId, 1}}));
        EXPECT_EQ(code, 114);
        EXPECT_THAT(message, HasSubstr("TV 0 at (2,1)"));
    }
}

TEST_F(TvMechTest, BadBlocksFailTheImportNamingTheBlock)
{
    const PlainLevel plain = TvBoard({{2, 1}});
    EXPECT_THAT(ImportFault(plain, TvBlock(plain, {{{2, 1}, 3}}, 47)).second,
                HasSubstr("Can't create importer for block: tv, for version: 47"));
    // With 8 rows the last is 7, so a TV starting there would need row 8. In the second block the
    // two TVs share (3,2), and the third block has an index of -1.
    const int lastRow = static_cast<int>(plain.board.size()) - 1;
    for (const ElementBlock& block : {TvBlock(plain, {{{lastRow, 1}, 3}}), TvBlock(plain, {{{2, 1}, 3}, {{3, 2}, 3}}),
                                      ElementBlock{"tv", 55, R"({"tvs":[{"p":-1,"m":40,"t":1,"c":1}]})"}}) {
        SCOPED_TRACE(block.data);
        const auto [code, message] = ImportFault(plain, block);
        EXPECT_EQ(code, 2);
        EXPECT_THAT(message, HasSubstr("TvMechBlockImporterV55"));
    }
}

TEST_F(TvMechTest, TheTileCountIsSplitOverTheCellsOnceWithADrawForEachTilePastFour)
{
    const PlainLevel plain = TvBoard({{0, 0}, {4, 2}});
    PlainRound round(LevelText(plain, {TvBlock(plain, {{{0, 0}, 10}, {{4, 2}, 3}})}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    const auto& tvs = round.Mech<TvMech>();
    // Ten tiles over four cells: each cell gets at least one and the other six go by draw, so only
    // the sum and the minimum can be checked. With three tiles nothing is drawn and the fourth
    // cell gets 0.
    std::vector<int> big;
    for (const BoardCell* cell : tvs.Tvs()[0]->OccupiedCells)
        big.push_back(cell->tvHitCount);
    EXPECT_EQ(big[0] + big[1] + big[2] + big[3], 10);
    EXPECT_TRUE(std::all_of(big.begin(), big.end(), [](int count) { return count >= 1; }));
    std::vector<int> small;
    for (const BoardCell* cell : tvs.Tvs()[1]->OccupiedCells)
        small.push_back(cell->tvHitCount);
    EXPECT_EQ(small, (std::vector<int>{1, 1, 1, 0}));
    std::vector<CellLayer> layers;
    // (5,3) is a corner of the TV at (4,2). The layer's level is the whole TV's 3 tiles, not this
    // cell's share, which is at most 1.
    tvs.AppendCellLayers(CellAt(round, {5, 3}), layers);
    ASSERT_EQ(layers.size(), 1u);
    EXPECT_EQ(layers[0].name, "tv");
    EXPECT_EQ(layers[0].level, 3);
}

TEST_F(TvMechTest, AFlightLastsItsDistanceFromTheTvCentreUnclamped)
{
    const PlainLevel plain = TvBoard({{4, 3}, {9, 7}}, 12, 9);
    PlainRound round(LevelText(plain, {TvBlock(plain, {{{4, 3}, 3}, {{9, 7}, 3}})}, 2));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& tvs = round.Mech<TvMech>();
    struct Case {
        int tv;
        GridCell dest;
        int duration;
    };
    // The values fit a distance measured from one row and one column past the top left, which is
    // (5,4) for the TV at (4,3): (7,4) is 2 away and takes 1227, (2,4) is 3 away and takes 1294.
    // The far corner, about 12.8 cells from the second TV, still follows that rate, so no cap cuts
    // it short.
    for (const Case& c : std::vector<Case>{{0, {2, 3}, 1305}, {0, {6, 3}, 1188}, {0, {7, 4}, 1227}, {0, {2, 4}, 1294},
                                           {1, {0, 0}, 1946}}) {
        SCOPED_TRACE(c.dest.ToString());
        TvTileTransferringProcess process;
        process.Load(*tvs.Tvs()[static_cast<std::size_t>(c.tv)], nullptr);
        process.DestCell = &CellAt(round, c.dest);
        EXPECT_EQ(process.CalculateDuration(), c.duration);
    }
}

TEST_F(TvMechTest, OneSourceSendsOneTileWhateverCellsItHitsAndTheTileReplacesItsTarget)
{
    const PlainLevel plain = TvBoard({{2, 1}});
    PlainRound round(LevelText(plain, {TvBlock(plain, {{{2, 1}, 3}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tvs = round.Mech<TvMech>();
    Tv& tv = *tvs.Tvs().front();
    Tile* shown = tv.NextInnerTile;
    ASSERT_NE(shown, nullptr);
    const int source = NewSource(round);
    HitWithSource(round, {2, 1}, source, HitStrength::Weak);
    HitWithSource(round, {3, 2}, source);
    EXPECT_EQ(tv.InnerTileCount, 2) << "a bomb on two TV cells sends one tile";
    ASSERT_EQ(tvs.ActiveProcesses().size(), 1u);
    const TvTileTransferringProcess& process = *tvs.ActiveProcesses().front();
    EXPECT_EQ(process.TransferringTile, shown);
    EXPECT_NE(tv.NextInnerTile, shown);
    // Taken as a reference now, because the process leaves ActiveProcesses once the board settles,
    // while the cell stays.
    BoardCell& dest = *process.DestCell;
    Tile* replaced = process.DestTile.Get();
    ASSERT_NE(replaced, nullptr) << "the striped board has a tile in every free cell";
    // While the tile flies its target is reserved: the old tile holds a hit lock, and neither
    // another TV nor a lollipop box may aim there.
    EXPECT_EQ(replaced->hitLockCount, 1);
    EXPECT_FALSE(tvs.AllowsTvAimingToCell(dest));
    EXPECT_FALSE(tvs.AllowsLollipopBoxAimingToTile(*replaced));
    EXPECT_EQ(tv.OccupiedCells[0]->fixedTile, nullptr) << "the TV holds its tile slots";

    ASSERT_TRUE(round.Settle());
    ASSERT_NE(dest.fixedTile, nullptr);
    EXPECT_EQ(dest.fixedTile->ColorId(), SENT_COLOR);
    EXPECT_TRUE(tvs.ActiveProcesses().empty());
    // This is the id used above. Its second hit within the blast was ignored, but settling makes
    // it count afresh, so the stock goes from 2 to 1.
    HitWithSource(round, {2, 1}, source);
    EXPECT_EQ(tv.InnerTileCount, 1) << "the board has rested: the source counts again";
}

TEST_F(TvMechTest, TwoTvsHitByOneBlastNeverShareATarget)
{
    const PlainLevel plain = TvBoard({{0, 0}, {0, 3}});
    // Both TVs may send only to (6,2). The first hit reserves that cell, so the second TV finds no
    // target and keeps both its tiles: a hit that can't send costs nothing.
    const std::vector<GridCell> onlyCell = {{6, 2}};
    const std::vector<GridCell> elsewhere = AllBut(plain, onlyCell);
    PlainRound round(LevelText(plain,
                               {TvBlock(plain, {{{0, 0}, 2, MechId::SIMPLE_TILE, SENT_COLOR, elsewhere, onlyCell},
                                                {{0, 3}, 2, MechId::SIMPLE_TILE, SENT_COLOR, elsewhere, onlyCell}})},
                               2));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tvs = round.Mech<TvMech>();
    const int source = NewSource(round);
    HitWithSource(round, {1, 1}, source);
    HitWithSource(round, {1, 3}, source);
    ASSERT_EQ(tvs.ActiveProcesses().size(), 1u);
    EXPECT_EQ(tvs.ActiveProcesses().front()->DestCell, &CellAt(round, {6, 2}));
    EXPECT_EQ(tvs.Tvs()[0]->InnerTileCount, 1);
    EXPECT_EQ(tvs.Tvs()[1]->InnerTileCount, 2) << "its only target is taken: nothing is sent";
}

TEST_F(TvMechTest, UnoccupyingSendsAsManyTilesAsThereAreTargets)
{
    const PlainLevel plain = TvBoard({{2, 1}});
    // Five tiles but three targets: three are sent at once, each to its own cell, and 5 - 3 = 2
    // stay. Comparing sets leaves the order of sending out of the check.
    const std::vector<GridCell> targets = {{6, 0}, {6, 2}, {7, 4}};
    PlainRound round(LevelText(
        plain, {TvBlock(plain, {{{2, 1}, 5, MechId::SIMPLE_TILE, SENT_COLOR, AllBut(plain, targets)}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tvs = round.Mech<TvMech>();
    tvs.UnoccupyCellTileSlot(CellAt(round, {3, 2}));
    EXPECT_EQ(tvs.Tvs().front()->InnerTileCount, 2);
    std::set<std::string> dests;
    for (const auto& process : tvs.ActiveProcesses())
        dests.insert(process->DestCell->Pos().ToString());
    std::set<std::string> expected;
    for (const GridCell& cell : targets)
        expected.insert(cell.ToString());
    EXPECT_EQ(dests, expected);
}

TEST_F(TvMechTest, TheLastTileRemovesTheTvAndLocksItsCells1200Ms)
{
    const PlainLevel plain = TvBoard({{2, 1}});
    PlainRound round(LevelText(plain, {TvBlock(plain, {{{2, 1}, 1}})}, 1));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& tvs = round.Mech<TvMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription tvsListening = tvs.listeners.Subscribe(recorder);
    const Goal& goal = *round.Mech<GoalMech>().FindRoundGoal(tvs, 0);
    EXPECT_EQ(tvs.GetAccurateRoundGoalProgress(0)->TotalCount, 1);
    // A weak hit is enough. The TV goes and the goal counts as soon as the last tile leaves, so
    // removed comes right after start, with the flight still to finish.
    HitCellOnce(round, {2, 2}, HitStrength::Weak);
    EXPECT_TRUE(tvs.Tvs().empty());
    EXPECT_EQ(goal.Progress.CurrentCount, 1);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_THAT(recorder.calls[0].second, HasSubstr("start 0"));
    EXPECT_EQ(recorder.calls[1].second, "removed 0");
    BoardCell& cell = CellAt(round, {2, 1});
    EXPECT_EQ(cell.tv, nullptr);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    // Pins the limit from both sides: one short of REMOVAL_CELL_LOCK_TIME the lock still holds,
    // and at the exact time it is gone.
    Advance(round, TvMech::REMOVAL_CELL_LOCK_TIME - 1);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    Advance(round, 1);
    EXPECT_EQ(cell.tileFixLockCount, 0);
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(cell.fixedTile, nullptr) << "the freed cells fill";
    tvsListening.Reset();
}

// A glove's cells are free when the player picks them, but its delay is
// long: a TV hit meanwhile may send its tile into one of them. The glove
// swaps once the tile has landed, so the sent tile is neither lost nor
// fixed under the glove's.
TEST_F(TvMechTest, AGloveOnACellATvSendsToDuringItsDelaySwapsOnceTheTileHasLanded)
{
    const GridCell target{5, 3};
    const GridCell neighbour{5, 4};
    // The last value is when the TV is hit, counted from the use of the glove. It must stay below
    // GLOVE_DELAY, because the test later advances by the difference; the last case leaves 17 of
    // the delay.
    const GloveDelayCase cases[] = {
        {"sent at once, landing while the swap would run", neighbour, target, 17},
        {"the target as the glove's destination", neighbour, target, 100},
        {"the target as the glove's source", target, neighbour, 100},
        {"sent just before the swap would start", neighbour, target, GloveAction::GLOVE_DELAY - 17},
    };
    for (const GloveDelayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PlainLevel plain = TvBoard({{2, 1}});
        PlainRound round(LevelText(
            plain, {TvBlock(plain, {{{2, 1}, 3, MechId::SIMPLE_TILE, SENT_COLOR, AllBut(plain, {target})}})}, 1));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        const auto& tvs = round.Mech<TvMech>();
        const GloveAction& glove = *round.Mech<BoostActionMech>().GetGloveAction();
        ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<GloveBoostAction>(c.from, c.to)));
        Advance(round, c.hitAt);
        HitWithSource(round, {2, 1}, NewSource(round));
        ASSERT_EQ(tvs.ActiveProcesses().size(), 1u);
        ASSERT_EQ(tvs.ActiveProcesses().front()->DestCell->Pos(), target);
        const int landing = c.hitAt + tvs.ActiveProcesses().front()->Duration;

        // Brings the clock to exactly GLOVE_DELAY after the glove was used: for a hit at 100 this
        // is the remaining GLOVE_DELAY - 100. A swap that ignored the flying tile would show up
        // here.
        Advance(round, GloveAction::GLOVE_DELAY - c.hitAt);
        EXPECT_TRUE(glove.SwapProcesses().empty()) << "waiting for the tile on its way";
        ASSERT_TRUE(round.Settle());
        // Makes sure that settling ran past the landing, so the checks below see the board with
        // the tile arrived.
        ASSERT_GT(ApiOf(round).LevelRoundPassedTime(), landing);
        EXPECT_EQ(TilesFixedOverOthers(round), std::vector<std::string>{}) << "fixed in a cell holding another tile";
        // The TV began with three tiles and sent one. The two still inside are not among the board
        // tiles, so the count must be 1, and 0 would mean that the swap lost the tile.
        int sent = 0;
        for (Tile* tile : ApiOf(round).BoardTiles()) {
            ASSERT_NE(tile->fixedCell, nullptr) << tile->ToString();
            sent += tile->ColorId() == SENT_COLOR ? 1 : 0;
        }
        EXPECT_EQ(sent, 1) << "the sent tile is on the board";
        // After the swap, from holds what stood in to. With from as the neighbour that is the sent
        // tile; with from as the target the sent tile has moved away and an ordinary one stands
        // here.
        const BoardCell& swappedTo = CellAt(round, c.from);
        ASSERT_NE(swappedTo.fixedTile, nullptr);
        EXPECT_EQ(swappedTo.fixedTile->ColorId() == SENT_COLOR, c.from != target)
            << "the glove moved what stood in its cells when it swapped";
    }
}

TEST_F(TvMechTest, OlderBlocksCarryTheirGoal)
{
    PlainLevel plain = TvBoard({{0, 0}, {0, 3}, {4, 2}});
    // Without a goal block and with an empty goal list below, the goal can come only from the tv
    // block itself.
    plain.withGoalBlock = false;
    ElementBlock block = TvBlock(plain, {{{0, 0}, 2}, {{0, 3}, 2}, {{4, 2}, 2}}, 46);
    nlohmann::json data = nlohmann::json::parse(block.data);
    data["goal"] = 1;
    block.data = data.dump();
    PlainRound round(ElementLevelText(plain, {block}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    const Goal& goal = *round.Mech<GoalMech>().FindRoundGoal(round.Mech<TvMech>(), 0);
    // One for each TV: neither the 1 written in the block nor the six tiles make the total.
    EXPECT_EQ(goal.Progress.TotalCount, 3);
}

} // namespace

} // namespace TvMechTests
