/*
 * Plays short rounds of the real round object on small boards and checks how they end, what a
 * snapshot brings back and what the round's view reports. A typical test turns a PlainLevel into
 * level text, builds a PlainRound from it, checks the load code, settles it, sends a swap and
 * settles again. The settling on both sides of an input matters because the mechs are read from a
 * board at rest. One board serves both outcomes: one swap completes the goal, another spends the
 * only turn and loses.
 */
#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include <gtest/gtest.h>

namespace PlainRoundTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Three reds wait for one swap; the generators make no red, so only the
// start tiles can finish the goal of 3 reds in the one turn.
PlainLevel OneTurnLevel()
{
    // Rows and columns count from 0, and the reds stand at (2,0), (2,1) and (3,2). Swapping (3,2)
    // with (2,2) turns row 2 from 11454 into 11154 and so lines them up.
    PlainLevel plain;
    plain.board = {
        "32543",
        "23432",
        "11454",
        "54125",
    };
    plain.colors = {2, 3, 4, 5};
    plain.goalColor = 1;
    plain.goalCount = 3;
    plain.turns = 1;
    return plain;
}

class PlainRoundTest : public ::testing::Test {
protected:
    // Gives null while the round has no finish reason, which includes the wait for an answer to
    // the offer of more turns. Callers must check for null before reading the name.
    static const FinishMechFinishReason* Reason(PlainRound& round)
    {
        return round.Mech<FinishMech>().RoundFinishReason();
    }

    // A fixture member is built before the test body and destroyed after it, so the engine
    // outlives the round, which is a local of the body.
    M3 engine;
};

TEST_F(PlainRoundTest, TheRightSwapCompletesTheGoal)
{
    PlainRound round(PlainLevelText(OneTurnLevel()), 3);
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    ASSERT_TRUE(round.Settle());
    EXPECT_TRUE(round.Mech<GoalMech>().TestAllRoundGoalsCompleted());
    EXPECT_EQ(round.Mech<GoalMech>().RoundGoals()[0]->Progress.CurrentCount, 3);
    // This counter goes up with the turns used: one swap out of a budget of one gives 1, not 0.
    EXPECT_EQ(round.Mech<TurnMech>().TurnsCountBalance.CurrentCount, 1);
    EXPECT_FALSE(round.Mech<FailProlongMech>().HasPendingRequest()) << "no offer of more turns after a win";
    // A null reason passes as well, so the check rules out just an end other than a win.
    const FinishMechFinishReason* reason = Reason(round);
    EXPECT_TRUE(reason == nullptr || reason->Name() == "won");
}

TEST_F(PlainRoundTest, AnotherSwapUsesTheTurnAndLoses)
{
    PlainRound round(PlainLevelText(OneTurnLevel()), 3);
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    // Three greens in column 2; no red can line up after it.
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(0, 2), GridCell(0, 3))));
    ASSERT_TRUE(round.Settle());
    // Settle also returns while the offer of more turns waits for its answer. The turn is gone,
    // yet the reason is still null, because the round is lost only once the offer is turned down.
    ASSERT_EQ(Reason(round), nullptr);
    auto& failProlong = round.Mech<FailProlongMech>();
    ASSERT_TRUE(failProlong.HasPendingRequest());
    EXPECT_EQ(round.Mech<GoalMech>().RoundGoals()[0]->Progress.CurrentCount, 0);
    // Answering with false and an empty list of boosts turns the offer down, and the round then
    // ends as lost.
    ASSERT_TRUE(round.Round().TryTriggerInputAction(
        std::make_shared<AnswerProlongAction>(false, std::vector<StartAndFailBoostsType>{})));
    ASSERT_TRUE(round.Settle());
    ASSERT_NE(Reason(round), nullptr);
    EXPECT_EQ(Reason(round)->Name(), "lost");
    EXPECT_EQ(failProlong.FailCount(), 1);
}

TEST_F(PlainRoundTest, ASnapshotOfASettledRoundPlaysOnAlike)
{
    PlainLevel plain;
    plain.board = {".......", ".......", ".......", ".......", ".......", ".......", "......."};
    PlainRound round(PlainLevelText(plain), 11);
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto state = round.Round().CreateState();
    round.Round().SaveState(*state);
    // The picture and the seed are copies taken after the save, so they keep their values through
    // LoadState and can be compared with what it restores.
    const auto before = round.Picture();
    const auto seed = round.Round().GetBaseMechApi().Random().CurrentSeed();
    round.Round().LoadState(*state);
    EXPECT_EQ(round.Picture(), before);
    EXPECT_EQ(round.Round().GetBaseMechApi().Random().CurrentSeed(), seed);
    EXPECT_TRUE(round.Settle());
}

// The views' face of the round answers from the round and its API, and
// follows the play.
TEST_F(PlainRoundTest, TheRoundViewAnswersWhatTheRoundAndItsApiHold)
{
    PlainRound round(PlainLevelText(OneTurnLevel()), 3);
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    const LevelRound& levelRound = round.Round();
    const IRoundView& view = levelRound.View();
    // A reference cast throws std::bad_cast if the base API is of another type, so the test stops
    // here and not at a later comparison.
    const auto& api = dynamic_cast<const MechApi&>(levelRound.GetBaseMechApi());

    // The loop below indexes Mechs() up to the view's count, so the sizes must be equal before it
    // runs.
    ASSERT_EQ(view.MechCount(), levelRound.Mechs().size());
    for (std::size_t index = 0; index < view.MechCount(); ++index)
        EXPECT_EQ(&view.MechAt(index), levelRound.Mechs()[index].get()) << "registry order, index " << index;
    // Addresses are compared, not contents: the view has to hand out the round's own mechs and not
    // copies or stand-alone objects.
    EXPECT_EQ(view.Board(), &round.Mech<BoardMech>());
    EXPECT_EQ(view.FindMech<GoalMech>(), &round.Mech<GoalMech>());
    EXPECT_EQ(view.FindMech(MechId::TURN), &round.Mech<TurnMech>());
    EXPECT_TRUE(view.HasMech(MechId::SIMPLE_TILE));
    EXPECT_FALSE(view.HasMech(MechId::PORTAL));

    const BoardCell* first = round.Mech<BoardMech>().enabledCells.front();
    EXPECT_EQ(view.GetCell(first->Pos()), first);
    // A position off the board gives null from GetCell, and (40,40), far outside this board of 4
    // rows and 5 columns, simply counts as not unhidden.
    EXPECT_EQ(view.GetCell(GridCell(-1, 0)), nullptr);
    EXPECT_EQ(&view.UnhiddenCells(), &api.UnhiddenCells());
    EXPECT_TRUE(view.IsCellUnhidden(first->Pos()));
    EXPECT_FALSE(view.IsCellUnhidden(GridCell(40, 40)));

    EXPECT_EQ(view.PassedTime(), levelRound.PassedTime());
    EXPECT_TRUE(view.AreAllMechIsStable());
    EXPECT_FALSE(view.IsReplayPlaybackMode());
}

TEST_F(PlainRoundTest, TheRoundViewFollowsThePlay)
{
    PlainRound round(PlainLevelText(OneTurnLevel()), 3);
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    const IRoundView& view = round.Round().View();
    const int before = view.PassedTime();
    ASSERT_TRUE(round.Round().TryTriggerInputAction(std::make_shared<NearbyPosAction>(GridCell(3, 2), GridCell(2, 2))));
    // Read before the next Settle, so accepting the swap must by itself be enough to make a mech
    // unstable.
    EXPECT_FALSE(view.AreAllMechIsStable()) << "the swap sets the board in motion";
    ASSERT_TRUE(round.Settle());
    EXPECT_GT(view.PassedTime(), before);
    EXPECT_EQ(view.GetEncodedReplay(), round.Round().GetEncodedReplay());
    EXPECT_FALSE(view.GetEncodedReplay().empty());
    EXPECT_TRUE(view.FindMech<GoalMech>()->TestAllRoundGoalsCompleted());
    // Every goal is done: no goal is one strong hit short.
    EXPECT_EQ(view.FindGoalCompletingHitCell(), std::nullopt);
}

} // namespace

} // namespace PlainRoundTests
