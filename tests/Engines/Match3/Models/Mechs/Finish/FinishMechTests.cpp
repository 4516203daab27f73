/*
 * Checks when a round ends and how: by a rejected offer of more turns, by the end of magic time,
 * by quitting or by a failed shuffle. The tests load a small round, spend turns or change its
 * locks and goals by hand, and then compare the journal of the view, where the requests, answers
 * and endings appear in the order they happened. Input is the second witness: it is locked while a
 * decision is pending and stays locked after the end.
 */
#include "Engines/Match3/Models/Mechs/Finish/EndOfRoundKit.h"

#include <gtest/gtest.h>

namespace FinishMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

const std::vector<std::string>& PLAYABLE = PLAYABLE_BOARD;

class FinishMechTest : public EndOfRoundTest {};

TEST_F(FinishMechTest, OutOfTurnsAsksOnceThenMovesAddFiveAndARejectionLoses)
{
    // Two turns: spending the first leaves one and changes nothing, spending the second brings the
    // balance to 0 and opens the request.
    LoadRound({PLAYABLE, 2});
    SpendTurn();
    EXPECT_TRUE(view.journal.empty());
    EXPECT_TRUE(Input().IsInputEnabled());

    SpendTurn();
    EXPECT_EQ(view.journal, (Journal{"requested"}));
    EXPECT_EQ(FailProlong().FailCount(), 1);
    EXPECT_FALSE(Input().IsInputEnabled());
    EXPECT_FALSE(Finish().IsStable()) << "the stabilisation cycle waits for the answer";
    Settle();
    EXPECT_EQ(view.journal, (Journal{"requested"})) << "a second rest asks nothing more";

    ASSERT_TRUE(Answer(true, {StartAndFailBoostsType::Moves}));
    EXPECT_EQ(view.journal, (Journal{"requested", "done"}));
    // The balance was 0, so accepting with Moves gives 0 + 5 = 5.
    EXPECT_EQ(Turns().TurnsCountBalance.LeftCount(), 5);
    EXPECT_TRUE(Input().IsInputEnabled());
    EXPECT_TRUE(Finish().IsStable());
    EXPECT_TRUE(Api().AssistActionWasUsed());
    EXPECT_FALSE(Answer(true, {StartAndFailBoostsType::Moves})) << "no request is open";

    // Uses up exactly the five added turns, which opens a second request and raises the fail count
    // to 2.
    for (int i = 0; i < 5; ++i)
        SpendTurn();
    EXPECT_EQ(FailProlong().FailCount(), 2);
    // The boost list is passed with the rejection too, and must add no turns: the balance is still
    // 0 at the end.
    ASSERT_TRUE(Answer(false, {StartAndFailBoostsType::Moves}));
    EXPECT_EQ(view.journal, (Journal{"requested", "done", "requested", "done", "finished lost"}));
    ASSERT_EQ(view.reasons.size(), 1u);
    EXPECT_FALSE(view.reasons[0]->IsVictory());
    EXPECT_FALSE(view.reasons[0]->IsManual());
    // Compared by address: the reason is one shared object, not a fresh copy for the round.
    EXPECT_EQ(Finish().RoundFinishReason(), &FinishMechFinishReason::PlayerLostRound);
    EXPECT_FALSE(Input().IsInputEnabled());
    EXPECT_EQ(Turns().TurnsCountBalance.LeftCount(), 0);
}

TEST_F(FinishMechTest, TheDecisionWaitsForTheBoardToSettle)
{
    LoadRound({PLAYABLE, 1});
    Api().ScheduleAction(300, [] {}); // the move's falls are still under way
    SpendTurn();
    EXPECT_TRUE(view.journal.empty());
    EXPECT_FALSE(Input().IsInputEnabled());
    // Stops one short of the 300 scheduled above. The next update by 1 runs that action, and the
    // request follows within the same update.
    round->Update(299);
    EXPECT_TRUE(view.journal.empty());
    round->Update(1);
    EXPECT_EQ(view.journal, (Journal{"requested"}));
}

TEST_F(FinishMechTest, ALastTurnThatCompletesTheGoalsWaitsForMagicTime)
{
    LoadRound({PLAYABLE, 1, {{1, 2}}});
    // The goal has to be complete before the last turn is spent, because the choice between an
    // offer and a win is made once that turn is gone.
    Goals().TryIncrementGoalCount(Tiles(), 2, 1);
    SpendTurn();
    EXPECT_TRUE(view.journal.empty()) << "no offer when the goals are done";
    EXPECT_EQ(FailProlong().FailCount(), 0);
    EXPECT_FALSE(Input().IsInputEnabled());
    // Unlike an open request, waiting for magic time does not hold up the stabilisation cycle.
    EXPECT_TRUE(Finish().IsStable());

    MagicTime().End();
    EXPECT_EQ(view.journal, (Journal{"finished won"}));
    EXPECT_TRUE(view.reasons[0]->IsVictory());
    EXPECT_FALSE(Exit()) << "input stays locked";
}

TEST_F(FinishMechTest, TheLastTurnUnderAnotherInputLockIsCheckedWhenTheLockGoes)
{
    LoadRound({PLAYABLE, 1});
    Input().AddLockCount(); // a page switch, say
    Input().AddLockCount();
    SpendTurn();
    EXPECT_TRUE(view.journal.empty());
    Input().RemoveLockCount();
    EXPECT_TRUE(view.journal.empty()) << "one lock is still held";
    Input().RemoveLockCount();
    EXPECT_EQ(view.journal, (Journal{"requested"}));
    EXPECT_EQ(FailProlong().FailCount(), 1);
    EXPECT_FALSE(Input().IsInputEnabled());

    // Turns spent while our own check holds input add no second check.
    SpendTurn();
    // A second check queued by the extra turn would show up here as another request after the
    // answer.
    ASSERT_TRUE(Answer(true, {StartAndFailBoostsType::Moves}));
    EXPECT_EQ(view.journal, (Journal{"requested", "done"}));
    EXPECT_TRUE(Input().IsInputEnabled());
}

TEST_F(FinishMechTest, QuittingEndsOnlyARoundThatIsStillBeingPlayed)
{
    struct Case {
        const char* what;
        std::function<void(FinishMechTest&)> arrange;
        bool quits;
    };
    const std::vector<Case> cases = {
        {"playing", [](FinishMechTest&) {}, true},
        {"input locked (a shuffle)", [](FinishMechTest& t) { t.Input().AddLockCount(); }, false},
        {"turns used up", [](FinishMechTest& t) { t.Turns().TurnsCountBalance.SetComplete(); }, false},
        {"goals complete", [](FinishMechTest& t) { t.Goals().TryIncrementGoalCount(t.Tiles(), 50, 1); }, false},
        {"won", [](FinishMechTest& t) { t.MagicTime().End(); }, false},
    };
    for (const Case& c : cases) {
        // The view is shared by the cases, so what the previous round reported must go first.
        view.journal.clear();
        view.reasons.clear();
        LoadRound({PLAYABLE, 3});
        c.arrange(*this);
        // Counted after the arrange step, since the won case has already added a reason of its own
        // by then.
        const std::size_t before = view.reasons.size();
        Api().ExitRound();
        const bool quit = view.reasons.size() > before;
        EXPECT_EQ(quit, c.quits) << c.what;
        if (quit) {
            EXPECT_TRUE(view.reasons.back()->IsManual());
            EXPECT_FALSE(Input().IsInputEnabled());
        }
        // The round's listener hears of an exit only when the round takes it.
        EXPECT_EQ(std::count(view.journal.begin(), view.journal.end(), "exit"), c.quits ? 1 : 0) << c.what;
    }
}

TEST_F(FinishMechTest, TheExitActionIsLoggedOnlyWhenTheRoundTakesIt)
{
    LoadRound({PLAYABLE, 3});
    Turns().TurnsCountBalance.SetComplete();
    EXPECT_FALSE(Exit());
    // Gives the turns back, so the same round now accepts the exit. Of the two attempts only this
    // one reaches the action log.
    Turns().TurnsCountBalance.ResetCurrentCount(0);
    EXPECT_TRUE(Exit());
    EXPECT_EQ(view.journal, (Journal{"exit", "finished quit"}));
    EXPECT_EQ(Input().GetActionLogItems().size(), 1u);
}

TEST_F(FinishMechTest, AFailedShuffleLosesEvenWithTurnsLeft)
{
    LoadRound({PLAYABLE, 10});
    Finish().HandleShuffleFailed();
    EXPECT_EQ(view.journal, (Journal{"finished lost"}));
    EXPECT_FALSE(Input().IsInputEnabled());
    // A win that arrives after the loss must add nothing to the journal.
    MagicTime().End();
    EXPECT_EQ(view.journal, (Journal{"finished lost"})) << "a round ends once";
}

} // namespace

} // namespace FinishMechTests
