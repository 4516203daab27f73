/*
 * Plays rounds with water whose line lies on a row boundary: collected cans (up) raise it, sponges
 * (down) lower it. A strong hit moves the target row at once, while the current row follows by one
 * step each RISE_DELAY, and only then do goal progress, generators and gravity change. Most tests
 * therefore hit first, check the target, then advance the time and check the row. The helpers
 * build a striped board with generators at both ends of each column and a water block. Other tests
 * cover loading, clamping, generation limits, snapshots, jet targets and the end of the goal.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Water/IWaterMechListener.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Engines/Match3Core/Models/BaseLevelRoundState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace WaterMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;

// Direction ids as used in the level JSON, and also the sub ids of the water goals.
constexpr int UP = 4;
constexpr int DOWN = 2;

// A can (UP) or a sponge (DOWN) the level places.
struct PlacedTile {
    GridCell pos;
    int color;
    int dir;
};

// The plain level's generators (a downward one over each column) with an
// upward one under each column's bottom cell, and cans of every colour at
// canWeight beside the colours.
std::string GeneratorsBothWays(const PlainLevel& plain, float canWeight = 0.0f)
{
    // Starts from the downward layouts and only adds to them. The board must have at least one
    // row, and its rows must be equally long, since the width is taken from the first.
    nlohmann::json data = nlohmann::json::parse(GeneratorDataForTopRow(plain));
    const int cols = static_cast<int>(plain.board[0].size());
    for (int col = 0; col < cols; ++col)
        for (int row = static_cast<int>(plain.board.size()) - 1; row >= 0; --row)
            if (plain.board[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#') {
                data["usuals"]["layouts"].push_back({{"p", row * cols + col}, {"d", UP}});
                break;
            }
    if (canWeight > 0.0f)
        for (const int color : plain.colors) {
            // A tile and its weight go into two arrays that match by position, so the two pushes
            // belong together.
            data["tiles"].push_back({{"m", MechId::WATER}, {"t", color}});
            data["usuals"]["props"]["w"].push_back(canWeight);
        }
    return data.dump();
}

ElementBlock WaterBlock(const PlainLevel& plain, int row, const std::vector<PlacedTile>& tiles, int maxCans = 3,
                        int maxSponges = 3)
{
    nlohmann::json list = nlohmann::json::array();
    for (const PlacedTile& tile : tiles)
        list.push_back({{"p", CellIndex(plain, tile.pos.row, tile.pos.col)}, {"c", tile.color}, {"d", tile.dir}});
    // Block version 55 reads "d" as a direction id, which is why the constants UP and DOWN can be
    // written unchanged.
    return {"water", 55,
            nlohmann::json{{"on", true}, {"maxCansOnBoard", maxCans}, {"maxSpongesOnBoard", maxSponges}, {"tiles", list},
                           {"row", row}}
                .dump()};
}

// A striped 6 x 5 board (rows 0 to 5 enabled) with free cells for the water tiles.
PlainLevel WaterBoard(const std::vector<std::pair<int, int>>& freeCells)
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, freeCells);
    plain.generatorData = GeneratorsBothWays(plain);
    return plain;
}

// Keeps the direction of each killed tile, not the tile, so the log stays readable after the tile
// is gone.
struct ListenerLog final : IWaterMechListener {
    void WaterLevelChange() override { ++levelChanges; }
    void KillTile(WaterTile& tile) override { killed.push_back(tile.waterDir); }
    int levelChanges = 0;
    std::vector<GridDir> killed;
};

bool HasWaterLayer(const WaterMech& mech, const BoardCell& cell)
{
    std::vector<CellLayer> layers;
    mech.AppendCellLayers(cell, layers);
    // True only for a single layer, so a cell that also reports something else does not pass as
    // flooded.
    return layers.size() == 1 && layers[0].name == "water" && layers[0].level == 0;
}

// Notes the cells a jet is pointed at; the search marker is itself.
class CellMarker final : public IJetHitCellMarker {
public:
    // The hit count is dropped: the tests compare where a jet is sent, not how hard it strikes.
    void MarkHitCell(BoardCell& cell, int /*hitCount*/) override { marked.push_back(cell.Pos()); }
    void AddTimeout(int /*timeout*/) override {}
    IJetHitCellMarker& MarkerForSearch() override { return *this; }
    void IncrementPriority(int /*value*/) override {}
    void DecrementPriority(int /*value*/) override {}
    IParquetCarryProcess* ParquetCarryProcess() override { return nullptr; }

    std::vector<GridCell> marked;
};

class WaterMechTest : public ::testing::Test {
protected:
    // A settled round on the striped board, the tiles' cells left free for them.
    PlainRound& Play(int row, const std::vector<PlacedTile>& tiles, const std::vector<GoalEntry>& goals)
    {
        std::vector<std::pair<int, int>> freeCells;
        for (const PlacedTile& tile : tiles)
            freeCells.emplace_back(tile.pos.row, tile.pos.col);
        const PlainLevel plain = WaterBoard(freeCells);
        _round = std::make_unique<PlainRound>(ElementLevelText(plain, {WaterBlock(plain, row, tiles)}, goals));
        if (_round->LoadCode() != 0 || !_round->Settle())
            throw std::runtime_error("the round does not load and settle");
        return *_round;
    }

    // Declared ahead of _round and therefore destroyed after it.
    M3 engine;

private:
    std::unique_ptr<PlainRound> _round;
};

TEST_F(WaterMechTest, TheStartRowFloodsEveryRowFromItDown)
{
    // Rows 0 to 5 are enabled: 0 floods all, 5 the bottom row, 6 nothing.
    for (const int startRow : {0, 5, 6}) {
        SCOPED_TRACE(::testing::Message() << "start row " << startRow);
        const PlainLevel plain = WaterBoard({});
        PlainRound round(ElementLevelText(plain, {WaterBlock(plain, startRow, {})}, {{MechId::SIMPLE_TILE, 1, 5}}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<WaterMech>();
        EXPECT_EQ(mech.CurrentWaterRow(), startRow);
        EXPECT_EQ(mech.MinWaterRow(), 0);
        // One past the last enabled row, 5: the line may also lie below the whole board.
        EXPECT_EQ(mech.MaxEnabledRowOnBoard(), 6);

        const auto& generators = round.Mech<GeneratorMech>();
        for (BoardCell* cell : generators.cellsWithDownGenerator)
            EXPECT_EQ(generators.GetGenerator(cell->Pos(), GridDir::DOWN).isActive, startRow > 0);
        for (BoardCell* cell : generators.cellsWithUpGenerator)
            EXPECT_EQ(generators.GetGenerator(cell->Pos(), GridDir::UP).isActive, startRow <= 5);

        for (BoardCell* cell : ApiOf(round).EnabledBoardCells()) {
            const int row = cell->Pos().row;
            SCOPED_TRACE(cell->Pos().ToString());
            EXPECT_EQ(HasWaterLayer(mech, *cell), row >= startRow);
            // The two rows meeting at the line face each other and hold still.
            const bool meetsTheLine = (row == startRow && startRow > 0) || (row == startRow - 1 && startRow <= 5);
            const GridDir expected = meetsTheLine ? GridDir::ZERO : row >= startRow ? GridDir::UP : GridDir::DOWN;
            EXPECT_EQ(cell->gravityCell->outDir, expected);
        }
    }
}

TEST_F(WaterMechTest, EachCollectionMovesTheLineOneRowEveryRiseDelay)
{
    PlainRound& round = Play(4, {{{2, 1}, 1, UP}, {{2, 3}, 2, UP}, {{1, 2}, 3, DOWN}}, {{MechId::WATER, UP, 3}});
    auto& mech = round.Mech<WaterMech>();
    ListenerLog log;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(log);
    ASSERT_NE(mech.MainGoal(), nullptr);
    // The goal wants 3 rows up from row 4, so its row is 4 - 3 = 1.
    EXPECT_EQ(mech.MainGoalWaterRow(), 1);

    HitCellOnce(round, {2, 1}, HitStrength::Strong);
    HitCellOnce(round, {2, 3}, HitStrength::Strong);
    // Two cans take the target from 4 to 2 at once, while the line stays on row 4 and both cans
    // wait to be counted.
    EXPECT_EQ(mech.TargetWaterRow(), 2);
    EXPECT_EQ(mech.CurrentWaterRow(), 4);
    EXPECT_EQ(mech.KilledButNotAppliedYetMainGoalTileCount(), 2);
    EXPECT_EQ(log.killed, (std::vector<GridDir>{GridDir::UP, GridDir::UP}));

    const Goal& goal = *mech.MainGoal();
    // The second step starts its own full delay after the first, so two cans need twice
    // RISE_DELAY. Goal progress grows as a row is reached, not on the hit.
    const std::tuple<int, int, int> steps[] = {
        // after ms, current row, goal progress
        {WaterMech::RISE_DELAY - 1, 4, 0},
        {1, 3, 1},
        {WaterMech::RISE_DELAY - 1, 3, 1},
        {1, 2, 2},
    };
    for (const auto& [ms, row, progress] : steps) {
        Advance(round, ms);
        EXPECT_EQ(mech.CurrentWaterRow(), row);
        EXPECT_EQ(goal.Progress.CurrentCount, progress);
    }
    EXPECT_EQ(log.levelChanges, 2);
    EXPECT_FALSE(mech.WaterRowChangingInProgress());
    EXPECT_EQ(mech.KilledButNotAppliedYetMainGoalTileCount(), 0);

    // A sponge lowers the line again and counts back.
    HitCellOnce(round, {1, 2}, HitStrength::Strong);
    // A sponge moves the target from 2 to 3. Once the line follows, progress drops from 2 to 1.
    EXPECT_EQ(mech.TargetWaterRow(), 3);
    Advance(round, WaterMech::RISE_DELAY);
    EXPECT_EQ(mech.CurrentWaterRow(), 3);
    EXPECT_EQ(goal.Progress.CurrentCount, 1);
    mechListening.Reset();
}

TEST_F(WaterMechTest, DownwardGeneratorsSwitchBeforeUpwardOnes)
{
    // One enabled row: both kinds of generator share each cell, and the line
    // moving from row 1 to row 0 switches every one of them.
    PlainLevel plain;
    // The only row is both top and bottom. With start row 1 it is dry, and one can floods it.
    plain.board = {"12.12"};
    plain.generatorData = GeneratorsBothWays(plain);
    PlainRound round(ElementLevelText(plain, {WaterBlock(plain, 1, {{{0, 2}, 1, UP}})}, {{MechId::SIMPLE_TILE, 3, 5}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& generators = round.Mech<GeneratorMech>();
    std::vector<std::tuple<int, int, bool>> switches;
    // Added after the round has settled, so switches made while loading stay out of the list. The
    // handler holds a reference to the local list and is removed before the checks.
    const auto handle = generators.GeneratorIsActiveChanged().Add(
        [&switches](GridCell pos, GridDir dir, bool isActive) { switches.emplace_back(pos.col, dir.Id(), isActive); });

    HitCellOnce(round, {0, 2}, HitStrength::Strong);
    Advance(round, WaterMech::RISE_DELAY);
    generators.GeneratorIsActiveChanged().Remove(handle);
    EXPECT_EQ(round.Mech<WaterMech>().CurrentWaterRow(), 0);
    // All five downward generators go off first, by column, and then all five upward ones go on.
    // Comparing the whole list catches a mixed order as well as a missing switch.
    std::vector<std::tuple<int, int, bool>> expected;
    for (int col = 0; col < 5; ++col)
        expected.emplace_back(col, DOWN, false);
    for (int col = 0; col < 5; ++col)
        expected.emplace_back(col, UP, true);
    EXPECT_EQ(switches, expected);
}

TEST_F(WaterMechTest, OnlyRealStrongHitsCollect)
{
    PlainRound& round = Play(4, {{{2, 1}, 1, UP}}, {{MechId::WATER, UP, 2}});
    auto& mech = round.Mech<WaterMech>();
    BoardCell& cell = CellAt(round, {2, 1});

    // The probe only asks: the tile count and the target checked below are still those of the
    // start.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(cell)) << "a probe finds it";
    HitCellOnce(round, {2, 1}, HitStrength::Weak, 1);
    HitCellOnce(round, {2, 1}, HitStrength::Weak, 0);
    EXPECT_EQ(mech.Tiles().size(), 1u);
    EXPECT_EQ(mech.TargetWaterRow(), 4);
    EXPECT_EQ(mech.TryGetTargetCellForGoalCompletionByStrongHit(UP), &cell);

    HitCellOnce(round, {2, 1}, HitStrength::Strong);
    EXPECT_TRUE(mech.Tiles().empty());
    EXPECT_EQ(mech.TargetWaterRow(), 3);
}

TEST_F(WaterMechTest, OppositeTilesTogetherLeaveTheTargetAndGiveTheCreationBack)
{
    PlainRound& round = Play(4, {{{2, 1}, 1, UP}, {{2, 3}, 2, DOWN}}, {{MechId::WATER, UP, 2}});
    auto& mech = round.Mech<WaterMech>();
    // A reference, so the later checks read the live numbers.
    const auto& cans = mech.GetTileHelper(GridDir::UP).TileCreationProgress();
    // Two rows to rise: two cans may be created, one of them placed.
    EXPECT_EQ(cans.TotalCount, 2);
    EXPECT_EQ(cans.CurrentCount, 1);

    HitCellOnce(round, {2, 1}, HitStrength::Strong);
    HitCellOnce(round, {2, 3}, HitStrength::Strong);
    // The can takes the target to 3 and the sponge back to 4. Only the can is one of the main
    // goal's tiles, so just 1 is waiting.
    EXPECT_EQ(mech.TargetWaterRow(), 4);
    EXPECT_EQ(mech.KilledButNotAppliedYetMainGoalTileCount(), 1);
    // The line has nowhere to go, yet the delay must still run out: only then is the waiting can
    // settled and the total raised from 2 to 3.
    Advance(round, WaterMech::RISE_DELAY);
    EXPECT_EQ(mech.CurrentWaterRow(), 4);
    EXPECT_FALSE(mech.WaterRowChangingInProgress());
    EXPECT_EQ(mech.KilledButNotAppliedYetMainGoalTileCount(), 0);
    EXPECT_EQ(cans.TotalCount, 3) << "the can that moved nothing may come again";
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

TEST_F(WaterMechTest, TheTargetIsClampedToTheBoardsRows)
{
    struct Case {
        int startRow;
        int dir;
    };
    // At the top a can moves nothing; below the bottom a sponge does not.
    for (const Case& c : {Case{0, UP}, Case{6, DOWN}}) {
        SCOPED_TRACE(::testing::Message() << "start row " << c.startRow);
        const PlainLevel plain = WaterBoard({{2, 1}});
        PlainRound round(ElementLevelText(plain, {WaterBlock(plain, c.startRow, {{{2, 1}, 1, c.dir}})},
                                          {{MechId::SIMPLE_TILE, 3, 5}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        auto& mech = round.Mech<WaterMech>();
        HitCellOnce(round, {2, 1}, HitStrength::Strong);
        EXPECT_TRUE(mech.Tiles().empty());
        EXPECT_EQ(mech.TargetWaterRow(), c.startRow);
        EXPECT_FALSE(mech.WaterRowChangingInProgress()) << "no step is scheduled";
    }
}

TEST_F(WaterMechTest, PageLimitsAndBudgetsGateGeneration)
{
    struct Case {
        int maxCans;
        bool cansEnabled;
    };
    // One can lies on the board already, so a limit of 2 leaves room for another and a limit of 1
    // does not; 0 and -1 allow none. The goal of 2 rows still lets one more can come, so only the
    // limit decides here.
    for (const Case& c : {Case{0, false}, Case{-1, false}, Case{2, true}, Case{1, false}}) {
        SCOPED_TRACE(::testing::Message() << "at most " << c.maxCans << " cans");
        const PlainLevel plain = WaterBoard({{2, 1}});
        PlainRound round(ElementLevelText(plain, {WaterBlock(plain, 4, {{{2, 1}, 1, UP}}, c.maxCans, 1)},
                                          {{MechId::WATER, UP, 2}}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<WaterMech>();
        // Sub id 3 is the can of colour 3, and 6 + 3 the sponge of the same colour.
        TileGenerationSource& can = *mech.GetOwnTileGenerationSource(3);
        TileGenerationSource& sponge = *mech.GetOwnTileGenerationSource(6 + 3);
        EXPECT_EQ(can.IsEnabledForGeneratorMech(false), c.cansEnabled);
        EXPECT_EQ(can.IsEnabledForGeneratorMech(true), c.cansEnabled);
        // The sponges (no goal of theirs) have no budget; the page holds none yet.
        EXPECT_TRUE(sponge.IsEnabledForGeneratorMech(true));
        // Valid sub ids run from 1 to 12, so the numbers just outside give no source.
        EXPECT_EQ(mech.GetOwnTileGenerationSource(0), nullptr);
        EXPECT_EQ(mech.GetOwnTileGenerationSource(13), nullptr);

        // A level can still counts, whatever the limit.
        ASSERT_TRUE(round.Settle());
        HitCellOnce(round, {2, 1}, HitStrength::Strong);
        EXPECT_EQ(mech.TargetWaterRow(), 3);
    }
}

TEST_F(WaterMechTest, TheSourcesAndSubIdsNameColourAndKind)
{
    PlainRound& round = Play(4, {{{2, 1}, 5, UP}, {{2, 3}, 5, DOWN}}, {{MechId::WATER, UP, 2}});
    auto& mech = round.Mech<WaterMech>();
    EXPECT_EQ(mech.GetOwnTileSubId(*CellAt(round, {2, 1}).fixedTile), 5);
    // Sponges follow the six cans: colour 5 gives 5 + 6 = 11.
    EXPECT_EQ(mech.GetOwnTileSubId(*CellAt(round, {2, 3}).fixedTile), 11);
    for (const auto& [subId, color, dir] :
         {std::tuple{1, 1, GridDir::UP}, std::tuple{6, 6, GridDir::UP}, std::tuple{7, 1, GridDir::DOWN},
          std::tuple{12, 6, GridDir::DOWN}}) {
        SCOPED_TRACE(subId);
        Tile& tile = mech.GetOwnTileGenerationSource(subId)->CreateTile();
        // Checks the way back as well: the tile made for a sub id must report the same one. For 7
        // that is colour 1, going down.
        EXPECT_EQ(tile.ColorId(), color);
        EXPECT_EQ(static_cast<WaterTile&>(tile).waterDir, dir);
        EXPECT_EQ(mech.GetOwnTileSubId(tile), subId);
        // The tile was created outside any cell, so the test removes it itself before the next
        // one.
        ApiOf(round).KillTile(tile, true);
    }
}

TEST_F(WaterMechTest, TheCompleteGoalTurnsEveryCanAndSpongeIntoASimpleTile)
{
    // A can at (2,1) completes the goal; a sponge at (1,3) and a can under the
    // box at (4,2) are still about. Each has its stripe's colour: no matches.
    // A second goal keeps the round going.
    const PlainLevel plain = WaterBoard({{2, 1}, {1, 3}, {4, 2}});
    const ElementBlock box{"box", 55, R"({"boxes":[{"p":)" + std::to_string(CellIndex(plain, 4, 2)) + R"(,"l":1}]})"};
    PlainRound round(ElementLevelText(
        plain, {WaterBlock(plain, 4, {{{2, 1}, 1, UP}, {{1, 3}, 1, DOWN}, {{4, 2}, 1, UP}}), box},
        {{MechId::WATER, UP, 1}, {MechId::SIMPLE_TILE, 2, 50}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<WaterMech>();
    ListenerLog log;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(log);

    HitCellOnce(round, {2, 1}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(mech.MainGoal()->IsComplete());
    EXPECT_EQ(mech.CurrentWaterRow(), 3);
    // Read from the cell again, because the sponge that stood here has been replaced by a simple
    // tile.
    const Tile* sponge = CellAt(round, {1, 3}).fixedTile;
    ASSERT_NE(sponge, nullptr);
    EXPECT_EQ(sponge->ParentMech()->Id(), MechId::SIMPLE_TILE);
    EXPECT_EQ(sponge->ColorId(), 1);
    // The hidden can is still the water's: it must not come back as a tile nobody tracks.
    ASSERT_EQ(mech.Tiles().size(), 1u);
    // The goal's end converts only what lies on the board. The can under the box stays in the
    // water's list until it is uncovered.
    EXPECT_FALSE(mech.Tiles()[0]->isOnBoard);

    // Breaks the box. The can below is then turned into a simple tile of its colour, not
    // collected, so the line stays on row 3 and the log keeps its single entry.
    HitCellOnce(round, {4, 2}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(mech.Tiles().empty());
    const Tile* revealed = CellAt(round, {4, 2}).fixedTile;
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(revealed->ParentMech()->Id(), MechId::SIMPLE_TILE);
    EXPECT_EQ(revealed->ColorId(), 1);
    EXPECT_EQ(log.killed, (std::vector<GridDir>{GridDir::UP})) << "the view hears of no collection after the goal";
    EXPECT_EQ(mech.CurrentWaterRow(), 3);
    mechListening.Reset();
}

TEST_F(WaterMechTest, ASnapshotBringsTheLineAndTheTilesBack)
{
    PlainRound& round = Play(4, {{{2, 1}, 1, UP}, {{2, 3}, 2, DOWN}}, {{MechId::WATER, UP, 3}});
    auto& mech = round.Mech<WaterMech>();
    HitCellOnce(round, {2, 1}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(mech.CurrentWaterRow(), 3);
    const auto state = SaveRoundState(round);
    // A copy, unlike a reference, keeps the numbers of this moment for the comparison after the
    // load.
    const auto cans = mech.GetTileHelper(GridDir::UP).TileCreationProgress();
    const GridDir outDir = CellAt(round, {5, 0}).gravityCell->outDir;

    // The sponge takes the line from 3 back to 4 and leaves the tile list, so the load has both to
    // undo.
    HitCellOnce(round, {2, 3}, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(mech.CurrentWaterRow(), 4);
    LoadRoundState(round, *state);
    EXPECT_EQ(mech.CurrentWaterRow(), 3);
    EXPECT_EQ(mech.TargetWaterRow(), 3);
    ASSERT_EQ(mech.Tiles().size(), 1u);
    EXPECT_EQ(mech.Tiles()[0]->waterDir, GridDir::DOWN);
    // The cell, the mech's list and the helper of the direction must hold the same tile object, or
    // a later hit would collect a tile that one of them does not know.
    EXPECT_EQ(CellAt(round, {2, 3}).fixedTile, mech.Tiles()[0]);
    EXPECT_EQ(mech.GetTileHelper(GridDir::DOWN).Tiles, mech.Tiles());
    EXPECT_EQ(mech.GetTileHelper(GridDir::UP).TileCreationProgress().TotalCount, cans.TotalCount);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_EQ(CellAt(round, {5, 0}).gravityCell->outDir, outDir);
}

TEST_F(WaterMechTest, LegacyGoalsCountRowsFromTheStartRow)
{
    // Enabled rows 0 to 8.
    PlainLevel plain;
    plain.board = StripedBoard(9, 5);
    plain.generatorData = GeneratorsBothWays(plain);
    // Without a goal block in the level, the goal has to come from the old water block.
    plain.withGoalBlock = false;
    struct Case {
        const char* what;
        ElementBlock block;
        int subId;
        int total;
        int goalRow;
    };
    // Going up, the total is the start row: 8 rows from 8 to 0. Going down it is the distance to
    // the boundary below the last row: 9 - 6 = 3.
    const Case cases[] = {
        {"v20 goalId 3, row 8: up to row 0", {"water", 20, R"({"goalId":3,"row":8})"}, UP, 8, 0},
        {"v21 goalDir 1, row 6: down past row 8", {"water", 21, R"({"goalId":1,"goalDir":1,"row":6})"}, DOWN, 3, 9},
        {"v52 goal 1 up, row 5", {"water", 52, R"({"goal":1,"goalDir":4,"row":5})"}, UP, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlainRound round(ElementLevelText(plain, {c.block}, {}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<WaterMech>();
        ASSERT_NE(mech.MainGoal(), nullptr);
        EXPECT_EQ(mech.MainGoal()->SubId, c.subId);
        EXPECT_EQ(mech.MainGoal()->Progress.TotalCount, c.total);
        EXPECT_EQ(mech.MainGoalWaterRow(), c.goalRow);
    }
}

TEST_F(WaterMechTest, AGoalCountPastTheBoardStopsTheGoalRowAtTheEdge)
{
    // Rows 0 to 5 enabled, the line on row 3: the goal row stops at row 0 going
    // up and at row 6 going down, however far the count reaches.
    struct Case {
        int subId;
        int count;
        int goalRow;
    };
    // From row 3, a count of 2147483644 gives exactly the largest int, and one more would overflow
    // the sum. The cases on both sides of that edge must end at row 6 like the small count of 7.
    const Case cases[] = {
        {UP, 7, 0},
        {UP, 2147483647, 0},
        {DOWN, 7, 6},
        {DOWN, 2147483644, 6},
        {DOWN, 2147483645, 6},
        {DOWN, 2147483647, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.subId == UP ? "up" : "down") << " goal of " << c.count);
        PlainRound& round = Play(3, {}, {{MechId::WATER, c.subId, c.count}});
        auto& mech = round.Mech<WaterMech>();
        ASSERT_NE(mech.MainGoal(), nullptr);
        EXPECT_EQ(mech.MainGoalWaterRow(), c.goalRow);
        // From row 3 there are three rows to either edge, 3 - 0 up and 6 - 3 down.
        EXPECT_EQ(mech.GetTileHelper(GridDir::FromId(c.subId)).TileCreationProgress().TotalCount, 3)
            << "as many of the goal's tiles as rows to the edge";
    }
}

TEST_F(WaterMechTest, AWaterRowOffTheEnabledRowsIsRefused)
{
    // Enabled rows 0 to 8: the water lies on a row boundary from 0 to 9.
    PlainLevel plain;
    plain.board = StripedBoard(9, 5);
    plain.generatorData = GeneratorsBothWays(plain);
    plain.withGoalBlock = false;
    // 0 and 9 are the last rows that load, with -1 and 10 just outside. The smallest int is
    // written as a difference because 2147483648 alone does not fit an int.
    for (const int row : {0, 9, -1, 10, 2147483647, -2147483647 - 1}) {
        SCOPED_TRACE(::testing::Message() << "row " << row);
        const nlohmann::json data = {{"goal", 1}, {"goalDir", 4}, {"row", row}};
        const bool onTheRows = row >= 0 && row <= 9;
        // Both outcomes share this block: an allowed row must reach the end of the try, a refused
        // one must land in the handler.
        try {
            PlainRound round(ElementLevelText(plain, {{"water", 52, data.dump()}}, {}));
            EXPECT_TRUE(onTheRows) << "loaded";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_FALSE(onTheRows) << fault.what();
            EXPECT_EQ(fault.Code(), 2);
            EXPECT_NE(std::string(fault.what()).find("is outside rows 0..9"), std::string::npos) << fault.what();
        }
    }
}

TEST_F(WaterMechTest, ADownGoalCountsFallenRowsAndRisenOnesBack)
{
    PlainRound& round = Play(2, {{{2, 1}, 1, DOWN}, {{2, 3}, 2, DOWN}, {{1, 2}, 3, UP}}, {{MechId::WATER, DOWN, 2}});
    auto& mech = round.Mech<WaterMech>();
    ASSERT_EQ(mech.MainGoal()->SubId, DOWN);
    // Going down, the count is added: 2 + 2 = 4.
    EXPECT_EQ(mech.MainGoalWaterRow(), 4);
    const Goal& goal = *mech.MainGoal();

    HitCellOnce(round, {2, 1}, HitStrength::Strong);
    Advance(round, WaterMech::RISE_DELAY);
    EXPECT_EQ(mech.CurrentWaterRow(), 3);
    EXPECT_EQ(goal.Progress.CurrentCount, 1);
    // The can raises the line from 3 to 2, against this goal, so the progress of 1 is taken back.
    HitCellOnce(round, {1, 2}, HitStrength::Strong);
    Advance(round, WaterMech::RISE_DELAY);
    EXPECT_EQ(mech.CurrentWaterRow(), 2);
    EXPECT_EQ(goal.Progress.CurrentCount, 0);
    // The total starts at 2, one sponge for each row wanted, and the lost row adds one.
    EXPECT_EQ(mech.GetTileHelper(GridDir::DOWN).TileCreationProgress().TotalCount, 3)
        << "a row against the goal lets one more sponge come";
}

TEST_F(WaterMechTest, JetsAimAtTheTilesOfTheWantedDirection)
{
    PlainRound& round = Play(4, {{{2, 1}, 1, UP}, {{2, 3}, 2, DOWN}}, {{MechId::WATER, UP, 2}});
    auto& mech = round.Mech<WaterMech>();

    CellMarker goals;
    mech.MarkJetHitCellsForOwnGoals(goals, *mech.MainGoal());
    // The goal wants the line up, so the can is marked and the sponge is left out.
    EXPECT_EQ(goals.marked, (std::vector<GridCell>{{2, 1}}));

    // Gravity asks the water which hits would turn a cell's out-direction.
    auto& gravity = round.Mech<GravityMech>();
    GravityCell& target = *CellAt(round, {0, 0}).gravityCell;
    // Cell (0,0) is far from both tiles: what gets marked is the tile that moves the line the
    // right way, a can for UP and a sponge for DOWN, not the cell itself.
    for (const auto& [dir, cell] : {std::pair{GridDir::UP, GridCell{2, 1}}, std::pair{GridDir::DOWN, GridCell{2, 3}}}) {
        CellMarker outDir;
        gravity.OutDirApi().MarkJetHitCellsForOutDirChange(outDir, target, dir);
        EXPECT_EQ(outDir.marked, (std::vector<GridCell>{cell})) << dir.ToString();
    }
}

// A level file may give the water goal a sub id that names no direction:
// the round plays on, and a jet finds nothing to aim at for that goal.
TEST_F(WaterMechTest, AGoalOfNoDirectionGivesJetsNothingToAimAt)
{
    for (const int subId : {-1, 9, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(subId);
        PlainRound& round = Play(4, {{{2, 1}, 1, UP}, {{2, 3}, 2, DOWN}}, {{MechId::WATER, subId, 2}});
        // Such a goal does not become the main goal, so code reading MainGoal must be ready for
        // null.
        EXPECT_EQ(round.Mech<WaterMech>().MainGoal(), nullptr);
        CellMarker marker;
        EXPECT_NO_THROW(round.Mech<GoalMech>().MarkJetHitCellsForRoundGoals(marker));
        EXPECT_TRUE(marker.marked.empty());
    }
}

} // namespace

} // namespace WaterMechTests
