/*
 * Plays small levels with ice lying over tiles and checks what hits, matches, jets, robots and
 * saved states do to it. A typical test turns a PlainLevel and its ice entries into level text,
 * builds a PlainRound from it, asserts a zero load code, settles the board and then acts on single
 * cells. Results are read from the ice layer drawn as strings, from the tile pointers in the cells
 * and from listener lines. Progress is read in two ways: the goal in GoalMech counts whole ices
 * removed, while the accurate progress of IceMech counts levels, so an ice of level 2 is worth one
 * in the first and two in the second.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoardActionsKit.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/RecordingJetMarker.h"
#include "Engines/Match3/Models/Mechs/Bush/BushMech.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Ice/IIceMechListener.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMech.h"
#include "Engines/Match3/Models/Mechs/Ice/IceMechDescriptor.h"
#include "Engines/Match3Core/Models/Levels/IBlockData.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace IceMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridOrient;

// Turns the three listener calls into text lines, so one comparison checks which events came, in
// what order, at which cell and with which level. An event that should not come shows up as an
// extra line and fails the same comparison.
class Journal final : public IIceMechListener {
public:
    void OnIceElementLevelChanged(IceElement& element) override { Add("level", element); }
    void OnIceElementMoved(IceElement& element) override { Add("moved", element); }
    void OnIceElementDestroyed(IceElement& element) override { Add("destroyed", element); }

    std::vector<std::string> lines;

private:
    void Add(const char* what, IceElement& element)
    {
        // Cell and level are read while the event is being sent, so a line shows the element as
        // the listener meets it: a move already gives the new cell, and a removal gives the level
        // the ice had at that moment, such as "destroyed (3,3) 1" for a robot and "destroyed (3,0)
        // 0" for a strong hit.
        lines.push_back(std::string(what) + " " + element.ParentCell().Pos().ToString() + " "
                        + std::to_string(element.Level()));
    }
};

// Reads the json through the record type given and returns the lowest version that can express its
// content. Each instance has the same plain function signature, which lets a table row hold a
// pointer to the one for its version.
template <class TData>
int MinVersion(const nlohmann::json& data)
{
    TData record;
    record.ReadJsonText(data.dump());
    return record.GetMinRequiredVersion();
}

class IceMechTest : public ::testing::Test {
protected:
    static BoardCell& Cell(PlainRound& round, int row, int col) { return BlockerCell(round, row, col); }
    // Draws the ice layer as one string a row, with the level as a digit and a dot where no ice
    // lies: level 2 at (0,0) on a four-column board gives "2..." for row 0.
    static std::vector<std::string> Ice(PlainRound& round)
    {
        return BlockerLayer(round, [](const BoardCell& cell) { return cell.iceElement; });
    }
    // Version 55 is the default because its block is accepted with nothing but the elements; the
    // goal then has to come from the goals passed in.
    static std::string IceLevel(const PlainLevel& plain, const std::vector<BlockerEntry>& ice,
                                const std::vector<GoalEntry>& goals, int version = 55)
    {
        return FloorLevelText(plain, {{"ice", version, {{"elems", BlockerEntries(plain, ice)}}}}, goals);
    }
    static void Hit(PlainRound& round, int row, int col, HitStrength strength)
    {
        HitBlockerCell(round, row, col, strength);
    }

    // gtest builds the fixture anew for each test, so every test has its own engine, alive until
    // the test body and its rounds are done.
    M3 engine;
};

TEST_F(IceMechTest, EveryBlockVersionPlacesItsIceAndTheOlderOnesDeclareTheirGoal)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    const nlohmann::json elems = BlockerEntries(plain, {{{0, 0}, 2}, {{2, 3}, 1}});
    struct Case {
        int version;
        nlohmann::json extra;
        int (*minVersionOf)(const nlohmann::json&);
        // Lowest version that can hold the same data, which may be below the version of the record
        // that read it.
        int minVersion;
        // True when the ice block itself must supply the level's goal. It also decides whether the
        // level is written with a goal block and which total is expected.
        bool declaresGoal;
    };
    const auto v31 = &MinVersion<IceMechBlockDataV31>;
    const auto v44 = &MinVersion<IceMechBlockDataV44>;
    const auto v55 = &MinVersion<IceMechBlockDataV55>;
    const auto v73 = &MinVersion<IceMechBlockDataV73>;
    // The rows show that a field's value, and not just its presence, decides both results. In
    // version 44 a goal of 1 declares one, 2 declares none but still needs version 44, and 0 could
    // have been written as version 31. In version 73 an altMode of 0 likewise falls back to 55,
    // while 1 needs 73. Version 31 stays at 31 with either goalId, yet declares a goal for 3 and
    // not for 0.
    const std::vector<Case> cases = {
        {31, {{"goalId", 3}}, v31, 31, true},    {31, {{"goalId", 0}}, v31, 31, false},
        {44, {{"goal", 1}}, v44, 44, true},      {44, {{"goal", 2}}, v44, 44, false},
        {44, {{"goal", 0}}, v44, 31, false},     {55, {}, v55, 55, false},
        {73, {{"altMode", 1}}, v73, 73, false}, {73, {{"altMode", 0}}, v73, 55, false},
    };
    const IceMechDescriptor descriptor;
    for (const Case& c : cases) {
        SCOPED_TRACE("v" + std::to_string(c.version) + " " + c.extra.dump());
        // The row written with {} holds a null json, so it is made an empty object before the
        // elements are added to it.
        nlohmann::json data = c.extra.is_null() ? nlohmann::json::object() : c.extra;
        data["elems"] = elems;

        EXPECT_NE(descriptor.CreateDataBlockImporter(c.version), nullptr);
        EXPECT_EQ(c.minVersionOf(data), c.minVersion);

        // Without a goal block the level's goal comes from the ice block, if
        // it declares one; else the goal block gives it.
        PlainLevel level = plain;
        level.withGoalBlock = !c.declaresGoal;
        PlainRound round(FloorLevelText(level, {{"ice", c.version, data}}, {{MechId::ICE, 0, 1}}));
        ASSERT_EQ(round.LoadCode(), 0);
        ASSERT_TRUE(round.Settle());
        EXPECT_EQ(Ice(round), (std::vector<std::string>{"2...", "....", "...1"}));
        EXPECT_NE(Cell(round, 0, 0).fixedTile, nullptr) << "ice lies over a tile";
        const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(round.Mech<IceMech>(), 0);
        ASSERT_NE(goal, nullptr);
        // The two sources are told apart by their totals. A goal declared by the ice block covers
        // both ices and gives 2, whatever their levels 2 and 1 add up to; the goal block asks for
        // 1.
        EXPECT_EQ(goal->Progress.TotalCount, c.declaresGoal ? 2 : 1);
    }
    EXPECT_EQ(descriptor.CreateDataBlockImporter(56), nullptr);

    // A cell off the board fails the import with code 2.
    try {
        // Three rows of four cells have the indexes 0 to 11, so 12 is the first one past the end.
        // The import throws from the constructor, before a load code could be asked for, which is
        // why a try block is used here.
        PlainRound round(FloorLevelText(plain, {{"ice", 55, nlohmann::json::parse(R"({"elems":[{"p":12,"l":1}]})")}},
                                        {{MechId::ICE, 0, 1}}));
        ADD_FAILURE() << "an ice off the board was imported";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
    }
}

TEST_F(IceMechTest, TheOldChainBlockIdReachesTheChainsSoItsIceImportersAreOnlyAskedDirectly)
{
    PlainLevel plain;
    plain.board.assign(3, "....");
    for (const int version : {20, 30}) {
        SCOPED_TRACE(version);
        try {
            // The chain list is empty, so no element can be at fault: the load stops because no
            // importer is found for this id and version, as the message text confirms.
            PlainRound round(FloorLevelText(plain, {{"mech:chain", version, {{"chains", nlohmann::json::array()}}}}, {}));
            ADD_FAILURE() << "the block was imported";
        } catch (const Norvellan::Match3Core::M3Exception& fault) {
            EXPECT_NE(std::string(fault.what()).find("Can't create importer for block: "), std::string::npos)
                << fault.what();
        }
    }

    const IceMechDescriptor descriptor;
    // Both the id and the version must match: the right id with version 31 gives null, and so does
    // version 20 under the id without its prefix.
    EXPECT_EQ(descriptor.TryCreateLegacyDataBlockImporter("mech:chain", 31), nullptr);
    EXPECT_EQ(descriptor.TryCreateLegacyDataBlockImporter("chain", 20), nullptr);
    struct Case {
        int version;
        const char* text;
        int minVersion;
        std::vector<GoalMechMissingBlockImporter::LegacyGoal> goals;
    };
    // The same two chains appear in each row, so only the goal fields make a difference. A goalId
    // of 0 declares nothing and lets a version 30 block pass as version 20; a goalId of 2 yields
    // one goal and keeps the minimum at 30.
    const std::vector<Case> cases = {
        {20, R"({"chains":[{"p":5,"l":2},{"p":0,"l":1}]})", 20, {}},
        {30, R"({"chains":[{"p":5,"l":2},{"p":0,"l":1}],"goalId":0})", 20, {}},
        {30, R"({"chains":[{"p":5,"l":2},{"p":0,"l":1}],"goalId":2,"isGoalAll":false,"goalCount":1})", 30,
         {{2, 0, true}}},
    };
    // Row 1, column 2, three rows, four columns. Index 5 is row 1 and column 1 inside the area,
    // which lands on (2,3) of the board; index 0 is the area's own corner, (1,2).
    const Norvellan::Match3Core::GridRect area{1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto importer = descriptor.TryCreateLegacyDataBlockImporter("mech:chain", c.version);
        ASSERT_NE(importer, nullptr);
        EXPECT_EQ(importer->RelatedMechId(), MechId::ICE);
        importer->LoadSourceJsonText(c.text);
        // The indexes in the text mean nothing without the area's origin and width, so the area is
        // given before the elements are listed.
        importer->LoadBoardArea(area);
        const auto elements = dynamic_cast<ICellBlockerLevelMechImporter&>(*importer).EnumerateElements();
        ASSERT_EQ(elements.size(), 2u);
        EXPECT_EQ(elements[0].Pos, GridCell(2, 3)) << "index 5 of a 4-column area at (1,2)";
        EXPECT_EQ(elements[0].Level, 2);
        EXPECT_EQ(elements[1].Pos, GridCell(1, 2));
        // The pointer form of the cast gives null when an importer offers no goals, and that is
        // treated as an empty list, so rows without a goal need no branch of their own.
        const auto* provider = dynamic_cast<GoalMechMissingBlockImporter::IGoalProvider*>(importer.get());
        const auto goals = provider ? provider->EnumerateLegacyGoals() : std::vector<GoalMechMissingBlockImporter::LegacyGoal>{};
        ASSERT_EQ(goals.size(), c.goals.size());
        for (std::size_t i = 0; i < goals.size(); ++i) {
            EXPECT_EQ(goals[i].count, c.goals[i].count);
            EXPECT_EQ(goals[i].allMode, c.goals[i].allMode);
        }
    }
}

TEST_F(IceMechTest, OnlyRealStrongHitsLowerTheIceAndNothingReachesTheFrozenTile)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(IceLevel(plain, {{{3, 0}, 2}, {{3, 3}, 1}}, {{MechId::ICE, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& ice = round.Mech<IceMech>();
    Journal journal;
    Engine::EventSubscription iceListening = ice.listeners.Subscribe(journal);
    Tile* frozen = Cell(round, 3, 0).fixedTile;
    ASSERT_NE(frozen, nullptr);
    // Looks the goal up at each call, so it gives the current count of removed ices and not the
    // one at the time the lambda was made.
    const auto goal = [&] { return round.Mech<GoalMech>().FindRoundGoal(ice, 0)->Progress.CurrentCount; };
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->TotalCount, 3) << "one step a level";

    // Asks whether a strong hit would have an effect. The answer is yes, and the level checked
    // after the weak hit shows that asking did not lower the ice.
    EXPECT_TRUE(round.Mech<HitMech>().TestSomeEffectWillOccurOnCellStrongHit(Cell(round, 3, 0)));
    Hit(round, 3, 0, HitStrength::Weak);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Ice(round)[3], "2..1") << "neither a probe nor a weak hit lowers the ice";
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(Cell(round, 3, 0).fixedTile, frozen) << "the hit stopped at the ice";

    Hit(round, 3, 0, HitStrength::Strong);
    // Read without settling: the level drops within the hit itself. The accurate progress moves to
    // 1 while the goal stays at 0, because the ice is still there.
    EXPECT_EQ(Ice(round)[3], "1..1");
    EXPECT_EQ(Cell(round, 3, 0).fixedTile, frozen);
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    EXPECT_EQ(goal(), 0);
    Hit(round, 3, 0, HitStrength::Strong);
    EXPECT_EQ(Ice(round)[3], "...1");
    EXPECT_EQ(Cell(round, 3, 0).fixedTile, frozen) << "the breaking hit does not reach the tile either";
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->CurrentCount, 2);
    EXPECT_EQ(goal(), 1);
    // The breaking hit sends one event, the removal with level 0, and no separate level change
    // before it.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"level (3,0) 1", "destroyed (3,0) 0"}));

    // A robot stepping onto ice removes it whatever its level.
    journal.lines.clear();
    EXPECT_TRUE(ice.IsReadyToReactOnRobotMove(Cell(round, 3, 2), Cell(round, 3, 3)));
    // The second cell is the one stepped onto. Leaving the iced cell (3,3) does nothing and
    // returns false, so the ice is still there for the step onto it that follows.
    EXPECT_FALSE(ice.ReactOnRobotMove(Cell(round, 3, 3), Cell(round, 3, 2)));
    EXPECT_TRUE(ice.ReactOnRobotMove(Cell(round, 3, 2), Cell(round, 3, 3)));
    EXPECT_EQ(goal(), 2);
    // The level the ice still had is credited at its removal: 2 from the first ice and 1 from this
    // one make the full 3.
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->CurrentCount, 3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"destroyed (3,3) 1"}));
    iceListening.Reset();
}

TEST_F(IceMechTest, IceHoldsItsTileAgainstGravityUntilItBreaks)
{
    // Column 1 without a generator: two tiles over two empty cells. Columns
    // 3 and 4 only give the start board its move.
    PlainLevel plain;
    // The tile of colour 4 at (1,1) gets the ice and the one of colour 5 rests on it. Once freed,
    // each falls two rows, to (3,1) and (2,1), and with no generator nothing else can turn up in
    // the column.
    plain.board = {"#5#13", "#4#12", "#-#21", "#-#34"};
    plain.generatorData = NoGeneratorData(plain);
    // A goal the one ice cannot complete keeps the round going.
    PlainRound round(IceLevel(plain, {{{1, 1}, 2}}, {{MechId::ICE, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    Tile* frozen = Cell(round, 1, 1).fixedTile;
    Tile* above = Cell(round, 0, 1).fixedTile;
    ASSERT_NE(frozen, nullptr);
    EXPECT_EQ(Cell(round, 2, 1).fixedTile, nullptr) << "the frozen tile did not fall";
    EXPECT_EQ(Cell(round, 0, 1).fixedTile, above) << "nor did the tile above it";

    Hit(round, 1, 1, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    // Settling after the first hit gives gravity its chance, so the tile staying put shows that a
    // lowered ice holds as firmly as a full one.
    EXPECT_EQ(Cell(round, 1, 1).fixedTile, frozen) << "level 1 still holds it";
    Hit(round, 1, 1, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Cell(round, 3, 1).fixedTile, frozen) << "the freed tile fell";
    EXPECT_EQ(Cell(round, 2, 1).fixedTile, above);
}

TEST_F(IceMechTest, AMatchLowersTheIceOverItsTileAndTheIcedCellSendsNoWeakHits)
{
    // The swap of (3,2) with (2,2) matches row 2, columns 0 to 2; the iced
    // tile at (2,0) is one of the three. Bushes above (2,0) and (2,1) sense
    // weak hits.
    PlainLevel plain = SwapMatchLevel();
    // Opens (1,0) and (1,1) for the bushes. The bush at (1,0) touches the match only through the
    // iced cell (2,0), and the one at (1,1) through the plain cell (2,1), so comparing them
    // isolates what the ice changes.
    plain.board[1] = "--432";
    PlainRound round(FloorLevelText(
        plain,
        {{"ice", 55, {{"elems", BlockerEntries(plain, {{{2, 0}, 2}})}}},
         {"bush", 55,
          {{"bushes", nlohmann::json::array({{{"p", CellIndex(plain, 1, 0)}, {"l", 2}},
                                             {{"p", CellIndex(plain, 1, 1)}, {"l", 2}}})}}}},
        {{MechId::ICE, 0, 1}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    Tile* frozen = Cell(round, 2, 0).fixedTile;
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Cell(round, 2, 0).fixedTile, frozen) << "the frozen tile stays";
    // The match lowers the ice from 2 to 1, as a strong hit would, though the tile under it was
    // one of the three matched.
    EXPECT_EQ(Ice(round)[2], "1....");
    auto& bushes = round.Mech<BushMech>();
    ASSERT_NE(bushes.GetElementAtCell(Cell(round, 1, 0)), nullptr);
    EXPECT_EQ(bushes.GetElementAtCell(Cell(round, 1, 0))->Level(), 2) << "no weak hit from the iced cell";
    const SpreadableElement* other = bushes.GetElementAtCell(Cell(round, 1, 1));
    // Losing a level and being gone altogether both prove that the hit arrived, so either is
    // accepted.
    EXPECT_TRUE(!other || other->Level() < 2) << "the cell beside it sent one";
}

TEST_F(IceMechTest, NoSwapGloveOrBoosterTapOnIce)
{
    PlainLevel plain = SwapMatchLevel();
    // (2,2) is one end of the swap that makes a match in this same level when no ice lies there,
    // so the refusal below comes from the ice and not from a swap without a match.
    PlainRound round(IceLevel(plain, {{{2, 2}, 1}, {{0, 0}, 1}}, {{MechId::ICE, 0, 2}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    MechApi& api = ApiOf(round);
    // Puts a bomb under the ice at (0,0), which gives the tap a real booster to refuse.
    ASSERT_TRUE(api.TrySpawnBoostTileForDebug({0, 0}, MechId::BOMB, GridOrient::NONE));
    ASSERT_TRUE(round.Settle());
    Tile* iced = Cell(round, 2, 2).fixedTile;
    EXPECT_FALSE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    EXPECT_FALSE(round.Round().TryTriggerInputAction(std::make_shared<BoostTileTriggerAction>(GridCell(0, 0))));
    ASSERT_TRUE(round.Settle());
    EXPECT_EQ(Cell(round, 2, 2).fixedTile, iced);
    EXPECT_EQ(Ice(round)[0], "1....") << "the booster under the ice did not fire";
    GloveAction* glove = round.Mech<BoostActionMech>().GetGloveAction();
    ASSERT_NE(glove, nullptr);
    EXPECT_FALSE(glove->TestCellIsGoodForGlove(&Cell(round, 2, 2), true));
    // The neighbour without ice passes the same test, so the refusal above is not a general one.
    EXPECT_TRUE(glove->TestCellIsGoodForGlove(&Cell(round, 2, 3), true));
}

TEST_F(IceMechTest, JetsAimAtVisibleIceAndTheLastStepGoesToLevelOneIce)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(IceLevel(plain, {{{0, 0}, 2}, {{3, 3}, 1}, {{2, 1}, 1}}, {{MechId::ICE, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& ice = round.Mech<IceMech>();
    std::vector<std::string> marks;
    RecordingJetMarker marker(marks);
    ice.MarkJetHitCellsForHindranceRemoval(marker);
    // Marks follow the order of the elements in the level, not their place on the board, and each
    // asks for as many hits as the ice has levels.
    EXPECT_EQ(marks, (std::vector<std::string>{"mark(0,0)x2", "mark(3,3)x1", "mark(2,1)x1"}));
    // One strong hit must be enough to finish the ice, so (0,0) with level 2 is passed over
    // although it comes first; of the two with level 1, the earlier in the list wins.
    EXPECT_EQ(ice.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 3, 3));

    ice.ReactOnRobotMove(Cell(round, 3, 2), Cell(round, 3, 3));
    EXPECT_EQ(ice.TryGetTargetCellForGoalCompletionByStrongHit(0), &Cell(round, 2, 1));
    ice.ReactOnRobotMove(Cell(round, 2, 2), Cell(round, 2, 1));
    EXPECT_EQ(ice.TryGetTargetCellForGoalCompletionByStrongHit(0), nullptr) << "only level-2 ice is left";
}

TEST_F(IceMechTest, ASnapshotBringsBackTheIceItsOrderAndTheLevelExactProgress)
{
    PlainLevel plain;
    plain.board.assign(4, "....");
    PlainRound round(IceLevel(plain, {{{3, 0}, 2}, {{3, 3}, 1}, {{0, 2}, 2}}, {{MechId::ICE, 0, 3}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& ice = round.Mech<IceMech>();
    // A conveyor step takes (3,0) to (2,0): it goes last.
    Journal journal;
    Engine::EventSubscription iceListening = ice.listeners.Subscribe(journal);
    // The moved ice goes behind the others, from (3,0), (3,3), (0,2) to (3,3), (0,2), (2,0). The
    // saved order thus differs from the level's, and a load that rebuilt the ice from the level
    // would be noticed.
    ConveyorStep(ice, Cell(round, 3, 0), Cell(round, 2, 0));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"moved (2,0) 2"}));
    iceListening.Reset();
    // Brings the accurate progress to 1 of 5 before saving, with no ice removed yet, so the two
    // counts to be restored differ.
    Hit(round, 0, 2, HitStrength::Strong);
    ASSERT_TRUE(round.Settle());

    LevelRound& levelRound = round.Round();
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);
    const std::vector<std::string> before = Ice(round);
    EXPECT_EQ(before, (std::vector<std::string>{"..1.", "....", "2...", "...1"}));

    // Changes every ice after the save: (3,3) breaks for one level, (2,0) drops from 2 to 1, and
    // the robot takes (0,2) with its last level. With the one counted before, that makes 4.
    Hit(round, 3, 3, HitStrength::Strong);
    Hit(round, 2, 0, HitStrength::Strong);
    ice.ReactOnRobotMove(Cell(round, 0, 1), Cell(round, 0, 2));
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(ice.AllElements().size() == 1);
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->CurrentCount, 4);

    levelRound.LoadState(*state);
    EXPECT_EQ(Ice(round), before);
    ASSERT_EQ(ice.AllElements().size(), 3u);
    EXPECT_EQ(ice.AllElements()[0]->ParentCell().Pos(), GridCell(3, 3));
    EXPECT_EQ(ice.AllElements()[1]->ParentCell().Pos(), GridCell(0, 2));
    EXPECT_EQ(ice.AllElements()[2]->ParentCell().Pos(), GridCell(2, 0));
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->CurrentCount, 1);
    EXPECT_EQ(ice.GetAccurateRoundGoalProgress(0)->TotalCount, 5);
    EXPECT_EQ(round.Mech<GoalMech>().FindRoundGoal(ice, 0)->Progress.CurrentCount, 0);
}

} // namespace

} // namespace IceMechTests
