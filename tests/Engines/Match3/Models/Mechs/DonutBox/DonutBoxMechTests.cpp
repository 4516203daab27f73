/*
 * Covers the donut box mech from level import to the last donut. A box fills a 2 x 2 square; hits
 * first remove its closures and then its nine donuts, and each donut taken counts towards the
 * round's goal. Hits carry a source number, which the box uses to refuse repeats until the board
 * rests, and boxes, goals and sources are restored by the round state. Loose donut tiles, older
 * block versions, faulty blocks and the seeded spread of donuts over a box's cells are checked
 * too. Most tests build level text, load a round and settle it before hitting cells.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMechState.h"
#include "Engines/Match3/Models/Mechs/DonutBox/IDonutBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/SquareObjectRoundKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <numeric>
#include <set>
#include <string>
#include <vector>

namespace DonutBoxMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// A box in a level block. The top left cell stands for the whole square, and a level of n means n
// - 1 closures over the donuts.
struct BoxEntry {
    GridCell topLeft;
    int level;
};

// Writes a version 73 block, the form with a level per box, loose donut tiles and limits on their
// number. A maxOnBoard of zero, the default, sets no page limit.
ElementBlock DonutBlockV73(const PlainLevel& plain, const std::vector<BoxEntry>& boxes, const std::vector<GridCell>& donuts,
                           int maxTotal, int maxOnBoard = 0)
{
    nlohmann::json boxList = nlohmann::json::array();
    for (const BoxEntry& box : boxes)
        boxList.push_back({{"p", CellIndex(plain, box.topLeft.row, box.topLeft.col)}, {"l", box.level}});
    nlohmann::json donutList = nlohmann::json::array();
    for (const GridCell& cell : donuts)
        donutList.push_back(CellIndex(plain, cell.row, cell.col));
    return {"donut-box", 73,
            nlohmann::json{{"boxes", boxList}, {"maxTotal", maxTotal}, {"maxOnBoard", maxOnBoard}, {"donuts", donutList}}
                .dump()};
}

// An older block: plain top-left indexes and its version's extra keys.
ElementBlock DonutBlockOld(const PlainLevel& plain, int version, const std::vector<GridCell>& boxes,
                           nlohmann::json extra = nlohmann::json::object())
{
    nlohmann::json indexes = nlohmann::json::array();
    for (const GridCell& cell : boxes)
        indexes.push_back(CellIndex(plain, cell.row, cell.col));
    extra["boxes"] = indexes;
    return {"donut-box", version, extra.dump()};
}

// Notes level and donut count as they stand when the listener is called. A damaged box reports its
// values after the hit, whereas a destroyed one still reports the donuts it held at the end.
struct Recorder final : IDonutBoxMechListener {
    void OnDonutBoxDamaged(DonutBox& box) override
    {
        calls.push_back("damaged l" + std::to_string(box.Level) + " d" + std::to_string(box.DonutCount));
    }
    void OnDonutBoxDestroyed(DonutBox& box) override { calls.push_back("destroyed d" + std::to_string(box.DonutCount)); }
    std::vector<std::string> calls;
};

class DonutBoxMechTest : public ::testing::Test {
protected:
    // Dereferences the goal without a check, so the level must declare a donut box goal.
    static int GoalCount(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<DonutBoxMech>(), 0)->Progress.CurrentCount;
    }
    // Gives -1 for a cell without layers, which keeps it distinct from a layer of level zero.
    static int LayerLevel(PlainRound& round, GridCell pos)
    {
        std::vector<CellLayer> layers;
        round.Mech<DonutBoxMech>().AppendCellLayers(CellAt(round, pos), layers);
        return layers.empty() ? -1 : layers.at(0).level;
    }

    M3 engine;
};

// Level 3 means two closures and nine donuts: 2 + 9 = 11 hits. The closures bring no goal
// progress, so the goal stays at 0 for two hits and then grows by one with each hit.
TEST_F(DonutBoxMechTest, ALevelThreeBoxTakesElevenHitsTwoClosuresEightDonutsAndTheLastOne)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    PlainRound round(ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 2}, 3}}, {}, 9)}, {{MechId::DONUT_BOX, 0, 9}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<DonutBoxMech>();
    Recorder recorder;
    // The recorder is declared before the subscription and so outlives it.
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    EXPECT_EQ(LayerLevel(round, {5, 3}), 11) << "closures left plus donuts";
    EXPECT_EQ(CellAt(round, {4, 2}).fixedTile, nullptr) << "no tile in a box";
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(CellAt(round, {4, 3})));
    EXPECT_EQ(LayerLevel(round, {5, 3}), 11) << "a probe changes nothing";

    std::vector<int> goals;
    for (int hit = 0; hit < 10; ++hit) {
        // Weak hits (a match beside it) count as well.
        HitCellOnce(round, {4 + hit % 2, 2 + hit / 2 % 2}, hit % 3 == 0 ? HitStrength::Weak : HitStrength::Strong);
        goals.push_back(GoalCount(round));
    }
    EXPECT_EQ(goals, (std::vector<int>{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(LayerLevel(round, {4, 2}), 1);
    EXPECT_FALSE(IsLocked(round, {4, 2}));
    HitCellOnce(round, {5, 2}, HitStrength::Strong);
    EXPECT_EQ(GoalCount(round), 9);
    ASSERT_EQ(recorder.calls.size(), 11u);
    // The first entry shows level 2, not 3, because the listener is told after the closure has
    // gone.
    EXPECT_EQ(recorder.calls[0], "damaged l2 d9");
    EXPECT_EQ(recorder.calls[1], "damaged l1 d9");
    EXPECT_EQ(recorder.calls[2], "damaged l1 d8");
    EXPECT_EQ(recorder.calls[9], "damaged l1 d1");
    // The final donut ends the box instead of damaging it, so the count is still 1 here, although
    // the goal has reached 9.
    EXPECT_EQ(recorder.calls[10], "destroyed d1");
    // The box leaves the list and its cells at once; only the locks on the four cells last longer
    // and keep tiles from falling in early.
    EXPECT_TRUE(mech.Boxes().empty());
    EXPECT_EQ(CellAt(round, {4, 2}).donutBox, nullptr);
    for (const GridCell pos : {GridCell{4, 2}, GridCell{4, 3}, GridCell{5, 2}, GridCell{5, 3}})
        EXPECT_TRUE(IsLocked(round, pos)) << pos.ToString();
    // Stops 10 ms before the lock ends, so the next 10 ms prove the exact duration.
    Advance(round, DonutBoxMech::DESTROYED_BOX_CELL_LOCK_TIME - 10);
    EXPECT_TRUE(IsLocked(round, {4, 2}));
    Advance(round, 10);
    EXPECT_FALSE(IsLocked(round, {4, 2})) << "free after 500 ms";
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(CellAt(round, {5, 3}).fixedTile, nullptr) << "the freed cells take tiles";
    mechListening.Reset();
}

// The layer is the closures left plus nine donuts. Levels of 1 and below have no closures and
// report 9; at the largest int the sum would be 8 too high for the type, so the report stays at
// the maximum.
TEST_F(DonutBoxMechTest, ABoxLevelAtTheEndsOfAnIntReportsItsLayerWithoutOverflowing)
{
    struct Case {
        int level;
        int reported;
    };
    for (const Case c : {Case{std::numeric_limits<int>::min(), 9}, Case{0, 9}, Case{1, 9},
                         Case{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}}) {
        const PlainLevel plain = SquareObjectBoard({{4, 2}});
        PlainRound round(
            ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 2}, c.level}}, {}, 9)}, {{MechId::DONUT_BOX, 0, 9}}));
        ASSERT_EQ(round.LoadCode(), 0) << c.level;
        EXPECT_EQ(LayerLevel(round, {4, 2}), c.reported) << c.level;
    }
}

// A source is remembered by the box it hits, so one match or wave touching several cells of the
// box counts once while the box is closed or still has nine donuts.
TEST_F(DonutBoxMechTest, ASourceTakesOneClosureOrTheFirstDonutUntilTheBoardRests)
{
    const PlainLevel plain = SquareObjectBoard({{4, 0}, {4, 3}});
    PlainRound round(ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 0}, 3}, {{4, 3}, 2}}, {}, 18)},
                                      {{MechId::DONUT_BOX, 0, 18}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<DonutBoxMech>();
    DonutBox& closed = *mech.Boxes().at(0);
    DonutBox& second = *mech.Boxes().at(1);

    // One match beside two cells of a closed box: one closure.
    const int match = NewSource(round);
    HitWithSource(round, {{4, 0}, {5, 0}}, HitStrength::Weak, match, 1);
    EXPECT_EQ(closed.Level, 2);

    // Level 2: the source opens it and then finds 9 donuts and is refused;
    // on 8 donuts and fewer the filter is off.
    const int wave = NewSource(round);
    HitWithSource(round, {{4, 3}, {4, 4}}, HitStrength::Strong, wave);
    EXPECT_EQ(second.Level, 1);
    EXPECT_EQ(second.DonutCount, 9);
    // A different source is not refused at nine donuts and takes the first one.
    HitWithSource(round, {{5, 4}}, HitStrength::Strong, NewSource(round));
    EXPECT_EQ(second.DonutCount, 8);
    // The same wave as before now counts on both cells, since the box is below nine donuts: 8 - 2
    // = 6.
    HitWithSource(round, {{5, 3}, {5, 4}}, HitStrength::Strong, wave);
    EXPECT_EQ(second.DonutCount, 6);
    // Source 0 is never refused nor kept: it takes the last closure and the first donut.
    HitWithSource(round, {{4, 1}, {5, 1}}, HitStrength::Weak, 0, 4);
    EXPECT_EQ(closed.Level, 1);
    EXPECT_EQ(closed.DonutCount, 8);
    // The second box gave 9 - 6 = 3 donuts and the first gave 1; the closures removed from both
    // add nothing.
    EXPECT_EQ(GoalCount(round), 4);
}

// The remembered sources are dropped when the board comes to rest, so the number that was good for
// one closure on two cells is good for another after settling.
TEST_F(DonutBoxMechTest, AfterTheBoardHasRestedTheSameSourceCountsAgain)
{
    const PlainLevel plain = SquareObjectBoard({{4, 0}});
    PlainRound round(ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 0}, 3}}, {}, 9)}, {{MechId::DONUT_BOX, 0, 9}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    DonutBox& box = *round.Mech<DonutBoxMech>().Boxes().at(0);
    const int source = NewSource(round);
    HitWithSource(round, {{4, 0}, {4, 1}}, HitStrength::Strong, source);
    EXPECT_EQ(box.Level, 2);
    ASSERT_TRUE(round.Settle());
    HitWithSource(round, {{4, 1}}, HitStrength::Strong, source);
    EXPECT_EQ(box.Level, 1);
}

// A box rebuilt from the state must not inherit the sources remembered by the box it replaces, or
// a reused source number would be refused.
TEST_F(DonutBoxMechTest, ABoxBackFromTheStateTakesTheSourceThatHitItAfterTheSave)
{
    const PlainLevel plain = SquareObjectBoard({{4, 0}});
    PlainRound round(
        ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 0}, 3}}, {}, 9)}, {{MechId::DONUT_BOX, 0, 9}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<DonutBoxMech>();
    // Saved before the source number is drawn, so loading also takes the numbering back to this
    // point.
    auto state = SaveRoundState(round);
    const int source = NewSource(round);
    HitWithSource(round, {{4, 0}}, HitStrength::Strong, source);
    ASSERT_EQ(mech.Boxes().at(0)->Level, 2);
    // Gone with its page before the board rests: it never forgets the source.
    mech.UnoccupyCellTileSlot(CellAt(round, {4, 0}));
    ASSERT_TRUE(mech.Boxes().empty());
    ASSERT_TRUE(round.Settle());

    LoadRoundState(round, *state);
    ASSERT_EQ(mech.Boxes().size(), 1u);
    // The restored round hands out the same number again, which is what makes the following hit a
    // real test of the memory.
    ASSERT_EQ(NewSource(round), source);
    HitWithSource(round, {{4, 1}}, HitStrength::Strong, source);
    // Level 2 means that the hit counted: the restored box was at level 3, and a refused source
    // would have left it there.
    EXPECT_EQ(mech.Boxes().at(0)->Level, 2);
}

// Removing a box by way of the page empties it into the goal even when its closures were never
// opened, and loading the state undoes both the removal and the progress.
TEST_F(DonutBoxMechTest, AProgressionRemovalCountsTheDonutsInsideAndTheStateBringsTheBoxBack)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}, {0, 0}});
    PlainRound round(ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 2}, 3}, {{0, 0}, 1}}, {}, 18)},
                                      {{MechId::DONUT_BOX, 0, 18}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<DonutBoxMech>();
    Recorder recorder;
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    LevelRound& levelRound = round.Round();
    // The state is taken from the settled round, before any hit, so it holds two full boxes and an
    // empty goal.
    ASSERT_TRUE(levelRound.SaveStateAllowed());
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    HitCellOnce(round, {0, 0}, HitStrength::Strong);
    // Naming one cell, here the lower right one, removes the whole box. Its nine donuts join the
    // one just taken from the other box: 1 + 9 = 10.
    mech.UnoccupyCellTileSlot(CellAt(round, {5, 3}));
    EXPECT_EQ(recorder.calls.back(), "destroyed d9") << "closed, never opened";
    EXPECT_EQ(GoalCount(round), 10);
    ASSERT_EQ(mech.Boxes().size(), 1u);
    ASSERT_TRUE(round.Settle());

    ASSERT_TRUE(levelRound.LoadStateAllowed());
    levelRound.LoadState(*state);
    ASSERT_EQ(mech.Boxes().size(), 2u);
    EXPECT_EQ(mech.Boxes()[0]->Level, 3);
    EXPECT_EQ(mech.Boxes()[1]->DonutCount, 9);
    // The cells must point to the restored box and not to the removed one; the order of the boxes
    // is kept as well.
    EXPECT_EQ(CellAt(round, {5, 3}).donutBox, mech.Boxes()[0]);
    EXPECT_EQ(GoalCount(round), 0);
    mechListening.Reset();
}

// Donut tiles may be generated only within what maxTotal leaves after the donuts in boxes, and
// only while fewer than maxOnBoard of them lie on the page.
TEST_F(DonutBoxMechTest, DonutTilesAreCollectedByAnyHitWithinTheRoundsTotalAndThePageLimit)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}}, {{1, 1}, {1, 3}});
    struct Case {
        int maxTotal;
        int maxOnBoard;
        int creationTotal;
        bool generates;
    };
    // 9 in the box; 2 placed at the start.
    const std::vector<Case> cases
        = {{5, 0, 0, false},  {9, 0, 0, false}, {12, 0, 3, true},
           {12, 2, 3, false}, {12, 3, 3, true}, {std::numeric_limits<int>::min() + 1, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("maxTotal " + std::to_string(c.maxTotal) + " maxOnBoard " + std::to_string(c.maxOnBoard));
        PlainRound round(ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 2}, 1}}, {{1, 1}, {1, 3}}, c.maxTotal, c.maxOnBoard)},
                                          {{MechId::DONUT_BOX, 0, 11}}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<DonutBoxMech>();
        EXPECT_EQ(mech.Tiles().size(), 2u) << "placed whatever the total";
        EXPECT_EQ(mech.TileCreationProgress().TotalCount, c.creationTotal);
        EXPECT_EQ(mech.TestGenerationSourceIsEnabled(true), c.generates);
    }
    PlainRound round(ElementLevelText(plain, {DonutBlockV73(plain, {{{4, 2}, 1}}, {{1, 1}, {1, 3}}, 11)},
                                      {{MechId::DONUT_BOX, 0, 11}}));
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<DonutBoxMech>();
    // The position is copied from the tile after settling, as the tile is gone once it is hit and
    // its cell is still needed for the lock checks.
    const GridCell donutCell = mech.Tiles().at(0)->fixedCell->Pos();
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(mech, 0)->Progress.CurrentCount, 0);
    // A weak hit is enough to collect a loose donut, which counts towards the same goal as those
    // in the boxes.
    HitCellOnce(round, donutCell, HitStrength::Weak);
    EXPECT_EQ(mech.Tiles().size(), 1u);
    EXPECT_EQ(GoalCount(round), 1);
    EXPECT_TRUE(IsLocked(round, donutCell));
    // The cell of a collected tile is locked for longer than those of a destroyed box: 1000 ms
    // against 500 ms.
    Advance(round, DonutBoxMech::COLLECTED_TILE_CELL_LOCK_TIME - 10);
    EXPECT_TRUE(IsLocked(round, donutCell));
    Advance(round, 10);
    EXPECT_FALSE(IsLocked(round, donutCell)) << "free after 1000 ms";
}

// Older blocks carry the goal themselves, under a key that depends on the version, and give no
// levels, so their boxes start open at level 1.
TEST_F(DonutBoxMechTest, OlderBlocksHoldLevelOneBoxesAndNoGeneratedDonutsAndDeclareTheirGoal)
{
    PlainLevel plain = SquareObjectBoard({{4, 0}, {4, 3}});
    // Without a separate goal block, a goal in the round can come only from the donut block
    // itself.
    plain.withGoalBlock = false;
    struct Case {
        int version;
        nlohmann::json extra;
        int goalTotal; // -1: none declared
    };
    // Where a goal is declared, its total is two boxes of nine donuts, 18. Only the value 1
    // declares it, under goalId in version 20 and goal in version 44; version 55 declares none
    // even with that value.
    const std::vector<Case> cases = {
        {20, {{"goalId", 1}}, 18}, {20, {{"goalId", 0}}, -1}, {44, {{"goal", 1}}, 18},
        {44, {{"goal", 2}}, -1},   {55, {{"goal", 1}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v" + std::to_string(c.version) + " " + c.extra.dump());
        PlainRound round(ElementLevelText(plain, {DonutBlockOld(plain, c.version, {{4, 0}, {4, 3}}, c.extra)}, {}));
        if (c.goalTotal < 0) {
            // A level left without a goal is refused, so there is no loaded round to look at and
            // the case ends here.
            EXPECT_EQ(round.LoadCode(), 103) << "no round goal";
            continue;
        }
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<DonutBoxMech>();
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(mech, 0);
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->Progress.TotalCount, c.goalTotal);
        ASSERT_EQ(mech.Boxes().size(), 2u);
        EXPECT_EQ(mech.Boxes()[1]->Level, 1);
        EXPECT_EQ(mech.TileCreationProgress().TotalCount, 0);
        EXPECT_FALSE(mech.TestGenerationSourceIsEnabled(true));
        EXPECT_EQ(mech.TryPostLoad(round.GetLevel()), 0);
    }
}

// Separates two kinds of fault: a version that has no importer, and blocks whose importer finds
// boxes or donuts in impossible places.
TEST_F(DonutBoxMechTest, BadBlocksFailTheImportNamingTheImporter)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}}, {{1, 1}});
    const auto [code, message] = ImportFault(plain, DonutBlockOld(plain, 21, {{4, 2}}));
    EXPECT_NE(message.find("Can't create importer for block: donut-box, for version: 21"), std::string::npos) << message;
    const int rows = static_cast<int>(plain.board.size());
    const int cols = static_cast<int>(plain.board[0].size());
    // In order: a box past the right edge, a box past the bottom edge, a donut one row below the
    // board, two boxes sharing (5,3), a donut inside a box, and two boxes of an older block
    // sharing a column.
    const std::vector<ElementBlock> bad = {
        DonutBlockV73(plain, {{{4, cols - 1}, 1}}, {}, 9),
        DonutBlockV73(plain, {{{rows - 1, 0}, 1}}, {}, 9),
        DonutBlockV73(plain, {{{4, 2}, 1}}, {{rows, 0}}, 9),
        DonutBlockV73(plain, {{{4, 2}, 1}, {{5, 3}, 1}}, {}, 18),
        DonutBlockV73(plain, {{{4, 2}, 1}}, {{5, 2}}, 10),
        DonutBlockOld(plain, 20, {{4, 2}, {4, 3}}),
    };
    for (const ElementBlock& block : bad) {
        const auto [badCode, badMessage] = ImportFault(plain, block);
        EXPECT_EQ(badCode, 2) << block.data;
        // The version number is left off the end of the name, so one check serves both the version
        // 73 and the version 20 importer.
        EXPECT_NE(badMessage.find("DonutBoxMechBlockImporterV"), std::string::npos) << badMessage;
    }
}

// Each of the four cells gets at least one of the nine donuts, which leaves 9 - 4 = 5 for the seed
// to spread.
TEST_F(DonutBoxMechTest, TheSeedSpreadsFiveOfTheNineDonutsOverTheCellsAndRepeats)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    const ElementBlock block = DonutBlockV73(plain, {{{4, 2}, 2}}, {}, 9);
    std::set<std::vector<int>> spreads;
    for (int seed = 1; seed <= 8; ++seed) {
        std::vector<int> first;
        // Two rounds are built from the same seed. The first run only stores its weights; the
        // second must match them.
        for (int run = 0; run < 2; ++run) {
            PlainRound round(ElementLevelText(plain, {block}, {}), seed);
            ASSERT_EQ(round.LoadCode(), 0);
            const std::vector<int> weights = WeightsAt<&BoardCellSavedFields::donutBoxHitCount>(round, {4, 2});
            EXPECT_EQ(std::accumulate(weights.begin(), weights.end(), 0), 9);
            EXPECT_GE(*std::min_element(weights.begin(), weights.end()), 1);
            if (run == 1) {
                EXPECT_EQ(weights, first) << "seed " << seed;
            }
            first = weights;
        }
        spreads.insert(first);
    }
    // Over eight seeds at least two spreads must differ, which shows that the seed has an effect
    // without tying the test to particular weights.
    EXPECT_GT(spreads.size(), 1u);
}

} // namespace

} // namespace DonutBoxMechTests
