/*
 * Checks the hammer, maul and glove boosters on a small level whose empty cells are never
 * refilled: when each one starts and ends, which cells it holds meanwhile, what it does to the
 * tiles and which requests it turns down. The fixture loads and settles a round, then notes the
 * round time and the turns left, so that delays count from a resting board. Requests go in either
 * as input actions through the round or straight to the mech; results are read from the listener's
 * log, the cells' lock counts and tile pointers. A separate test covers a level with a page.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/GloveAction.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMechListener.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostFirstCellAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/MaulBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include "Engines/Match3/Models/Mechs/BoostActions/BoardActionsKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace BoostActionMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Turns each callback into one line of text in a single list, so one comparison checks both the
// order of the calls and the cells they name.
class RecordingBoostActionListener final : public IBoostActionMechListener {
public:
    void OnHammerBlowStarted(const GridCell& pos) override { calls.push_back("hammer start " + pos.ToString()); }
    void OnHammerBlowEnded(const GridCell& pos) override { calls.push_back("hammer end " + pos.ToString()); }
    void OnMaulBlowStarted(const GridCell& pos) override { calls.push_back("maul start " + pos.ToString()); }
    void OnMaulBlowEnded(const GridCell& pos) override { calls.push_back("maul end " + pos.ToString()); }
    void OnGloveSwapStarted(const GridCell& fromPos, const GridCell& toPos) override
    {
        calls.push_back("glove start " + fromPos.ToString() + " " + toPos.ToString());
    }
    // The end of a glove swap carries no cells, so while two gloves run the log alone does not
    // tell which of them has ended.
    void OnGloveSwapEnded() override { calls.push_back("glove end"); }

    std::vector<std::string> calls;
};

// No generator, so (0,0) starts and stays empty; (0,4) is not part of the
// board. No swap or hit below makes a match of three.
PlainLevel StillLevel()
{
    PlainLevel plain;
    plain.board = {
        "-325#",
        "23432",
        "41454",
        "54125",
    };
    plain.colors = {1, 2, 3, 4, 5};
    // Must come after the colours are set: the generator block gets one tile and one weight for
    // each entry of plain.colors, and would be built empty before that.
    plain.generatorData = NoGeneratorData(plain);
    plain.turns = 7;
    return plain;
}

class BoostActionMechTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        round = std::make_unique<PlainRound>(PlainLevelText(StillLevel()), 5);
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a round
        // that failed to load or settle.
        ASSERT_EQ(round->LoadCode(), 0);
        ASSERT_TRUE(round->Settle());
        // Subscribed after settling, just before the time and the turn count are noted, so all
        // three describe the same resting board.
        mechListening = mech().listeners.Subscribe(listener);
        startTime = round->Round().PassedTime();
        turnsLeft = round->Mech<TurnMech>().TurnsCountBalance.LeftCount();
    }

    BoostActionMech& mech() { return round->Mech<BoostActionMech>(); }
    // Takes the round's input path, as a player's action would, where other tests call the mech
    // directly with a kind and positions.
    bool Trigger(std::shared_ptr<Norvellan::Match3Core::BaseInputAction> action)
    {
        return round->Round().TryTriggerInputAction(std::move(action));
    }
    // Locks are counted, and several holders can add to one cell; true means that at least one
    // remains, not whose it is.
    bool IsLocked(const GridCell& pos) { return CellAt(*round, pos).tileFixLockCount > 0; }
    // Null for an empty cell. Tests compare the pointers by identity, which tells a moved tile
    // from another one of the same colour.
    Tile* TileAt(const GridCell& pos) { return CellAt(*round, pos).fixedTile; }
    // The delay counts from startTime, not from the current moment: RunFor(1199) followed by
    // RunFor(1200) moves the round on by 1 ms. A moment already passed changes nothing.
    void RunFor(int delay) { RunUntil(*round, startTime + delay); }

    M3 engine;
    std::unique_ptr<PlainRound> round;
    RecordingBoostActionListener listener;
    int startTime = 0;
    int turnsLeft = 0;
    // Declared last, so it is destroyed first and the subscription ends while the listener and the
    // round still exist.
    Engine::EventSubscription mechListening;
};

// The timeline is 0 ms start and lock, 1200 ms strike, 2200 ms unlock. Each limit is probed 1 ms
// before and again on the moment itself, so a shift either way fails.
TEST_F(BoostActionMechTest, TheHammerStrikesAfterItsSwingAndHoldsTheCellAWhileLonger)
{
    Tile* target = TileAt({1, 0});
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(Trigger(std::make_shared<HammerBoostAction>(GridCell(1, 0))));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"hammer start (1,0)"}));
    EXPECT_TRUE(IsLocked({1, 0}));

    RunFor(1199);
    EXPECT_EQ(TileAt({1, 0}), target) << "not struck before 1200 ms";
    EXPECT_EQ(listener.calls.size(), 1u);
    RunFor(1200);
    EXPECT_EQ(listener.calls.back(), "hammer end (1,0)");
    RunFor(2199);
    EXPECT_TRUE(IsLocked({1, 0})) << "locked for 1000 ms after the strike";
    RunFor(2200);
    EXPECT_FALSE(IsLocked({1, 0}));

    // The tile's removal is checked after settling, not at the strike. From here on the old
    // pointer serves as an address to compare and is not dereferenced.
    ASSERT_TRUE(round->Settle());
    EXPECT_NE(TileAt({1, 0}), target) << "the strong hit took the tile";
    // A booster costs no turn, yet it is counted by its type and marks the round as assisted.
    EXPECT_EQ(round->Mech<TurnMech>().TurnsCountBalance.LeftCount(), turnsLeft);
    EXPECT_EQ(mech().successfulTriggerCountsByType, (std::map<BoostActionType, int>{{BoostActionType::Hammer, 1}}));
    EXPECT_TRUE(ApiOf(*round).AssistActionWasUsed());
}

TEST_F(BoostActionMechTest, TheMaulStrikesAfter1000msFreesItsCellAndFiresBothLines)
{
    // The row and the column through the empty corner; each tile there must go.
    std::vector<Tile*> inLines;
    // Six tiles: (0,1) to (0,3) along the row and (1,0) to (3,0) down the column. (0,4) is left
    // out because it is not part of the board.
    for (const GridCell pos : {GridCell(0, 1), GridCell(0, 2), GridCell(0, 3), GridCell(1, 0), GridCell(2, 0), GridCell(3, 0)})
        inLines.push_back(TileAt(pos));
    // On the empty cell the strike kills nothing, so no other lock hides the maul's.
    ASSERT_TRUE(Trigger(std::make_shared<MaulBoostAction>(GridCell(0, 0))));
    RunFor(999);
    EXPECT_TRUE(IsLocked({0, 0}));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"maul start (0,0)"}));
    EXPECT_EQ(TileAt({0, 1}), inLines[0]);
    // Unlike the hammer, which holds its cell for another 1000 ms, the maul lets go at the moment
    // it strikes.
    RunFor(1000);
    EXPECT_EQ(listener.calls.back(), "maul end (0,0)");
    EXPECT_FALSE(IsLocked({0, 0}));

    ASSERT_TRUE(round->Settle());
    // Looks through the whole board by pointer instead of at the old cells, so a tile that had
    // merely moved elsewhere would still be found and fail the test.
    const auto& onBoard = ApiOf(*round).BoardTiles();
    for (Tile* tile : inLines)
        EXPECT_EQ(std::find(onBoard.begin(), onBoard.end(), tile), onBoard.end());
    EXPECT_EQ(round->Mech<TurnMech>().TurnsCountBalance.LeftCount(), turnsLeft);
    EXPECT_EQ(mech().successfulTriggerCountsByType, (std::map<BoostActionType, int>{{BoostActionType::Maul, 1}}));
}

// The wait of 1000 ms and the swap of 300 ms add up to the end at 1300 ms; both cells are locked
// from the start, before anything moves.
TEST_F(BoostActionMechTest, TheGloveSwapsAfterItsDelayAndTheSwapTime)
{
    // Both cells hold colour 3, so a comparison of colours could not show the swap; the pointers
    // can.
    Tile* moved = TileAt({0, 1});
    Tile* other = TileAt({1, 1});
    ASSERT_TRUE(Trigger(std::make_shared<GloveBoostAction>(GridCell(0, 1), GridCell(1, 1))));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"glove start (0,1) (1,1)"}));
    EXPECT_TRUE(IsLocked({0, 1}));
    EXPECT_TRUE(IsLocked({1, 1}));

    RunFor(1000);
    EXPECT_EQ(mech().GetGloveAction()->SwapProcesses().size(), 1u) << "the swap runs from 1000 ms";
    RunFor(1299);
    EXPECT_EQ(listener.calls.size(), 1u);
    RunFor(1300);
    EXPECT_EQ(listener.calls.back(), "glove end");
    EXPECT_TRUE(mech().GetGloveAction()->SwapProcesses().empty());
    EXPECT_EQ(TileAt({1, 1}), moved);
    EXPECT_EQ(TileAt({0, 1}), other);
    EXPECT_FALSE(IsLocked({0, 1}));

    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(TileAt({1, 1}), moved) << "kept without a match";
    EXPECT_EQ(round->Mech<TurnMech>().TurnsCountBalance.LeftCount(), turnsLeft);
}

// A player may tap a second glove while the first one waits or swaps: one
// sharing a cell with it is refused until the first has ended, as are cells
// the hammer holds.
TEST_F(BoostActionMechTest, AGloveOnACellAnotherActionHoldsIsRefused)
{
    Tile* moved = TileAt({1, 0});
    // Holds (1,0) and (1,1) at once. The two requests that follow share one cell each with it,
    // first its destination and then its source.
    ASSERT_TRUE(Trigger(std::make_shared<GloveBoostAction>(GridCell(1, 0), GridCell(1, 1))));
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostAction>(GridCell(2, 1), GridCell(1, 1)))) << "during the delay";
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostAction>(GridCell(1, 0), GridCell(2, 0)))) << "from its source";
    // 1100 ms lies inside the swap, which runs from 1000 to 1300 ms, so the refusal is checked in
    // this phase as well as during the wait.
    RunFor(1100);
    ASSERT_EQ(mech().GetGloveAction()->SwapProcesses().size(), 1u);
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostAction>(GridCell(2, 1), GridCell(1, 1)))) << "during the swap";
    EXPECT_TRUE(Trigger(std::make_shared<GloveBoostAction>(GridCell(2, 2), GridCell(2, 3)))) << "elsewhere";
    ASSERT_TRUE(Trigger(std::make_shared<HammerBoostAction>(GridCell(3, 0))));
    EXPECT_FALSE(Trigger(std::make_shared<GloveBoostAction>(GridCell(3, 1), GridCell(3, 0)))) << "under the hammer";
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(TileAt({1, 1}), moved);
    EXPECT_TRUE(Trigger(std::make_shared<GloveBoostAction>(GridCell(2, 1), GridCell(1, 1)))) << "once it has ended";
    ASSERT_TRUE(round->Settle());
    // Three gloves were accepted: the first, the one elsewhere and the one after settling. The
    // four refused requests leave no trace in the counts.
    EXPECT_EQ(mech().successfulTriggerCountsByType,
              (std::map<BoostActionType, int>{{BoostActionType::Glove, 3}, {BoostActionType::Hammer, 1}}));
}

// The swap also works with one side empty: the tile goes to (0,0), and its old cell stays empty
// because this level drops nothing in.
TEST_F(BoostActionMechTest, TheGloveMovesATileIntoAnEmptyNeighbour)
{
    Tile* moved = TileAt({0, 1});
    ASSERT_TRUE(Trigger(std::make_shared<GloveBoostAction>(GridCell(0, 1), GridCell(0, 0))));
    ASSERT_TRUE(round->Settle());
    EXPECT_EQ(TileAt({0, 0}), moved);
    EXPECT_EQ(TileAt({0, 1}), nullptr);
}

// Calls the mech directly, so kinds and position lists that no input action here would carry can
// be tried too, such as an empty list or the kind None.
TEST_F(BoostActionMechTest, RefusedActionsChangeNothing)
{
    struct Case {
        const char* what;
        BoostActionType type;
        std::vector<GridCell> poses;
    };
    // The glove cases break one condition each: a tile at the source, a distance of one cell, a
    // straight direction, two positions, and a destination that is played.
    const std::vector<Case> cases = {
        {"a hammer where a strong hit does nothing", BoostActionType::Hammer, {{0, 0}}},
        {"a hammer on a cell that is not played", BoostActionType::Hammer, {{0, 4}}},
        {"a hammer off the board", BoostActionType::Hammer, {{7, 7}}},
        {"a maul on a cell that is not played", BoostActionType::Maul, {{0, 4}}},
        {"no position", BoostActionType::Maul, {}},
        {"a glove from an empty cell", BoostActionType::Glove, {{0, 0}, {1, 0}}},
        {"a glove over two cells", BoostActionType::Glove, {{1, 0}, {1, 2}}},
        {"a glove across a corner", BoostActionType::Glove, {{1, 0}, {2, 1}}},
        {"a glove with one position", BoostActionType::Glove, {{1, 0}}},
        {"a glove into a cell that is not played", BoostActionType::Glove, {{0, 3}, {0, 4}}},
        {"an unknown kind", BoostActionType::None, {{1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(mech().TryTriggerBoostActionAtPos(c.type, c.poses));
        // A refused action must not leave a delayed process behind; one waiting to strike would
        // keep the mechs from being stable.
        EXPECT_TRUE(round->Round().AreAllMechIsStable()) << "nothing was scheduled";
    }
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_TRUE(mech().successfulTriggerCountsByType.empty());
    EXPECT_FALSE(ApiOf(*round).AssistActionWasUsed());
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_FALSE(IsLocked({row, col})) << GridCell(row, col);

    // Where the hammer has nothing to do, the maul still strikes.
    EXPECT_TRUE(mech().TryTriggerBoostActionAtPos(BoostActionType::Maul, std::vector<GridCell>{{0, 0}}));
}

// The same request is made twice, so the input lock is the one thing that differs between the
// refusal and the success.
TEST_F(BoostActionMechTest, NothingIsTakenWhileInputIsLocked)
{
    auto& input = round->Mech<InputMech>();
    input.AddLockCount();
    const std::vector<GridCell> pos{{1, 0}};
    EXPECT_FALSE(mech().TryTriggerBoostActionAtPos(BoostActionType::Hammer, pos));
    input.RemoveLockCount();
    EXPECT_TRUE(mech().TryTriggerBoostActionAtPos(BoostActionType::Hammer, pos));
}

// (7,7) lies off the board, yet the action is accepted and logged; choosing a first cell starts no
// swap, so the listener hears nothing.
TEST_F(BoostActionMechTest, TheGloveFirstCellIsAlwaysLogged)
{
    ASSERT_TRUE(Trigger(std::make_shared<GloveBoostFirstCellAction>(GridCell(7, 7))));
    EXPECT_EQ(round->Mech<InputMech>().GetActionLogItems().size(), 1u);
    EXPECT_TRUE(listener.calls.empty());
}

// The flag tells the two ends apart: true asks about the cell a tile is taken from, false about
// the one it goes to. An empty cell fails the first and passes the second, while an unplayed cell
// fails even as a destination.
TEST_F(BoostActionMechTest, TheGloveChecksBothEndsForTheView)
{
    GloveAction& glove = *mech().GetGloveAction();
    EXPECT_TRUE(glove.TestPosIsGoodForGlove({1, 0}, true));
    EXPECT_FALSE(glove.TestPosIsGoodForGlove({0, 0}, true)) << "no tile to take";
    EXPECT_TRUE(glove.TestPosIsGoodForGlove({0, 0}, false)) << "a destination may be empty";
    EXPECT_FALSE(glove.TestPosIsGoodForGlove({0, 4}, false));
}

// The level's one page covers rows 1 to 9 of the board; row 0 is not played.
TEST(BoostActionPagesTest, PositionsOffTheCurrentPageAreRefused)
{
    M3 engine;
    PlainLevel plain;
    plain.board = {"113", "241", "234", "342", "423", "234", "342", "423", "234", "342"};
    plain.colors = {1, 2, 3, 4};
    plain.generatorData = NoGeneratorData(plain);
    // The page begins at row 1. The board text does put tiles in row 0, so the refusals below come
    // from the page and not from empty cells.
    plain.progressionData = R"({"single":1,"pages":[{"row":1,"col":0}]})";
    PlainRound round(PlainLevelText(plain));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<BoostActionMech>();
    EXPECT_FALSE(mech.TryTriggerBoostActionAtPos(BoostActionType::Hammer, std::vector<GridCell>{{0, 0}}));
    EXPECT_FALSE(mech.TryTriggerBoostActionAtPos(BoostActionType::Maul, std::vector<GridCell>{{0, 1}}));
    // Tried with the outside cell as destination and then as source, so checking just one end
    // would not be enough to pass.
    EXPECT_FALSE(mech.TryTriggerBoostActionAtPos(BoostActionType::Glove, std::vector<GridCell>{{1, 0}, {0, 0}}))
        << "one position off the page is enough";
    EXPECT_FALSE(mech.TryTriggerBoostActionAtPos(BoostActionType::Glove, std::vector<GridCell>{{0, 0}, {1, 0}}));
    EXPECT_FALSE(mech.GetGloveAction()->TestPosIsGoodForGlove({0, 0}, true));
    EXPECT_TRUE(mech.successfulTriggerCountsByType.empty());
    EXPECT_TRUE(round.Round().AreAllMechIsStable());
    // With both cells on the page the same kind of swap is accepted, which shows that the mech was
    // ready all along.
    EXPECT_TRUE(mech.TryTriggerBoostActionAtPos(BoostActionType::Glove, std::vector<GridCell>{{1, 0}, {2, 0}}));
}

} // namespace

} // namespace BoostActionMechTests
