/*
 * Checks lollipop tiles through real hits on a settled round: a coloured weak hit starts a timed
 * change from grey to coloured, and a strong hit collects the tile. The mech counts as unstable
 * while a colouring is pending, so the tests step time by hand around COLORIZATION_TIME. Other
 * tests cover the generation limits, the goal counted in half steps and the restoring of a saved
 * round. Tile references are taken after loading and stay readable after a kill, because the tile
 * goes back to a pool.
 */
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace LollipopMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using State = LollipopTile::State;

// Colours 1-5 on the board; the hits below colour lollipops 6, which cannot match.
constexpr int HIT_COLOR = 6;

// The listed cells are the places where the tests put their lollipops; a test that needs another
// cell has to add it here.
PlainLevel LollipopBoard()
{
    PlainLevel plain;
    plain.board = StripedBoard(6, 5, {{3, 1}, {3, 3}, {4, 1}, {1, 2}});
    return plain;
}

// The lollipop block (version 55): (row, col, colour code).
ElementBlock LollipopBlock(const PlainLevel& plain, int maxTotal, int maxOnBoard,
                           const std::vector<std::tuple<int, int, int>>& lollipops)
{
    // Code -1 loads a grey lollipop, 0 one already coloured by the painter, and a positive code
    // one of that colour.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [row, col, c] : lollipops)
        list.push_back({{"p", CellIndex(plain, row, col)}, {"c", c}});
    return {"lollipop", 55,
            nlohmann::json{{"maxTotal", maxTotal}, {"maxOnBoard", maxOnBoard}, {"lollipops", list}}.dump()};
}

class LollipopMechTest : public ::testing::Test {
protected:
    // The cell must hold a tile. If that tile is of another type the reference cast throws
    // std::bad_cast, so a misplaced lollipop fails the test at once.
    static LollipopTile& At(PlainRound& round, GridCell pos)
    {
        return dynamic_cast<LollipopTile&>(*ApiOf(round).GetBoardCell(pos)->fixedTile);
    }
    // Takes a new source id per call, so two hits on one cell do not count as coming from the same
    // source. A colorId of 0 means a hit without colour.
    static void Hit(PlainRound& round, GridCell pos, HitStrength strength, int colorId)
    {
        auto& hits = round.Mech<HitMech>();
        hits.HitOneCellOnly(*ApiOf(round).GetBoardCell(pos), strength, colorId, hits.GenerateHitSourceId());
    }

    M3 engine;
};

TEST_F(LollipopMechTest, AColouredWeakHitColoursAGreyLollipopAfterItsTime)
{
    const PlainLevel plain = LollipopBoard();
    PlainRound round(ElementLevelText(plain, {LollipopBlock(plain, 4, 0, {{3, 1, -1}, {3, 3, 0}, {1, 2, 2}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<LollipopMech>();
    // This reference serves the whole test: colouring changes the same tile object in place and
    // does not swap in a new one.
    LollipopTile& grey = At(round, {3, 1});
    ASSERT_EQ(grey.state, State::NotColorized);
    EXPECT_FALSE(grey.isColorType);
    EXPECT_EQ(mech.GetOwnTileSubId(grey), 0);
    // Level codes: 0 is coloured by the painter, 2 is colour 2.
    EXPECT_EQ(At(round, {3, 3}).state, State::Colorized);
    EXPECT_TRUE(At(round, {3, 3}).hasColor);
    EXPECT_EQ(At(round, {1, 2}).ColorId(), 2);

    // Hits that do nothing: a weak one without colour, a hypothetical probe.
    Hit(round, {3, 1}, HitStrength::Weak, 0);
    EXPECT_EQ(grey.state, State::NotColorized);
    EXPECT_TRUE(mech.IsStable());

    Hit(round, {3, 1}, HitStrength::Weak, HIT_COLOR);
    EXPECT_EQ(grey.state, State::Colorizing);
    EXPECT_EQ(grey.targetColorId, HIT_COLOR);
    // The id is noted when the colouring starts. A tile returned to its pool has id 0, as the next
    // test shows, so the two then no longer match.
    EXPECT_EQ(grey.wasId, grey.Id());
    EXPECT_FALSE(mech.IsStable());
    EXPECT_EQ(mech.GetOwnTileSubId(grey), 0) << "the colour changes only at the end";
    Hit(round, {3, 1}, HitStrength::Weak, 2);
    EXPECT_EQ(grey.targetColorId, HIT_COLOR) << "a colourizing lollipop takes no second colour";

    // Stops 10 short of the end first, so that both an early and a late finish would fail.
    Advance(round, LollipopMech::COLORIZATION_TIME - 10);
    EXPECT_EQ(grey.state, State::Colorizing);
    Advance(round, 10);
    EXPECT_EQ(grey.state, State::Colorized);
    EXPECT_TRUE(grey.isColorType);
    EXPECT_TRUE(grey.hasColor);
    EXPECT_EQ(grey.ColorId(), HIT_COLOR);
    EXPECT_EQ(mech.GetOwnTileSubId(grey), HIT_COLOR);
    EXPECT_TRUE(mech.IsStable());
    Hit(round, {3, 1}, HitStrength::Weak, 2);
    EXPECT_EQ(grey.ColorId(), HIT_COLOR) << "a coloured lollipop keeps its colour";
}

TEST_F(LollipopMechTest, OverlappingColourizationsAndAKillMeanwhile)
{
    const PlainLevel plain = LollipopBoard();
    PlainRound round(ElementLevelText(plain, {LollipopBlock(plain, 4, 0, {{3, 1, -1}, {3, 3, -1}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<LollipopMech>();
    // Count the notifications, to show that overlapping colourings are reported as one unstable
    // period.
    int unstable = 0;
    int stable = 0;
    const auto unstableHandle = mech.HasBecomeUnstable().Add([&] { ++unstable; });
    const auto stableHandle = mech.HasBecomeStable().Add([&] { ++stable; });

    LollipopTile& first = At(round, {3, 1});
    LollipopTile& second = At(round, {3, 3});
    Hit(round, {3, 1}, HitStrength::Weak, HIT_COLOR);
    // The second colouring starts 100 after the first, so it also ends 100 later.
    Advance(round, 100);
    Hit(round, {3, 3}, HitStrength::Weak, HIT_COLOR);
    // The first is killed while it colours: its pending end only lets go of the instability.
    ApiOf(round).KillTile(first, false);
    EXPECT_EQ(mech.Tiles().size(), 1u);
    // 100 + (COLORIZATION_TIME - 100) reaches the moment the first colouring would have ended. The
    // mech must stay unstable, as the second still has 100 to run.
    Advance(round, LollipopMech::COLORIZATION_TIME - 100);
    EXPECT_FALSE(mech.IsStable());
    EXPECT_EQ(first.Id(), 0) << "back in its pool";
    EXPECT_EQ(first.ColorId(), 0);
    EXPECT_EQ(stable, 0);
    Advance(round, 100);
    EXPECT_TRUE(mech.IsStable());
    EXPECT_EQ(second.state, State::Colorized);
    // Two colourings started, yet each event fired once: on the first start and on the last end.
    EXPECT_EQ(unstable, 1);
    EXPECT_EQ(stable, 1);
    // The handlers capture local counters by reference, and the round is destroyed after those
    // counters, so they are removed while the counters still exist.
    mech.HasBecomeUnstable().Remove(unstableHandle);
    mech.HasBecomeStable().Remove(stableHandle);
}

TEST_F(LollipopMechTest, AStrongHitCollectsALollipopOfEitherKind)
{
    const PlainLevel plain = LollipopBoard();
    // The goal asks for every lollipop the level has: the fine progress counts half steps.
    PlainRound round(ElementLevelText(plain, {LollipopBlock(plain, 3, 0, {{3, 1, -1}, {3, 3, 4}})},
                                      {{MechId::LOLLIPOP, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<LollipopMech>();
    ASSERT_TRUE(mech.AccurateMainGoalProgress().has_value());
    // One of three already coloured: the fine progress starts over what is left.
    EXPECT_EQ(mech.AccurateMainGoalProgress()->TotalCount, 5);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 0);
    BoardCell& cell = *ApiOf(round).GetBoardCell({3, 1});

    Hit(round, {3, 1}, HitStrength::Strong, 0);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 1);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 2) << "a grey one is worth two half steps";
    EXPECT_EQ(cell.fixedTile, nullptr);
    // The tile is gone at once but its cell stays locked for KILL_CELL_LOCK_TIME, which keeps a
    // new tile from being fixed there meanwhile.
    EXPECT_GT(cell.tileFixLockCount, 0);
    Advance(round, LollipopMech::KILL_CELL_LOCK_TIME);
    EXPECT_EQ(cell.tileFixLockCount, 0);

    Hit(round, {3, 3}, HitStrength::Strong, 0);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 2);
    // A coloured one adds its remaining half step, 2 + 1 = 3. The 2 left of 5 belong to the third
    // lollipop, which is not on the board yet.
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, 3);
}

TEST_F(LollipopMechTest, GenerationKeepsToTheBudgetAndThePage)
{
    // The two flags are the answers expected from IsEnabledForGeneratorMech(true) and (false).
    // Passing false skips the total budget but not the page limit, as the last row shows. A
    // maxOnBoard of 0 sets no limit: with a total of 5 and two placed, three may still come.
    struct Case {
        int maxTotal;
        int maxOnBoard;
        bool enabledChecked;
        bool enabledUnchecked;
    };
    const Case cases[] = {
        {0, 0, false, true},  // a total of 0 never generates
        {2, 0, false, true},  // the two placed ones use it up
        {5, 0, true, true},
        {5, 2, false, false}, // the page holds its two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.maxTotal << " total, " << c.maxOnBoard << " on the page");
        const PlainLevel plain = LollipopBoard();
        PlainRound round(ElementLevelText(plain, {LollipopBlock(plain, c.maxTotal, c.maxOnBoard, {{3, 1, -1}, {4, 1, -1}})}, {}));
        ASSERT_EQ(round.LoadCode(), 0);
        auto& mech = round.Mech<LollipopMech>();
        // Sub id 0 is the grey variant and the others are colour ids, matching GetOwnTileSubId. An
        // unknown colour such as 9 gives null.
        TileGenerationSource& grey = *mech.GetOwnTileGenerationSource(0);
        EXPECT_EQ(grey.IsEnabledForGeneratorMech(true), c.enabledChecked);
        EXPECT_EQ(grey.IsEnabledForGeneratorMech(false), c.enabledUnchecked);
        EXPECT_NE(mech.GetOwnTileGenerationSource(3), nullptr);
        EXPECT_EQ(mech.GetOwnTileGenerationSource(9), nullptr);
        // A tile from a coloured source is coloured from the start and does not go through the
        // Colorizing state.
        auto& coloured = dynamic_cast<LollipopTile&>(mech.GetOwnTileGenerationSource(3)->CreateTile());
        EXPECT_EQ(coloured.state, State::Colorized);
        EXPECT_EQ(coloured.ColorId(), 3);
    }

    // A generator variant of a colour the engine lacks fails the load.
    PlainLevel plain = LollipopBoard();
    nlohmann::json generator = nlohmann::json::parse(GeneratorDataForTopRow(plain));
    // The tile list and the "w" list grow together, so the colour is what makes the load fail and
    // not lists of unequal length.
    generator["tiles"].push_back({{"m", MechId::LOLLIPOP}, {"t", 9}});
    generator["usuals"]["props"]["w"].push_back(1.0);
    plain.generatorData = generator.dump();
    // The exception comes out of the PlainRound constructor, so there is no LoadCode to read here.
    EXPECT_THROW(PlainRound(ElementLevelText(plain, {LollipopBlock(plain, 5, 0, {})}, {})),
                 Norvellan::Match3Core::M3Exception);
}

TEST_F(LollipopMechTest, ASnapshotBringsBackGreyAndColouredLollipops)
{
    const PlainLevel plain = LollipopBoard();
    PlainRound round(ElementLevelText(plain, {LollipopBlock(plain, 6, 0, {{3, 1, -1}, {3, 3, -1}})},
                                      {{MechId::LOLLIPOP, 0, 6}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<LollipopMech>();
    Hit(round, {3, 3}, HitStrength::Weak, HIT_COLOR);
    ASSERT_TRUE(round.Settle());
    // Read after the colouring has settled, so the value to restore includes the half step of the
    // coloured lollipop.
    const int accurate = mech.AccurateMainGoalProgress()->CurrentCount;
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // Collects both, so the goal, the fine progress and the tile list all differ from the saved
    // state before it is loaded.
    Hit(round, {3, 1}, HitStrength::Strong, 0);
    Hit(round, {3, 3}, HitStrength::Strong, 0);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(mech.Tiles().empty());
    levelRound.LoadState(*state);
    ASSERT_EQ(mech.Tiles().size(), 2u);
    // At() looks the tiles up again, since both were killed after the save.
    EXPECT_EQ(At(round, {3, 1}).state, State::NotColorized);
    EXPECT_EQ(At(round, {3, 3}).state, State::Colorized);
    EXPECT_EQ(At(round, {3, 3}).ColorId(), HIT_COLOR);
    EXPECT_TRUE(At(round, {3, 3}).isColorType);
    EXPECT_EQ(mech.AccurateMainGoalProgress()->CurrentCount, accurate);
    // Both placed lollipops count as created, so after loading 4 of the total of 6 remain for the
    // generators.
    EXPECT_EQ(mech.TileCreationProgress().CurrentCount, 2);
    EXPECT_EQ(mech.MainGoal()->Progress.CurrentCount, 0);
}

} // namespace

} // namespace LollipopMechTests
