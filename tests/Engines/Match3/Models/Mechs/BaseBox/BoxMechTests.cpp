/*
 * Loads complete rounds from generated level text and checks how boxes and colour boxes behave in
 * them. The helpers turn box records into JSON, send single hits at a cell, and reduce a failed
 * load to a number. A typical test loads a round, lets it settle, acts on a cell through the hit,
 * robot, conveyor or snapshot calls, then compares the cell's slots, the mech's box list and the
 * goal progress. Box events are read through a listener whose subscription must end before the
 * listener does. Where timing matters, the round is advanced by exact amounts of time.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BaseBox/IBaseBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/FloorRoundKit.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace BoxMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using ::testing::HasSubstr;

// Turns box events into text in the order they arrive, so one vector comparison checks both which
// events came and their sequence. It writes into the caller's vector through a reference, so that
// vector has to outlive the journal.
class Journal final : public IBaseBoxMechListener {
public:
    explicit Journal(std::vector<std::string>& lines) : _lines(lines) {}
    // The level is read during the callback, after the hit has been applied: a level 3 box hit
    // once gives "level 2".
    void OnBoxLevelChanged(BaseBox& box) override { _lines.push_back("level " + std::to_string(box.Level)); }
    // Reads the position through the box's cell pointer, so the box must still point at its cell
    // when the destroy event is sent.
    void OnBoxDestroyed(BaseBox& box) override { _lines.push_back("destroyed " + box.Cell->Pos().ToString()); }
    void OnBoxMoved(BaseBox& box) override { _lines.push_back("moved " + box.Cell->Pos().ToString()); }

private:
    std::vector<std::string>& _lines;
};

// Box records: (row, col), level and, for colour boxes, colour.
struct BoxAt {
    std::pair<int, int> cell;
    int level;
    // A negative value means the record gets no "c" key at all. Zero is different: it is written
    // out, and a colour box then draws its colour at load.
    int color = -1;
};

// Keeps the order of the given list, which tests rely on when they look up a loaded box by its
// index.
nlohmann::json Boxes(const PlainLevel& plain, const std::vector<BoxAt>& boxes)
{
    nlohmann::json list = nlohmann::json::array();
    for (const BoxAt& box : boxes) {
        nlohmann::json record = {{"p", CellIndex(plain, box.cell.first, box.cell.second)}, {"l", box.level}};
        // The test is for zero or more, not above zero, because a record with "c" set to 0 must
        // reach the importer.
        if (box.color >= 0)
            record["c"] = box.color;
        list.push_back(record);
    }
    return list;
}

PlainLevel StripedLevel()
{
    PlainLevel plain;
    plain.board = StripedBoard(5, 5);
    return plain;
}

class BoxMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return *ApiOf(round).GetBoardCell({row, col}); }
    // Each call asks for its own hit source id, so repeated calls on one cell act as separate
    // hits. The defaults give a strong hit with colour id 0.
    static void Hit(PlainRound& round, BoardCell& cell, HitStrength strength = HitStrength::Strong, int colorId = 0)
    {
        auto& hits = round.Mech<HitMech>();
        hits.HitOneCellOnly(cell, strength, colorId, hits.GenerateHitSourceId());
    }
    // A load can fail in two ways: the round is built and reports a code, or building it throws an
    // M3Exception that carries one. Both end as the same plain number here, and any other
    // exception type still escapes to the test.
    static int LoadCodeOf(const std::string& text)
    {
        try {
            PlainRound round(text);
            return round.LoadCode();
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            return fault.Code();
        }
    }

    // Constructed before the test body and destroyed after it, so it is alive for as long as any
    // round the body creates.
    M3 engine;
};

TEST_F(BoxMechTest, EveryBlockVersionPlacesItsBoxesAndTheOlderOnesDeclareTheirGoal)
{
    PlainLevel plain = StripedLevel();
    // With no separate goal block, a goal can only come from the box block itself, which is what
    // the goalTotal column checks.
    plain.withGoalBlock = false;
    struct Case {
        const char* id;
        int version;
        nlohmann::json extra;
        int goalTotal; // -1: no goal declared, the level has none
    };
    // The same three boxes go into every row. Where a goal is declared its total is 3, the number
    // of boxes, although their levels add up to 1 + 2 + 3 = 6.
    const std::vector<Case> cases = {
        {"box", 20, nlohmann::json::object(), -1},
        {"box", 30, {{"goalId", 1}}, 3},
        {"box", 30, {{"goalId", 0}}, -1},
        {"box", 44, {{"goal", 1}}, 3},
        {"box", 44, {{"goal", 0}}, -1},
        {"box", 55, nlohmann::json::object(), -1},
        {"color-box", 84, nlohmann::json::object(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " v" + std::to_string(c.version) + " " + c.extra.dump());
        nlohmann::json data = c.extra;
        // Colours are given for every row, so the plain box versions are also loaded with a "c"
        // key in their records.
        data["boxes"] = Boxes(plain, {{{0, 0}, 1, 2}, {{1, 1}, 2, 3}, {{4, 4}, 3, 4}});
        const std::string text = FloorLevelText(plain, {{c.id, c.version, data}}, {});
        if (c.goalTotal < 0) {
            EXPECT_EQ(LoadCodeOf(text), LevelLoadingResultCode::NO_ROUND_GOALS);
            continue;
        }
        PlainRound round(text);
        ASSERT_EQ(round.LoadCode(), 0);
        const auto& goals = round.Mech<GoalMech>().RoundGoals();
        ASSERT_EQ(goals.size(), 1u);
        EXPECT_EQ(goals[0]->ProviderMech->Id(), MechId::BOX);
        EXPECT_EQ(goals[0]->Progress.TotalCount, c.goalTotal);
        EXPECT_EQ(round.Mech<BoxMech>().Boxes().size(), 3u);
        EXPECT_EQ(Cell(round, 1, 1).box->Level, 2);
        EXPECT_EQ(Cell(round, 1, 1).fixedTile, nullptr) << "the box hides its cell's tile";
    }
    // A goal block makes the other versions load too.
    for (const auto& [id, version] : std::vector<std::pair<const char*, int>>{{"box", 20}, {"box", 55}, {"color-box", 84}}) {
        // A fresh level is needed because the one above has its goal block switched off.
        PlainLevel withGoal = StripedLevel();
        // The goal has to name the mech that owns the block's boxes, so the id follows the block's
        // name.
        const int mechId = std::string(id) == "box" ? MechId::BOX : MechId::COLOR_BOX;
        PlainRound round(FloorLevelText(withGoal, {{id, version, {{"boxes", Boxes(withGoal, {{{2, 2}, 1, 5}})}}}},
                                        {{mechId, 0, 1}}));
        EXPECT_EQ(round.LoadCode(), 0) << id << " v" << version;
    }
}

TEST_F(BoxMechTest, BadBoxDataFailsTheLoadWithCodeTwo)
{
    const PlainLevel plain = StripedLevel();
    struct Case {
        const char* id;
        int version;
        std::string boxes;
    };
    // The records are raw JSON because Boxes() could not express them: it derives "p" from a row
    // and column and leaves out a negative colour. The first two rows have a bad position, the
    // last two a bad colour.
    const std::vector<Case> cases = {
        {"box", 55, R"([{"p":45,"l":1}])"},
        {"box", 55, R"([{"p":-1,"l":1}])"},
        {"color-box", 84, R"([{"p":3,"l":1,"c":7}])"},
        {"color-box", 84, R"([{"p":3,"l":1,"c":-1}])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        const int mechId = std::string(c.id) == "box" ? MechId::BOX : MechId::COLOR_BOX;
        EXPECT_EQ(LoadCodeOf(FloorLevelText(plain, {{c.id, c.version, {{"boxes", nlohmann::json::parse(c.boxes)}}}},
                                            {{mechId, 0, 1}})),
                  2);
    }
    // A version the registry does not list has no importer.
    try {
        // Built directly instead of through LoadCodeOf, which would keep only the code and lose
        // the message checked below.
        PlainRound round(FloorLevelText(plain, {{"box", 21, {{"boxes", Boxes(plain, {{{0, 0}, 1}})}}}},
                                        {{MechId::BOX, 0, 1}}));
        // Reached only when nothing was thrown; without it a successful load would let the test
        // pass.
        ADD_FAILURE() << "loaded with code " << round.LoadCode();
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_THAT(fault.Message(), HasSubstr("Can't create importer for block: box, for version: 21"));
    }
}

TEST_F(BoxMechTest, EachHitTakesALevelAndHypotheticalHitsChangeNothing)
{
    const PlainLevel plain = StripedLevel();
    PlainRound round(FloorLevelText(plain, {{"box", 55, {{"boxes", Boxes(plain, {{{1, 1}, 3}})}}}}, {{MechId::BOX, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<BoxMech>();
    std::vector<std::string> lines;
    Journal journal(lines);
    Engine::EventSubscription boxesListening = boxes.listeners.Subscribe(journal);
    BoardCell& cell = Cell(round, 1, 1);
    // Held by reference, so the later checks see the goal's current progress and not a copy taken
    // before the hits.
    const Goal& goal = *round.Mech<GoalMech>().FindRoundGoal(boxes, 0);

    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(cell));
    EXPECT_EQ(cell.box->Level, 3) << "a hypothetical hit is stopped and changes nothing";
    // A plain box loses one level per hit whatever the strength: the weak hit takes it from 3 to 2
    // and the strong one from 2 to 1.
    Hit(round, cell, HitStrength::Weak);
    Hit(round, cell);
    // The two counters use different units. The round goal counts destroyed boxes and is still 0,
    // while the accurate progress counts removed levels and is already 2.
    EXPECT_EQ(goal.Progress.CurrentCount, 0);
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    EXPECT_EQ(boxes.TryGetTargetCellForGoalCompletionByStrongHit(0), &cell) << "level 1 now";
    Hit(round, cell);
    EXPECT_EQ(cell.box, nullptr);
    EXPECT_EQ(goal.Progress.CurrentCount, 1);
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);
    // The last hit reports only the destruction; no "level 0" line comes before it.
    EXPECT_EQ(lines, (std::vector<std::string>{"level 2", "level 1", "destroyed (1,1)"}));
    // Ends the subscription while the journal and its vector still exist.
    boxesListening.Reset();
}

TEST_F(BoxMechTest, TheAccurateProgressCountsLevelsOnlyWhenTheGoalAsksForEveryBox)
{
    const PlainLevel plain = StripedLevel();
    const nlohmann::json data = {{"boxes", Boxes(plain, {{{0, 0}, 1}, {{0, 2}, 2}, {{0, 4}, 3}, {{2, 2}, 1}})}};
    PlainRound round(FloorLevelText(plain, {{"box", 55, data}}, {{MechId::BOX, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<BoxMech>();
    const Goal& goal = *round.Mech<GoalMech>().FindRoundGoal(boxes, 0);
    // The goal asks for all four boxes, so the total is the sum of their levels: 1 + 2 + 3 + 1 =
    // 7.
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->TotalCount, 7);
    std::vector<int> accurate;
    // Each cell is listed as many times as its box has levels, so the seven hits use up every box
    // exactly.
    for (const auto& [row, col] : std::vector<std::pair<int, int>>{{0, 0}, {0, 2}, {0, 2}, {0, 4}, {0, 4}, {0, 4}, {2, 2}}) {
        Hit(round, Cell(round, row, col));
        accurate.push_back(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount);
    }
    EXPECT_EQ(accurate, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(goal.Progress.CurrentCount, 4);

    // Same boxes, but the goal asks for three of the four. Levels are then not counted, and the
    // total is 3 instead of 7.
    PlainRound partial(FloorLevelText(plain, {{"box", 55, data}}, {{MechId::BOX, 0, 3}}));
    ASSERT_EQ(partial.LoadCode(), 0);
    EXPECT_EQ(partial.Mech<BoxMech>().GetAccurateRoundGoalProgress(0)->TotalCount, 3) << "the round goal itself";
}

TEST_F(BoxMechTest, TheHiddenTileComesBackOneMsAfterTheBoxUnderACellLockAndAtOnceForARobot)
{
    const PlainLevel plain = StripedLevel();
    // The level 1 box goes with one hit for the timing part; the level 4 box is kept for the robot
    // part. The goal covers both, so accurate progress counts levels, 5 in total.
    PlainRound round(FloorLevelText(plain, {{"box", 55, {{"boxes", Boxes(plain, {{{2, 1}, 1}, {{2, 3}, 4}})}}}},
                                    {{MechId::BOX, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = ApiOf(round);
    auto& boxes = round.Mech<BoxMech>();
    BoardCell& cell = Cell(round, 2, 1);
    Tile* hidden = cell.box->HiddenTile;
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->isOnBoard);
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&cell));

    Hit(round, cell);
    // The box leaves its cell within the hit itself, but the tile does not return yet. The checks
    // up to the first Update describe this gap, in which the cell has neither box nor tile and
    // must stay closed.
    EXPECT_EQ(cell.box, nullptr);
    EXPECT_TRUE(cell.boxTileRevealInProgress);
    EXPECT_FALSE(api.IsTileSpawnOrReplaceAllowedAtCell(&cell)) << "spawns wait for the tile";
    EXPECT_FALSE(boxes.IsReadyToReactOnRobotMove(*cell.LeftCell, cell));
    EXPECT_EQ(cell.tileFixLockCount, 2) << "the removal lock and the reveal's cell lock";
    // Ends the reveal: the same tile object returns to the cell, and one of the two locks is
    // released, taking the count from 2 to 1.
    round.Round().Update(BaseBoxMech::REVEAL_DELAY);
    EXPECT_FALSE(cell.boxTileRevealInProgress);
    EXPECT_EQ(cell.fixedTile, hidden);
    EXPECT_TRUE(hidden->isOnBoard);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    EXPECT_TRUE(boxes.IsReadyToReactOnRobotMove(*cell.LeftCell, cell));
    // Stops one unit short of the removal lock's end. The three updates add up to REVEAL_DELAY +
    // (DESTROY_LOCK_TIME - REVEAL_DELAY - 1) + 1 = DESTROY_LOCK_TIME, so the lock must hold here
    // and drop on the next step.
    round.Round().Update(BaseBoxMech::DESTROY_LOCK_TIME - BaseBoxMech::REVEAL_DELAY - 1);
    EXPECT_EQ(cell.tileFixLockCount, 1);
    round.Round().Update(1);
    EXPECT_EQ(cell.tileFixLockCount, 0);
    ASSERT_TRUE(round.Settle());

    // A robot entering the level-4 box: gone at once, the tile back at once.
    BoardCell& strong = Cell(round, 2, 3);
    Tile* strongHidden = strong.box->HiddenTile;
    // Already 1 from the first box. The robot removes all four levels in one move, so the count
    // should go from 1 to 5.
    const int accurateBefore = boxes.GetAccurateRoundGoalProgress(0)->CurrentCount;
    EXPECT_FALSE(boxes.ReactOnRobotMove(*strong.LeftCell, *strong.LeftCell)) << "no box there";
    // The second argument is the cell being entered, and it decides whether there is a box to
    // react to. No time passes before the checks below, so the tile must be back when the call
    // returns.
    EXPECT_TRUE(boxes.ReactOnRobotMove(*strong.LeftCell, strong));
    EXPECT_EQ(strong.box, nullptr);
    EXPECT_FALSE(strong.boxTileRevealInProgress);
    EXPECT_EQ(strong.fixedTile, strongHidden);
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, accurateBefore + 4);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(boxes, 0)->Progress.CurrentCount, 2);
}

TEST_F(BoxMechTest, ABoxShutsItsCellToEveryOtherRule)
{
    const PlainLevel plain = StripedLevel();
    PlainRound round(FloorLevelText(plain, {{"box", 55, {{"boxes", Boxes(plain, {{{2, 2}, 2}})}}}}, {{MechId::BOX, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<BoxMech>();
    BoardCell& box = Cell(round, 2, 2);
    BoardCell& free = Cell(round, 0, 0);
    // Directly above the box and not adjacent to the free cell. It is the other cell in every
    // two-cell question, so only the presence of the box differs between the two answers.
    BoardCell& next = Cell(round, 1, 2);
    const auto gravity = RouteLink::MovingType{};
    // Pairs the answer for the box's cell with the answer for a free one. The free column matters
    // as much: a rule that refused every cell would otherwise pass.
    struct Answer {
        const char* rule;
        bool atBox;
        bool atFree;
    };
    // True means allowed in every row. The swap rule reports blocking instead, so its answers are
    // negated to fit the table.
    const std::vector<Answer> answers = {
        {"gravity in", boxes.AllowsGravityRoute(next, box, gravity), boxes.AllowsGravityRoute(next, free, gravity)},
        {"gravity out", boxes.AllowsGravityRoute(box, next, gravity), boxes.AllowsGravityRoute(free, next, gravity)},
        {"generator", boxes.AllowsGravityRouteFromGenerator(box), boxes.AllowsGravityRouteFromGenerator(free)},
        {"fix", boxes.AllowsFixTilesInCell(box), boxes.AllowsFixTilesInCell(free)},
        {"spawn", boxes.AllowsTileSpawnOrReplaceAtCell(box), boxes.AllowsTileSpawnOrReplaceAtCell(free)},
        {"start fill", boxes.AllowsSimpleTileSpawnAtStart(box), boxes.AllowsSimpleTileSpawnAtStart(free)},
        {"swap", !boxes.BlocksNearbyPosActionWithCellsStably(next, box), !boxes.BlocksNearbyPosActionWithCellsStably(next, free)},
        {"glove", boxes.AllowsGloveSwapAtCell(box), boxes.AllowsGloveSwapAtCell(free)},
        {"kite", boxes.AllowsKiteLifting(box), boxes.AllowsKiteLifting(free)},
        {"kite into", boxes.AllowsKiteLifting(next, box), boxes.AllowsKiteLifting(next, free)},
        {"parquet", boxes.AllowsParquetPassageAtCell(box), boxes.AllowsParquetPassageAtCell(free)},
        {"spreading", boxes.AllowsSpreadableElementSpreading(next, box), boxes.AllowsSpreadableElementSpreading(next, free)},
        {"lollipop", boxes.AllowsLollipopColorizationAtCell(box), boxes.AllowsLollipopColorizationAtCell(free)},
    };
    for (const Answer& answer : answers) {
        EXPECT_FALSE(answer.atBox) << answer.rule;
        EXPECT_TRUE(answer.atFree) << answer.rule;
    }
    EXPECT_TRUE(boxes.WillDamageHindranceOnStrongCellHit(box));
    // Asks the shared api and not the mech: the refusal of the box alone must be enough to close
    // the cell.
    EXPECT_FALSE(ApiOf(round).IsTileSpawnOrReplaceAllowedAtCell(&box));
}

TEST_F(BoxMechTest, AConveyorCarriesTheBoxWithItsIndexLevelAndTileToTheEndOfTheList)
{
    const PlainLevel plain = StripedLevel();
    PlainRound round(FloorLevelText(plain, {{"box", 55, {{"boxes", Boxes(plain, {{{1, 1}, 3}, {{3, 3}, 1}})}}}},
                                    {{MechId::BOX, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<BoxMech>();
    std::vector<std::string> lines;
    Journal journal(lines);
    Engine::EventSubscription boxesListening = boxes.listeners.Subscribe(journal);
    BoardCell& from = Cell(round, 1, 1);
    BoardCell& to = Cell(round, 1, 2);
    // The conveyor call returns a more general element pointer. The cast relies on this mech
    // handing out only its own boxes.
    auto* box = static_cast<BaseBox*>(boxes.GetConveyorMovableElementAtCell(from));
    ASSERT_NE(box, nullptr);
    Tile* hidden = box->HiddenTile;
    // Lifting comes first and empties the source cell, but the box object stays alive, so the same
    // pointer can be put down at the destination.
    boxes.UnfixElementInCellForConveyor(from);
    EXPECT_EQ(from.box, nullptr);
    IConveyorMovingReactMech::ElementsByCell moved;
    moved.Add(&to, box);
    boxes.FixElementsInCellsForConveyor(moved);
    EXPECT_EQ(to.box, box);
    EXPECT_EQ(box->Cell, &to);
    // The index is the box's identity and not its place in the list: it stays 0 although the box
    // now stands last.
    EXPECT_EQ(box->idx, 0);
    EXPECT_EQ(box->Level, 3);
    EXPECT_EQ(box->HiddenTile, hidden);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes().back(), box);
    // Lifting the box writes no line; the single event comes when it is set down and already names
    // the new cell.
    EXPECT_EQ(lines, (std::vector<std::string>{"moved (1,2)"}));
    boxesListening.Reset();
}

TEST_F(BoxMechTest, AColourBoxTakesStrongHitsAndWeakHitsOfItsColourOnly)
{
    const PlainLevel plain = StripedLevel();
    PlainRound round(FloorLevelText(plain, {{"color-box", 84, {{"boxes", Boxes(plain, {{{2, 2}, 2, 5}})}}}},
                                    {{MechId::COLOR_BOX, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<ColorBoxMech>();
    BoardCell& cell = Cell(round, 2, 2);
    ASSERT_NE(cell.colorBox, nullptr);
    EXPECT_EQ(cell.box, nullptr) << "its own slot";
    // The three hits cover the rule in turn: weak with colour 3 is refused at level 2, weak with
    // colour 5 takes it to 1, and strong with colour 3 removes it although the colour differs.
    Hit(round, cell, HitStrength::Weak, 3);
    EXPECT_EQ(cell.colorBox->Level, 2) << "a weak hit of another colour";
    EXPECT_EQ(cell.fixedTile, nullptr) << "the refused hit is stopped too";
    Hit(round, cell, HitStrength::Weak, 5);
    EXPECT_EQ(cell.colorBox->Level, 1);
    Hit(round, cell, HitStrength::Strong, 3);
    EXPECT_EQ(cell.colorBox, nullptr);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(boxes, 0)->Progress.CurrentCount, 1);
}

TEST_F(BoxMechTest, ColourlessColourBoxesDrawTheirColoursInRecordOrderAndAreNoColourGroupObjects)
{
    PlainLevel plain = StripedLevel();
    // The first two boxes have colour 0 and must draw one; the third has colour 2 and must keep
    // it.
    const nlohmann::json data = {{"boxes", Boxes(plain, {{{0, 0}, 1, 0}, {{0, 4}, 1, 0}, {{4, 4}, 1, 2}})}};
    // Builds a complete new round for each call, so equal results for one seed come from the seed
    // and not from state left by an earlier round.
    const auto colours = [&](int seed) {
        PlainRound round(FloorLevelText(plain, {{"color-box", 84, data}}, {{MechId::COLOR_BOX, 0, 3}}), seed);
        EXPECT_EQ(round.LoadCode(), 0);
        auto& boxes = round.Mech<ColorBoxMech>();
        std::vector<int> ids;
        for (BaseBox* box : boxes.Boxes())
            ids.push_back(static_cast<ColorBox*>(box)->ColorId);
        // Only a box whose colour was given in the level counts as a colour group object. The box
        // at (0,0) has a real colour after the draw but is still not found.
        EXPECT_EQ(boxes.FindColorGroupObjectAtCell(Cell(round, 0, 0)), nullptr) << "a drawn colour";
        EXPECT_EQ(boxes.FindColorGroupObjectAtCell(Cell(round, 4, 4)), static_cast<ColorBox*>(boxes.Boxes()[2]));
        return ids;
    };
    const std::vector<int> first = colours(7);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2], 2);
    // Only the first two are checked against the level's colours, since the third was not drawn.
    for (int i = 0; i < 2; ++i)
        EXPECT_THAT(plain.colors, ::testing::Contains(first[static_cast<std::size_t>(i)]));
    EXPECT_EQ(colours(7), first) << "the same seed draws the same colours";

    // No colour to draw from: the level fails as one without colours does.
    nlohmann::json generator = nlohmann::json::parse(GeneratorDataForTopRow(plain));
    // Empties just the colour list and keeps the rest of the generator data, so the missing
    // colours are the only reason for the failure. It comes after both calls of the lambda, which
    // reads the same level by reference.
    generator["colors"] = nlohmann::json::array();
    plain.generatorData = generator.dump();
    EXPECT_EQ(LoadCodeOf(FloorLevelText(plain, {{"color-box", 84, data}}, {{MechId::COLOR_BOX, 0, 3}})),
              LevelLoadingResultCode::COLORS_NOT_DEFINED);
}

TEST_F(BoxMechTest, ASnapshotBringsBackTheBoxesTheirLevelsAndHiddenTiles)
{
    const PlainLevel plain = StripedLevel();
    PlainRound round(FloorLevelText(plain, {{"box", 55, {{"boxes", Boxes(plain, {{{1, 1}, 2}, {{3, 3}, 1}})}}}},
                                    {{MechId::BOX, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& boxes = round.Mech<BoxMech>();
    // The tile's id is remembered instead of its address, so the check holds even if loading a
    // state creates new tile objects.
    const int hiddenId = Cell(round, 3, 3).box->HiddenTile->Id();
    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    // Leaves two kinds of change to undo: the box at (1,1) drops from level 2 to 1 and stays,
    // while the one at (3,3) is destroyed and its tile revealed.
    Hit(round, Cell(round, 1, 1));
    Hit(round, Cell(round, 3, 3));
    ASSERT_TRUE(round.Settle());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    levelRound.LoadState(*state);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // Cells and boxes are looked up again after the load, and no pointer from before it is used.
    // The restored box must be reachable both from its cell and from the list, in the original
    // order.
    EXPECT_EQ(Cell(round, 1, 1).box, boxes.Boxes()[0]);
    EXPECT_EQ(boxes.Boxes()[0]->Level, 2);
    ASSERT_NE(Cell(round, 3, 3).box, nullptr);
    ASSERT_NE(Cell(round, 3, 3).box->HiddenTile, nullptr);
    EXPECT_EQ(Cell(round, 3, 3).box->HiddenTile->Id(), hiddenId);
    EXPECT_EQ(boxes.GetAccurateRoundGoalProgress(0)->CurrentCount, 0);
    // Destroys the restored box once more to show that its hidden tile is not just recorded but
    // can still be revealed.
    Hit(round, Cell(round, 3, 3));
    round.Round().Update(BaseBoxMech::REVEAL_DELAY);
    EXPECT_EQ(Cell(round, 3, 3).fixedTile->Id(), hiddenId);
}

} // namespace

} // namespace BoxMechTests
