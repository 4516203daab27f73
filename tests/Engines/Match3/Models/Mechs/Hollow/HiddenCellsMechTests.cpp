/*
 * Runs the same four tests over two board elements, hollow and jam, through the HiddenCellsMech
 * type they share: loading, the hit that uncovers a cell, what a covered cell refuses, and the
 * snapshot. The fixture turns the current Element into level text, a PlainRound is built from it,
 * and the load code is checked before the round settles and the mech is looked up. The mech's own
 * list of hidden cells and the engine's IsCellHidden are checked against each other, since both
 * must change together. Where the two elements differ, the tests branch on the mech id or on a
 * cast.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3/Models/Mechs/Hollow/HollowMech.h"
#include "Engines/Match3/Models/Mechs/Jam/JamMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace HiddenCellsMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// What varies between the two runs: id and version head the element's block in the level text, key
// names the JSON array that holds the cell indices, and mechId picks out the steps that hold for
// jam alone.
struct Element {
    const char* id;
    int version;
    const char* key;
    int mechId;
};
// Its id only: gtest would otherwise print the struct's bytes, padding included.
void PrintTo(const Element& element, std::ostream* out)
{
    *out << element.id;
}
const Element HOLLOW{"hollow", 28, "hollowCells", MechId::HOLLOW};
const Element JAM{"jam", 74, "jamCells", MechId::JAM};

class HiddenCellsMechTest : public ::testing::TestWithParam<Element> {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *ApiOf(round).GetBoardCell({row, col}); }

    // Hidden cells (1,1), (1,2) and (4,3) on the striped board; a jam round
    // has the jam goal, a hollow round the plain colour goal.
    std::string LevelText(const std::vector<int>& extraCells = {})
    {
        // The order matters: the loading test expects (4,3) at index 2 of HiddenCells(), and the
        // jam target check expects (1,1), the first one listed.
        nlohmann::json cells = {CellIndex(plain, 1, 1), CellIndex(plain, 1, 2), CellIndex(plain, 4, 3)};
        for (const int index : extraCells)
            cells.push_back(index);
        std::vector<GoalEntry> goals;
        if (GetParam().mechId == MechId::JAM)
            goals.push_back({MechId::JAM, 0, 3});
        return ElementLevelText(plain, {{GetParam().id, GetParam().version, nlohmann::json{{GetParam().key, cells}}.dump()}},
                                goals);
    }
    // Built with the fixture before the test body runs, so it outlives the rounds, which are
    // locals of the tests.
    M3 engine;
    PlainLevel plain = [] {
        PlainLevel level;
        level.board = StripedBoard(6, 5);
        return level;
    }();
};

TEST_P(HiddenCellsMechTest, LoadsItsCellsAsHiddenAndRefusesACellOffTheBoard)
{
    PlainRound round(LevelText());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = *ApiOf(round).FindMech<HiddenCellsMech>();
    ASSERT_EQ(mech.HiddenCells().size(), 3u);
    EXPECT_EQ(mech.HiddenCells()[2], &Cell(round, 4, 3)) << "level order";
    for (auto [row, col] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{4, 3}}) {
        EXPECT_TRUE(mech.IsHidden(Cell(round, row, col)));
        EXPECT_TRUE(ApiOf(round).IsCellHidden(Cell(round, row, col))) << "the engine follows the element";
    }
    EXPECT_FALSE(ApiOf(round).IsCellHidden(Cell(round, 0, 0)));
    // The bad index is refused by an exception from the constructor, so there is no load code to
    // read. Index 200 lies far past the 54 cells of a board of 6 rows by 9 columns.
    try {
        PlainRound bad(LevelText({200}));
        ADD_FAILURE() << "a cell off the board loads";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }
}

TEST_P(HiddenCellsMechTest, TheFirstRealHitStopsAndUncoversTheCellAndItsStateFollowsAMillisecondLater)
{
    PlainRound round(LevelText());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = ApiOf(round);
    auto& mech = *api.FindMech<HiddenCellsMech>();
    auto& hits = round.Mech<HitMech>();
    BoardCell& cell = Cell(round, 1, 1);
    // Remembered before the first hit, so that the tile can be compared by identity: the same
    // pointer after the hit on the cover, another one after the hit that reaches the tile.
    Tile* tile = cell.fixedTile;
    ASSERT_NE(tile, nullptr);
    std::vector<std::string> unhidden;
    // The handler writes into unhidden by reference. Being declared later, the subscription is
    // destroyed before both the vector and the round.
    Engine::EventSubscription subscription(mech.CellUnhideEvent(),
                                           [&unhidden](BoardCell& c) { unhidden.push_back(c.Pos().ToString()); });

    // The two questions differ on a covered cell: a strong hit would have an effect there, namely
    // on the cover, yet the tile below may not be hit.
    EXPECT_TRUE(hits.TestSomeEffectWillOccurOnCellStrongHit(cell));
    EXPECT_TRUE(mech.IsHidden(cell)) << "a hypothetical hit uncovers nothing";
    EXPECT_FALSE(hits.TestTileHitAllowed(tile));

    // A weak hit is enough to uncover. The list then drops from 3 cells to 2 within the call,
    // before the round is advanced.
    hits.HitOneCellOnly(cell, HitStrength::Weak, 0, hits.GenerateHitSourceId());
    EXPECT_FALSE(mech.IsHidden(cell));
    EXPECT_FALSE(api.IsCellHidden(cell));
    EXPECT_EQ(cell.fixedTile, tile) << "the hit stopped at the cover";
    EXPECT_EQ(unhidden, (std::vector<std::string>{"(1,1)"}));
    EXPECT_EQ(mech.HiddenCells().size(), 2u);
    EXPECT_TRUE(hits.TestTileHitAllowed(tile));
    if (GetParam().mechId == MechId::JAM) {
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(dynamic_cast<JamMech&>(mech), 0);
        ASSERT_NE(goal, nullptr);
        EXPECT_EQ(goal->Progress.CurrentCount, 1);
    }
    // The round settles between the hits, and the second hit takes a source id of its own.
    ASSERT_TRUE(round.Settle());
    hits.HitOneCellOnly(cell, HitStrength::Strong, 0, hits.GenerateHitSourceId());
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(cell.fixedTile, tile) << "the next hit reaches the tile";
}

TEST_P(HiddenCellsMechTest, AHiddenCellRefusesSwapsBoostersLollipopsAndSpreadingAndOnlyJamHoldsThePage)
{
    PlainRound round(LevelText());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = *ApiOf(round).FindMech<HiddenCellsMech>();
    BoardCell& hidden = Cell(round, 1, 1);
    BoardCell& open = Cell(round, 0, 1);
    EXPECT_FALSE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(0, 1), GridCell(1, 1))));
    EXPECT_TRUE(mech.BlocksNearbyPosActionWithCellsStably(open, hidden));
    EXPECT_TRUE(mech.BlocksCellForNearbyPosActionStably(hidden));
    EXPECT_TRUE(mech.TestBlocksBoostTrigger(hidden));
    EXPECT_FALSE(mech.AllowsLollipopColorizationAtCell(hidden));
    // Spreading is refused by its target and not by its source: from open into hidden is blocked,
    // from hidden out to open is allowed.
    EXPECT_FALSE(mech.AllowsSpreadableElementSpreading(open, hidden));
    EXPECT_TRUE(mech.AllowsSpreadableElementSpreading(hidden, open));
    EXPECT_FALSE(mech.TestBlocksBoostTrigger(open));

    // The upper and lower three rows of the board. The upper half holds the covers at (1,1) and
    // (1,2), the lower half the one at (4,3).
    const Norvellan::Match3Core::GridRect top(0, 0, 3, 9);
    const Norvellan::Match3Core::GridRect bottom(3, 0, 3, 9);
    // The pointer cast gives null in a hollow round and so selects the other branch, where the
    // reference cast would throw if the mech were neither type.
    if (auto* jam = dynamic_cast<JamMech*>(&mech)) {
        EXPECT_FALSE(jam->AllowsProgressionPageSwitchByOwnRoundGoals({}, top, bottom));
        EXPECT_EQ(jam->TryGetTargetCellForGoalCompletionByStrongHit(0), &hidden);
    } else {
        auto& hollow = dynamic_cast<HollowMech&>(mech);
        EXPECT_TRUE(hollow.HidesTileSlotAtCell(hidden));
        EXPECT_FALSE(hollow.HidesTileSlotAtCell(open));
    }
}

TEST_P(HiddenCellsMechTest, ASnapshotBringsBackTheHiddenCells)
{
    PlainRound round(LevelText());
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = *ApiOf(round).FindMech<HiddenCellsMech>();
    auto& hits = round.Mech<HitMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    // Saved while all three cells are covered. The two hits below leave one, so the load has to
    // put back two covers, in the mech and in the engine's view alike.
    levelRound.SaveState(*state);
    hits.HitOneCellOnly(Cell(round, 1, 1), HitStrength::Strong, 0, hits.GenerateHitSourceId());
    hits.HitOneCellOnly(Cell(round, 4, 3), HitStrength::Strong, 0, hits.GenerateHitSourceId());
    ASSERT_TRUE(round.Settle());
    levelRound.LoadState(*state);
    EXPECT_EQ(mech.HiddenCells().size(), 3u);
    EXPECT_TRUE(mech.IsHidden(Cell(round, 1, 1)));
    EXPECT_TRUE(mech.IsHidden(Cell(round, 4, 3)));
    EXPECT_TRUE(ApiOf(round).IsCellHidden(Cell(round, 1, 1))) << "the engine hides the cell again";
    EXPECT_FALSE(ApiOf(round).UnhiddenCells().Contains(&Cell(round, 4, 3)));
}

// Four tests times two elements make eight runs. The id becomes the suffix of the test name, so it
// has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(HollowAndJam, HiddenCellsMechTest, ::testing::Values(HOLLOW, JAM),
                         [](const ::testing::TestParamInfo<Element>& info) { return std::string(info.param.id); });

} // namespace

} // namespace HiddenCellsMechTests
