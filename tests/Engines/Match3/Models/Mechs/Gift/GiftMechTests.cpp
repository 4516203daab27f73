/*
 * Plays rounds with gifts on a small board to check how they are loaded, given flowers, worn down
 * by hits and matches, taken by a robot, carried by a conveyor and restored from a snapshot. Most
 * tests write gift records into a level text through Gifts, load it as a PlainRound and settle it
 * before acting. Then they follow a gift through three places that must agree: the cell's gift
 * pointer, the list kept by GiftMech and the progress of the flower goal. Hits go through HitMech,
 * while the robot and conveyor steps call GiftMech directly.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Engines/Match3/Models/Mechs/Gift/IGiftMechListener.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace GiftMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

// Writes both kinds of events into one list, so a test can check their order as well as their
// content. It keeps a reference to the caller's list, which must outlive it.
class Journal final : public IGiftMechListener {
public:
    explicit Journal(std::vector<std::string>& lines) : _lines(lines) {}
    void OnGiftLevelChanged(BoardCell& cell, int level) override
    {
        _lines.push_back("level " + cell.Pos().ToString() + " " + std::to_string(level));
    }
    void OnGiftDestroyed(BoardCell& cell, bool hasFlower) override
    {
        _lines.push_back("destroyed " + cell.Pos().ToString() + (hasFlower ? " with a flower" : ""));
    }

private:
    std::vector<std::string>& _lines;
};

// Gift records: (row, col), level, flower mode.
struct GiftAt {
    std::pair<int, int> cell;
    int level;
    // 0 is a gift without a flower, 1 has one for certain, and 2 is a candidate that may get one
    // while the round loads.
    int flower = 0;
};

// With boolFlower the flag is written as true or false, the form used here for version 29 blocks.
// That form cannot express a candidate: mode 2 would become false.
nlohmann::json Gifts(const PlainLevel& plain, const std::vector<GiftAt>& gifts, bool boolFlower = false)
{
    nlohmann::json list = nlohmann::json::array();
    for (const GiftAt& gift : gifts) {
        nlohmann::json record = {{"p", CellIndex(plain, gift.cell.first, gift.cell.second)}, {"l", gift.level}};
        if (boolFlower)
            record["f"] = gift.flower == 1;
        else
            record["f"] = gift.flower;
        list.push_back(record);
    }
    return list;
}

class GiftMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *ApiOf(round).GetBoardCell({row, col}); }
    static void Hit(PlainRound& round, BoardCell& cell, HitStrength strength = HitStrength::Strong)
    {
        auto& hits = round.Mech<HitMech>();
        // Takes a new source id for each call, so several hits on one cell count as separate hits
        // and not as parts of the same one.
        hits.HitOneCellOnly(cell, strength, 0, hits.GenerateHitSourceId());
    }
    static int Flowers(GiftMech& gifts)
    {
        int count = 0;
        for (const Gift* gift : gifts.Gifts())
            count += gift->hasFlower ? 1 : 0;
        return count;
    }

    M3 engine;
};

// Two of the three gifts have flowers, so a goal for all of them comes to 2. The cases show which
// keys each block version reads to form that goal when the level has no goal block.
TEST_F(GiftMechTest, OlderBlocksDeclareTheirFlowerGoals)
{
    PlainLevel plain;
    // The listed cells are left without a level tile, so the gifts lie on free cells.
    plain.board = StripedBoard(5, 5, {{0, 0}, {0, 1}, {0, 2}});
    plain.withGoalBlock = false;
    const std::vector<GiftAt> gifts = {{{0, 0}, 1, 1}, {{0, 1}, 2, 1}, {{0, 2}, 1, 0}};
    struct Case {
        int version;
        nlohmann::json extra;
        // -1 marks a case in which no goal is formed and loading must report that.
        int goalTotal;
    };
    // With isGoalAll the written count of 1 is ignored and the flowers are counted, giving 2;
    // without it the 1 stands. A goal of 0 declares none, and version 55 takes no notice of the
    // old keys.
    const std::vector<Case> cases = {
        {29, {{"goalId", 1}}, 2},
        {42, {{"goalId", 1}, {"isGoalAll", true}, {"goalCount", 1}}, 2},
        {42, {{"goalId", 1}, {"isGoalAll", false}, {"goalCount", 1}}, 1},
        {44, {{"goal", 1}, {"isGoalAll", true}}, 2},
        {44, {{"goal", 0}, {"isGoalAll", true}}, -1},
        {55, {{"goalId", 1}, {"goal", 1}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("v" + std::to_string(c.version) + " " + c.extra.dump());
        nlohmann::json data = c.extra;
        data["gifts"] = Gifts(plain, gifts, c.version == 29);
        PlainRound round(FloorLevelText(plain, {{"gift", c.version, data}}, {}));
        if (c.goalTotal < 0) {
            EXPECT_EQ(round.LoadCode(), LevelLoadingResultCode::NO_ROUND_GOALS);
            continue;
        }
        ASSERT_EQ(round.LoadCode(), 0);
        const auto& goals = round.Mech<GoalMech>().RoundGoals();
        ASSERT_EQ(goals.size(), 1u);
        EXPECT_EQ(goals[0]->ProviderMech->Id(), MechId::GIFT);
        EXPECT_EQ(goals[0]->Progress.TotalCount, c.goalTotal);
        EXPECT_EQ(Flowers(round.Mech<GiftMech>()), 2);
    }
}

// One gift has its flower for certain and two are candidates, so a goal of 2 needs exactly one
// candidate. Which one depends on the round's seed alone, so a replay of the level gives the same
// board.
TEST_F(GiftMechTest, CandidatesGetFlowersByASeededShuffleUntilTheGoalCanBeMet)
{
    PlainLevel plain;
    plain.board = StripedBoard(5, 5, {{0, 0}, {0, 2}, {0, 4}});
    // Reads plain by reference, so the change to its board further down takes effect in the texts
    // built after it.
    const auto text = [&](int goal, std::vector<GiftAt> gifts) {
        return FloorLevelText(plain, {{"gift", 55, {{"gifts", Gifts(plain, gifts)}}}}, {{MechId::GIFT, 0, goal}});
    };
    const std::vector<GiftAt> gifts = {{{0, 0}, 1, 1}, {{0, 2}, 1, 2}, {{0, 4}, 1, 2}};
    std::vector<int> chosen;
    for (int seed = 1; seed <= 8; ++seed) {
        PlainRound round(text(2, gifts), seed);
        ASSERT_EQ(round.LoadCode(), 0);
        auto& giftMech = round.Mech<GiftMech>();
        EXPECT_EQ(Flowers(giftMech), 2);
        for (const Gift* gift : giftMech.Gifts()) {
            // A flowered gift gets no start tile; one without a flower does.
            EXPECT_EQ(gift->cell->fixedTile == nullptr, gift->hasFlower) << gift->pos.ToString();
            // Gift 0 has its flower from the level, so an index above 0 is a candidate picked by
            // the shuffle.
            if (gift->hasFlower && gift->idx > 0)
                chosen.push_back(gift->idx);
        }
        PlainRound again(text(2, gifts), seed);
        // The last entry belongs to the current seed, as each seed adds the one candidate that was
        // chosen.
        EXPECT_EQ(again.Mech<GiftMech>().Gifts()[chosen.back()]->hasFlower, true) << "the same seed, the same flower";
    }

    // Even with both candidates used there are three flowers, so a goal of 4 cannot be met and
    // loading reports it with a code of its own.
    EXPECT_EQ(PlainRound(text(4, gifts)).LoadCode(), LevelLoadingResultCode::NOT_ENOUGH_FLOWER_MARKS);

    // A candidate over a level tile cannot take a flower.
    plain.board = StripedBoard(5, 5, {{0, 0}});
    try {
        PlainRound round(text(2, {{{0, 0}, 1, 1}, {{0, 2}, 1, 2}}));
        ADD_FAILURE() << "loaded with code " << round.LoadCode();
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_THAT(fault.Message(), HasSubstr("cell must be free of tiles!"));
        EXPECT_EQ(fault.Code(), 2);
    }
}

// Follows one gift down from level 4. The tile inside is off the board at levels 4 and 3, is on
// the board but held at 2 and 1, and is left in the cell when the gift goes.
TEST_F(GiftMechTest, ALevelFourGiftRevealsItsTileOnTheSecondHitAndGoesOnTheFourth)
{
    PlainLevel plain;
    plain.board = StripedBoard(5, 5);
    PlainRound round(FloorLevelText(plain, {{"gift", 55, {{"gifts", Gifts(plain, {{{2, 2}, 4}, {{0, 0}, 1, 1}})}}}},
                                    {{MechId::GIFT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& gifts = round.Mech<GiftMech>();
    std::vector<std::string> lines;
    Journal journal(lines);
    // Declared after the journal and the list, so it is destroyed before them even when an assert
    // ends the test early.
    Engine::EventSubscription giftsListening = gifts.listeners.Subscribe(journal);
    BoardCell& cell = Cell(round, 2, 2);
    Tile* inner = cell.gift->innerTile;
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(inner->isOnBoard);

    // A weak hit takes off one level just as a strong one does: the journal shows 3 after it.
    Hit(round, cell, HitStrength::Weak);
    EXPECT_FALSE(inner->isOnBoard);
    Hit(round, cell);
    EXPECT_TRUE(inner->isOnBoard);
    EXPECT_EQ(cell.fixedTile, inner);
    EXPECT_FALSE(gifts.AllowsShuffleForTile(*inner)) << "the tile is held in the gift";
    Hit(round, cell);
    Hit(round, cell);
    EXPECT_EQ(cell.gift, nullptr);
    EXPECT_EQ(cell.fixedTile, inner) << "no removal lock, the tile simply stays";
    // The gift must give back its hold on the cell when it goes; a lock left behind would keep the
    // count above 0.
    EXPECT_EQ(cell.tileFixLockCount, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"level (2,2) 3", "level (2,2) 2", "level (2,2) 1", "destroyed (2,2)"}));
    // The goal counts flowers, so destroying this gift adds nothing. The one at (0, 0) has level 1
    // and a flower, and a single hit brings the count to 1.
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(gifts, 0)->Progress.CurrentCount, 0) << "no flower";
    Hit(round, Cell(round, 0, 0));
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(gifts, 0)->Progress.CurrentCount, 1);
    giftsListening.Reset();
}

// The gift at (2, 0) lies on a matched tile, and the one at (1, 0) is there to notice weak hits.
// Its one neighbour in the match is (2, 0), so an unchanged level 2 shows that the gift there let
// none out.
TEST_F(GiftMechTest, AMatchInsideALevelTwoGiftLowersItAndSendsNoWeakHits)
{
    // Only the swap of (3,2) with (2,2) matches: row 2, columns 0 to 2.
    const PlainLevel plain = SwapMatchLevel();
    PlainRound round(FloorLevelText(plain, {{"gift", 55, {{"gifts", Gifts(plain, {{{2, 0}, 2, 1}, {{1, 0}, 2}})}}}},
                                    {{MechId::GIFT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    Tile* matched = Cell(round, 2, 0).fixedTile;
    ASSERT_NE(matched, nullptr) << "a gift of level 2 keeps its tile";
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    ASSERT_NE(Cell(round, 2, 0).gift, nullptr);
    EXPECT_EQ(Cell(round, 2, 0).gift->level, 1);
    // The match would normally remove this tile. The gift gives up one level in its place, from 2
    // to 1, and the same tile object stays.
    EXPECT_EQ(Cell(round, 2, 0).fixedTile, matched) << "the gift took the match's hit";
    EXPECT_EQ(Cell(round, 1, 0).gift->level, 2) << "no weak hit left the gift's cell";
}

// First asks each rule about a cell with a gift and about a free one, then lets a robot take two
// gifts, one with a flower and one that hides a tile.
TEST_F(GiftMechTest, AGiftShutsItsCellAndARobotTakesItWithItsFlowerAtOnce)
{
    PlainLevel plain;
    plain.board = StripedBoard(5, 5, {{2, 2}});
    PlainRound round(FloorLevelText(plain, {{"gift", 55, {{"gifts", Gifts(plain, {{{2, 2}, 4, 1}, {{4, 4}, 4}})}}}},
                                    {{MechId::GIFT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& gifts = round.Mech<GiftMech>();
    BoardCell& gift = Cell(round, 2, 2);
    BoardCell& free = Cell(round, 0, 0);
    BoardCell& next = Cell(round, 1, 2);
    const auto gravity = RouteLink::MovingType{};
    struct Answer {
        const char* rule;
        bool atGift;
        bool atFree;
    };
    // Rules that answer whether something is blocked are negated, so that true means allowed in
    // each row. The loop below can then expect false at the gift and true at the free cell without
    // special cases.
    const std::vector<Answer> answers = {
        {"gravity in", gifts.AllowsGravityRoute(next, gift, gravity), gifts.AllowsGravityRoute(next, free, gravity)},
        {"gravity out", gifts.AllowsGravityRoute(gift, next, gravity), gifts.AllowsGravityRoute(free, next, gravity)},
        {"fix", gifts.AllowsFixTilesInCell(gift), gifts.AllowsFixTilesInCell(free)},
        {"spawn", gifts.AllowsTileSpawnOrReplaceAtCell(gift), gifts.AllowsTileSpawnOrReplaceAtCell(free)},
        {"start fill", gifts.AllowsSimpleTileSpawnAtStart(gift), gifts.AllowsSimpleTileSpawnAtStart(free)},
        {"swap", !gifts.BlocksNearbyPosActionWithCellsStably(next, gift), !gifts.BlocksNearbyPosActionWithCellsStably(next, free)},
        {"glove", gifts.AllowsGloveSwapAtCell(gift), gifts.AllowsGloveSwapAtCell(free)},
        {"tap", !gifts.TestBlocksBoostTrigger(gift), !gifts.TestBlocksBoostTrigger(free)},
        {"post-combo hit", gifts.TestAllowPostComboHitToBoostCell(gift), gifts.TestAllowPostComboHitToBoostCell(free)},
        {"weak hits", gifts.AllowsMatchWeakHitFromCell(gift), gifts.AllowsMatchWeakHitFromCell(free)},
        {"kite", gifts.AllowsKiteLifting(next, gift), gifts.AllowsKiteLifting(next, free)},
        {"parquet", gifts.AllowsParquetPassageAtCell(gift), gifts.AllowsParquetPassageAtCell(free)},
        {"spreading", gifts.AllowsSpreadableElementSpreading(next, gift), gifts.AllowsSpreadableElementSpreading(next, free)},
        {"lollipop", gifts.AllowsLollipopColorizationAtCell(gift), gifts.AllowsLollipopColorizationAtCell(free)},
    };
    for (const Answer& answer : answers) {
        EXPECT_FALSE(answer.atGift) << answer.rule;
        EXPECT_TRUE(answer.atFree) << answer.rule;
    }

    // The accurate progress counts levels, not flowers: the flowered gift has 4 of them. The other
    // level 4 gift has no flower and is left out, otherwise the total would be 8.
    EXPECT_EQ(gifts.GetAccurateRoundGoalProgress(0)->TotalCount, 4);
    EXPECT_TRUE(gifts.IsReadyToReactOnRobotMove(next, gift));
    EXPECT_TRUE(gifts.ReactOnRobotMove(next, gift));
    EXPECT_EQ(gift.gift, nullptr);
    // One robot move takes all four levels at once, so the accurate count jumps from its start to
    // the full 4 while the round goal below goes up by one flower.
    EXPECT_EQ(gifts.GetAccurateRoundGoalProgress(0)->CurrentCount, 4);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(gifts, 0)->Progress.CurrentCount, 1);

    // Still at level 4, so its tile is hidden and off the board. Taking the gift must put that
    // tile into the cell, or the cell would be left empty.
    BoardCell& hiding = Cell(round, 4, 4);
    Tile* inner = hiding.gift->innerTile;
    ASSERT_NE(inner, nullptr);
    EXPECT_TRUE(gifts.ReactOnRobotMove(*hiding.LeftCell, hiding));
    EXPECT_EQ(hiding.fixedTile, inner) << "the hidden tile is back";
    // The gift is gone by now, and a cell without one gives the robot nothing to react to.
    EXPECT_FALSE(gifts.ReactOnRobotMove(*hiding.LeftCell, hiding));
}

// The snapshot is taken first, then one gift is moved and another is hit. Loading must undo both,
// including the order of the gift list.
TEST_F(GiftMechTest, AConveyorCarriesTheGiftAndASnapshotBringsItBack)
{
    PlainLevel plain;
    plain.board = StripedBoard(5, 5, {{0, 0}});
    PlainRound round(FloorLevelText(plain,
                                    {{"gift", 55, {{"gifts", Gifts(plain, {{{1, 1}, 3}, {{3, 3}, 2}, {{0, 0}, 1, 1}})}}}},
                                    {{MechId::GIFT, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& gifts = round.Mech<GiftMech>();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    std::vector<std::string> moves;
    auto subscription = gifts.ElementsMovedToCells.Add([&moves](const GiftMech::CellMap& map) {
        for (const auto& [from, to] : map)
            moves.push_back(from->Pos().ToString() + "->" + to->Pos().ToString());
    });
    BoardCell& from = Cell(round, 1, 1);
    BoardCell& to = Cell(round, 1, 2);
    // The cast relies on the gift at (1, 1) being what the mech returns for that cell.
    auto* gift = static_cast<Gift*>(gifts.GetConveyorMovableElementAtCell(from));
    Tile* inner = gift->innerTile;
    ASSERT_NE(inner, nullptr);
    // Kept as a plain number, because loading makes the tiles anew and the pointer must not be
    // used after that.
    const int innerId = inner->Id();
    // The element is taken off its old cell before it is fixed in the new one, and the map names
    // the target cell, not the source. The moved event still reports the old cell as well.
    gifts.UnfixElementInCellForConveyor(from);
    IConveyorMovingReactMech::ElementsByCell moved;
    moved.Add(&to, gift);
    gifts.FixElementsInCellsForConveyor(moved);
    EXPECT_EQ(moves, (std::vector<std::string>{"(1,1)->(1,2)"}));
    EXPECT_EQ(to.gift, gift);
    EXPECT_EQ(gift->pos, GridCell(1, 2));
    EXPECT_EQ(gift->level, 3);
    EXPECT_EQ(gift->innerTile, inner);
    // A moved gift goes to the end of the list, though it was first before the move. After loading
    // it is expected at index 0 again.
    EXPECT_EQ(gifts.Gifts().back(), gift);
    // The handler writes to a local list, so it is removed once the moves have been checked and
    // does not hear the load.
    gifts.ElementsMovedToCells.Remove(subscription);
    Hit(round, Cell(round, 3, 3));

    levelRound.LoadState(*state);
    ASSERT_EQ(gifts.Gifts().size(), 3u);
    EXPECT_EQ(Cell(round, 1, 1).gift, gifts.Gifts()[0]);
    EXPECT_EQ(gifts.Gifts()[0]->pos, GridCell(1, 1));
    EXPECT_EQ(gifts.Gifts()[0]->innerTile->Id(), innerId);
    // The hit had brought this gift from 2 down to 1, so a 2 here comes from the snapshot.
    EXPECT_EQ(Cell(round, 3, 3).gift->level, 2);
}

} // namespace

} // namespace GiftMechTests
