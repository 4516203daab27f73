/*
 * Drives the nesting cat mech through whole loaded rounds: a cat carries a list of colours, one
 * for each order, and a strong hit either replaces it with a newborn of the next order or, at the
 * last order, removes it and counts towards the goal. Each test turns a board, one cat block and a
 * goal into level text, loads a round from it and reads the cat back. Where a birth is tested, the
 * order is load, settle, hit, advance by the swap duration, settle; checks placed between the hit
 * and the advance see the birth halfway.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>

namespace NestingCatMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

// Cell {2, 2} is handed over apart from the stripes because each test puts its cat there. As the
// middle of a 5 by 5 board it has a neighbour on all four sides.
PlainLevel CatBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(5, 5, {{2, 2}});
    return plain;
}

// The colour list also sets how many hits the cat takes: {1, 6, 6} gives orders 0, 1 and 2. A
// colour of 0 is one left for the load to draw.
ElementBlock CatBlock(const PlainLevel& plain, GridCell cell, const std::vector<int>& colors)
{
    // The brace level straight after "cats" makes its value an array holding one object; with one
    // level less it would be the object itself.
    return {"nesting-cat", 77,
            nlohmann::json{{"cats", {{{"p", CellIndex(plain, cell.row, cell.col)}, {"clrs", colors}}}}}.dump()};
}

class NestingCatMechTest : public ::testing::Test {
protected:
    // Fetch the cat anew after each birth or state load, since a birth puts another tile object in
    // the list. It throws because gtest's ASSERT macros work only in functions returning void; the
    // exception still fails the test.
    static NestingCatTile& OnlyCat(PlainRound& round)
    {
        const auto& cats = round.Mech<NestingCatMech>().Cats();
        if (cats.size() != 1)
            throw std::runtime_error("not one cat");
        return *cats[0];
    }
    static void HitCell(PlainRound& round, BoardCell& cell)
    {
        auto& hits = round.Mech<HitMech>();
        // A new source id for each call keeps two hits on one cat from counting as the same
        // source.
        hits.HitOneCellOnly(cell, HitStrength::Strong, 0, hits.GenerateHitSourceId());
    }

    // Constructed before the test body and destroyed after it, so it outlives the rounds, which
    // are locals of the bodies.
    M3 engine;
};

TEST_F(NestingCatMechTest, ThreeOrdersTakeThreeHitsAndEachBirthSwapsWithANeighbour)
{
    // With {1, 6, 6} the cat starts as colour 1 and both newborns are colour 6. Two hits give
    // births, and the third finds no order left.
    const PlainLevel plain = CatBoard();
    // Colour 6 is never generated, so the cats of order 1 and 2 never match.
    PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, {1, 6, 6})}, {{MechId::NESTING_CAT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<NestingCatMech>();
    MechApi& api = ApiOf(round);
    auto& hits = round.Mech<HitMech>();
    EXPECT_EQ(OnlyCat(round).ColorId(), 1);

    for (int order = 1; order <= 2; ++order) {
        SCOPED_TRACE(order);
        NestingCatTile& old = OnlyCat(round);
        BoardCell& from = *old.fixedCell;
        // Cell and colours are read before the hit, because afterwards the mother is in her pool
        // with her id reset to 0.
        const NestingCatTile::ColorList colors = old.ColorIds;
        HitCell(round, from);
        NestingCatTile& born = OnlyCat(round);
        ASSERT_NE(&born, &old);
        EXPECT_EQ(born.Order, order);
        EXPECT_EQ(born.ColorId(), 6);
        EXPECT_EQ(born.ColorIds, colors) << "a newborn shares its mother's colours";
        EXPECT_EQ(old.Id(), 0) << "the mother is back in its pool";
        EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0) << "a birth kills silently";
        // Mid-swap: neither tile may be hit and nothing spawns into either cell.
        ASSERT_EQ(born.swapFromCell, &from);
        BoardCell& to = *born.swapToCell;
        EXPECT_NE(&to, &from);
        EXPECT_EQ(born.fixedCell, nullptr);
        EXPECT_FALSE(hits.TestTileHitAllowed(&born));
        ASSERT_NE(born.swapTile.Get(), nullptr);
        EXPECT_FALSE(hits.TestTileHitAllowed(born.swapTile.Get()));
        EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(from));
        EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(to));
        // Kept now because swapTile is emptied when the swap ends, and the neighbour's landing
        // cell still has to be checked.
        Tile* neighbour = born.swapTile.Get();

        // Advancing by exactly the swap duration ends the birth: the two tiles have changed places
        // and the locks and counts are back to 0.
        Advance(round, NestingCatMech::SWAP_DURATION);
        EXPECT_EQ(born.fixedCell, &to);
        EXPECT_EQ(neighbour->fixedCell, &from);
        EXPECT_EQ(from.nestingCatProcessCount, 0);
        EXPECT_EQ(to.nestingCatProcessCount, 0);
        EXPECT_EQ(born.hitLockCount, 0);
        EXPECT_EQ(born.swapTile.Get(), nullptr);
        ASSERT_TRUE(round.Settle());
    }

    // The cat has moved with each birth, so its cell is looked up again. This hit meets order 2,
    // the last of three: no newborn appears, the goal goes from 0 to 1, and the emptied cell still
    // holds one fix lock.
    BoardCell& last = *OnlyCat(round).fixedCell;
    HitCell(round, last);
    EXPECT_TRUE(mech.Cats().empty());
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_EQ(last.tileFixLockCount, 1);
    (void)api;
}

TEST_F(NestingCatMechTest, WithNoGoodNeighbourTheBirthIsInPlaceAndAMovingCatIgnoresHits)
{
    const PlainLevel plain = CatBoard();
    PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, {6, 6})}, {{MechId::NESTING_CAT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = ApiOf(round);
    BoardCell& cell = *api.GetBoardCell({2, 2});
    NestingCatTile& cat = OnlyCat(round);

    // While the moving lock is held a hit changes nothing: same tile object, still order 0. It
    // must come off before the next hit, or that one would be ignored too.
    api.AddTileMovingLock(cat);
    HitCell(round, cell);
    EXPECT_EQ(&OnlyCat(round), &cat);
    EXPECT_EQ(cat.Order, 0);
    api.RemoveTileMovingLock(cat, true);

    // Locking all four neighbours leaves the birth no partner, so the cat has to be born in its
    // own cell.
    const std::vector<BoardCell*> neighbours = {cell.LeftCell, cell.RightCell, cell.UpCell, cell.DownCell};
    api.AddCellsLock(neighbours);
    const auto seed = api.Random().CurrentSeed();
    HitCell(round, cell);
    NestingCatTile& born = OnlyCat(round);
    EXPECT_EQ(born.swapToCell, &cell);
    EXPECT_EQ(born.swapTile.Get(), nullptr);
    // One cell stands for both ends of the swap here, so each count reads 2 and must still fall to
    // 0 when the birth ends.
    EXPECT_EQ(cell.tileFixLockCount, 2);
    EXPECT_EQ(cell.nestingCatProcessCount, 2);
    EXPECT_EQ(api.Random().CurrentSeed(), seed) << "no neighbour to choose: no draw";
    Advance(round, NestingCatMech::SWAP_DURATION);
    EXPECT_EQ(born.fixedCell, &cell);
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(cell.nestingCatProcessCount, 0);
    api.RemoveCellsLock(neighbours);

    // The cat has two colours and is now at order 1, so the next strong hit is its last. That is
    // why its cell is offered as the target for completing the goal.
    auto& mech = round.Mech<NestingCatMech>();
    EXPECT_FALSE(mech.AllowsShuffleForTile(born));
    EXPECT_TRUE(mech.AllowsShuffleForTile(*cell.LeftCell->fixedTile));
    EXPECT_TRUE(mech.WillDamageHindranceOnStrongCellHit(cell));
    EXPECT_FALSE(mech.AllowsTileSpawnOrReplaceAtCell(cell));
    EXPECT_EQ(mech.TryGetTargetCellForGoalCompletionByStrongHit(0), &cell) << "its last order";
}

// A colour bomb swapped with the cat blows after the birth has taken it as
// the neighbour: the blow removes it mid-swap, whatever its hit lock.
TEST_F(NestingCatMechTest, ANeighbourRemovedDuringTheBirthIsLeftOut)
{
    const PlainLevel plain = CatBoard();
    PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, {1, 6, 6})}, {{MechId::NESTING_CAT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = ApiOf(round);
    BoardCell& from = *OnlyCat(round).fixedCell;
    HitCell(round, from);
    NestingCatTile& born = OnlyCat(round);
    // Both the cell and the neighbour are taken from the newborn mid-swap, while it still points
    // to them.
    const BoardCell& to = *born.swapToCell;
    Tile* neighbour = born.swapTile.Get();
    ASSERT_NE(neighbour, nullptr);
    api.KillTile(*neighbour, true);

    // The swap runs its full time without the neighbour, and the counts of both cells must still
    // be released, or they would stay closed to spawning.
    Advance(round, NestingCatMech::SWAP_DURATION);
    EXPECT_EQ(born.swapTile.Get(), nullptr);
    EXPECT_EQ(born.hitLockCount, 0);
    EXPECT_EQ(from.nestingCatProcessCount, 0);
    EXPECT_EQ(to.nestingCatProcessCount, 0);
    ASSERT_TRUE(round.Settle());
    // The landing cell is not compared with `to`, since settling may move the cat on. What must
    // hold is that cat and cell point at each other.
    ASSERT_NE(born.fixedCell, nullptr) << "the cat lands, where the board's rules take it";
    EXPECT_EQ(born.fixedCell->fixedTile, &born);
}

// A glove waits a second before it swaps, and the player may strike a cat in
// one of its cells meanwhile: a birth still running when the delay ends holds
// the cell's tiles out of it, and the glove waits for it to end instead of
// swapping a second tile into the cell.
TEST_F(NestingCatMechTest, AGloveOnACatBornDuringItsDelaySwapsOnceTheBirthHasEnded)
{
    // The third number is the time of the hit, counted from the glove's trigger. The late cases
    // aim for a birth that outlasts the delay, the early one for a birth that is over before it.
    const GloveDelayCase cases[] = {
        {"the cat as the target, born late in the delay", {1, 2}, {2, 2}, GloveAction::GLOVE_DELAY - 100},
        {"the cat as the source, born late in the delay", {2, 2}, {1, 2}, GloveAction::GLOVE_DELAY - 100},
        {"born early, done before the delay ends", {1, 2}, {2, 2}, 100},
    };
    for (const GloveDelayCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PlainLevel plain = CatBoard();
        PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, {6, 6, 6})}, {{MechId::NESTING_CAT, 0, 1}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        const GloveAction& glove = *round.Mech<BoostActionMech>().GetGloveAction();
        ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<GloveBoostAction>(c.from, c.to)));
        Advance(round, c.hitAt);
        HitCell(round, CellAt(round, {2, 2}));
        const NestingCatTile& born = OnlyCat(round);
        // An in-place birth would involve no second tile, and the case would then not test the
        // clash with the glove.
        ASSERT_NE(born.swapFromCell, born.swapToCell) << "the birth swaps with a neighbour";
        const int birthEnd = c.hitAt + NestingCatMech::SWAP_DURATION;
        // The later of the two ends decides. A hit at 100 with a birth ending inside the delay
        // gives swapStart = GLOVE_DELAY; a late hit gives GLOVE_DELAY - 100 + SWAP_DURATION if
        // that is larger.
        const int swapStart = std::max(GloveAction::GLOVE_DELAY, birthEnd);

        // hitAt has already passed, so this stops at swapStart - 1, and the single step after it
        // lands on swapStart. The pair pins the start to the exact unit.
        Advance(round, swapStart - c.hitAt - 1);
        EXPECT_TRUE(glove.SwapProcesses().empty()) << "not swapping before " << swapStart;
        Advance(round, 1);
        EXPECT_EQ(glove.SwapProcesses().size(), 1u) << "swapping from " << swapStart;
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(TilesFixedOverOthers(round), std::vector<std::string>{}) << "fixed in a cell holding another tile";
    }
}

TEST_F(NestingCatMechTest, MissingColoursAreDrawnAtLoadTheSameForTheSameSeed)
{
    struct Case {
        std::vector<int> colors;
        int tileColor; // 0: the painter's
    };
    // In {0, 3} the first colour is missing, so the tile's starting colour is not checked against
    // a fixed value; in {2, 0} it is known to be 2.
    const Case cases[] = {{{0, 3}, 0}, {{2, 0}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tileColor);
        std::vector<std::vector<int>> drawn;
        // Two separate rounds with the same seed, 5, must draw equal lists. The list is copied out
        // because each round dies at the end of its pass.
        for (int run = 0; run < 2; ++run) {
            const PlainLevel plain = CatBoard();
            PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, c.colors)}, {{MechId::NESTING_CAT, 0, 1}}),
                             5);
            ASSERT_EQ(round.LoadCode(), 0);
            const NestingCatTile& cat = OnlyCat(round);
            drawn.push_back(*cat.ColorIds);
            EXPECT_TRUE(cat.hasColor);
            if (c.tileColor != 0) {
                EXPECT_EQ(cat.ColorId(), c.tileColor);
            }
        }
        EXPECT_EQ(drawn[0], drawn[1]);
        // Given colours must survive and only zeros may be filled: {0, 3} may become {4, 3} but
        // never {4, 2}. Drawn values stay within 1 to 5.
        for (std::size_t i = 0; i < c.colors.size(); ++i) {
            if (c.colors[i] != 0)
                EXPECT_EQ(drawn[0][i], c.colors[i]);
            else
                EXPECT_TRUE(drawn[0][i] >= 1 && drawn[0][i] <= 5) << drawn[0][i];
        }
    }
}

TEST_F(NestingCatMechTest, LevelsThatCannotGiveCatsTheirColoursFailTheLoadByName)
{
    struct Case {
        bool catVariant;
        const char* message;
    };
    // One fault for each message: the first adds a cat to the generator's tiles, the second
    // empties its colours so the 0 in {0, 4} cannot be drawn.
    for (const Case& c : {Case{true, "never generated"}, Case{false, "generatable colours"}}) {
        SCOPED_TRACE(c.message);
        PlainLevel plain = CatBoard();
        nlohmann::json generator = nlohmann::json::parse(GeneratorDataForTopRow(plain));
        if (c.catVariant) {
            generator["tiles"].push_back({{"m", MechId::NESTING_CAT}, {"t", 0}});
            // The weights grow along with the tiles, so both lists gain one entry.
            generator["usuals"]["props"]["w"].push_back(1.0);
        } else {
            generator["colors"] = nlohmann::json::array();
        }
        plain.generatorData = generator.dump();
        try {
            // The constructor itself is expected to throw, so the line after it runs only when a
            // faulty level has loaded.
            PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, {0, 4})}, {{MechId::NESTING_CAT, 0, 1}}));
            ADD_FAILURE() << "loaded with code " << round.LoadCode();
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_THAT(fault.Message(), HasSubstr(c.message));
            EXPECT_EQ(fault.Code(), 2);
        }
    }
}

TEST_F(NestingCatMechTest, ASnapshotBringsBackTheCatsOrder)
{
    const PlainLevel plain = CatBoard();
    PlainRound round(ElementLevelText(plain, {CatBlock(plain, {2, 2}, {6, 6, 6})}, {{MechId::NESTING_CAT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    HitCell(round, *OnlyCat(round).fixedCell);
    ASSERT_TRUE(round.Settle());
    // The cell is noted after settling, as the birth and any later movement may have taken the cat
    // away from {2, 2}.
    BoardCell* cell = OnlyCat(round).fixedCell;
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    HitCell(round, *cell);
    ASSERT_TRUE(round.Settle());
    // Proves the round really moved on after the save; otherwise finding order 1 below would show
    // nothing about the restore.
    ASSERT_EQ(OnlyCat(round).Order, 2);
    levelRound.LoadState(*state);
    // Order 1 of three colours means one more birth is due, hence no last order yet.
    const NestingCatTile& cat = OnlyCat(round);
    EXPECT_EQ(cat.Order, 1);
    EXPECT_EQ(cat.fixedCell, cell);
    EXPECT_EQ(*cat.ColorIds, (std::vector<int>{6, 6, 6}));
    EXPECT_FALSE(cat.HasLastOrder());
}

} // namespace

} // namespace NestingCatMechTests
