/*
 * Puts rounds on boards with and without a possible move and checks when the shuffle runs, how
 * long it blocks input, which tiles it leaves alone and how it fails. The shuffle decides when the
 * round comes to rest, so the tests move the clock with Update and bring on a rest with Settle.
 * Results are read from the shuffle count, the board picture and the journal of what the view was
 * told.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/LevelRoundState.h"
#include "Engines/Match3/Models/Mechs/Finish/EndOfRoundKit.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3Core/Models/BaseLevelRoundState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace ShuffleMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// No swap lines up three, but the colours allow a playable board.
const std::vector<std::string> STUCK = {
    "1234",
    "3412",
    "1234",
    "3412",
};
// Two tiles of each colour: no permutation ever matches.
const std::vector<std::string> HOPELESS = {
    "123",
    "456",
    "123",
    "456",
};
const std::vector<std::string>& PLAYABLE = PLAYABLE_BOARD;
// One move only: the 1 at (1,1) up into (0,1).
const std::vector<std::string> ONE_MOVE = {
    "1213",
    "4134",
    "2342",
    "3421",
};

class ShuffleMechTest : public EndOfRoundTest {
protected:
    // Counts how often each character stands in the picture. A shuffle only moves colours about,
    // so the counts before and after must be equal.
    std::map<char, int> ColourCounts() const
    {
        std::map<char, int> counts;
        for (const std::string& row : Picture())
            for (const char ch : row)
                ++counts[ch];
        return counts;
    }

    // The match mech's own checks on the unhidden cells.
    bool HasReadyMatch() const
    {
        auto& match = *round->FindMech<MatchMech>();
        match.PrepareForCheckHasAnyMatchOnField(Api().UnhiddenCells());
        // The answer is kept in a local so that the cleanup can run before returning; prepare,
        // check and cleanup belong together in this order.
        const bool found = match.CheckHasAnyMatchOnField();
        match.CleanupAfterCheckHasAnyMatchOnField();
        return found;
    }
    // The field as a rest sees it, gathered anew: the unhidden cells less the match-locked ones.
    bool FieldHasSwapMatch() const
    {
        MatchMech::CellSet field;
        for (BoardCell* cell : Api().UnhiddenCells())
            if (cell->matchingLockCount == 0)
                field.Add(cell);
        return round->FindMech<MatchMech>()->HasAnySwapMatchOnField(field);
    }
    // Takes all unhidden cells, match-locked ones included, which is where it differs from
    // FieldHasSwapMatch.
    bool HasSwapMatch() const
    {
        auto& match = *round->FindMech<MatchMech>();
        match.PrepareForCheckHasAnySwapMatchOnField(Api().UnhiddenCells());
        const bool found = match.CheckHasAnySwapMatchOnField();
        match.CleanupAfterCheckHasAnySwapMatchOnField();
        return found;
    }
};

TEST_F(ShuffleMechTest, AStuckBoardIsRecolouredAt50MsAndLocksInputFor2200Ms)
{
    LoadRound({STUCK});
    ASSERT_FALSE(HasSwapMatch());
    const auto counts = ColourCounts();

    // A rest at time 0 comes too early for the shuffle, even though the board has no move.
    Settle();
    EXPECT_EQ(Shuffle().shuffleCount, 0) << "not in the round's first 50 ms";
    EXPECT_EQ(Picture(), STUCK);
    // 49 ms and then 1 ms pin the limit: nothing at 49, the shuffle at exactly 50.
    round->Update(49);
    EXPECT_EQ(Shuffle().shuffleCount, 0);
    round->Update(1);
    ASSERT_EQ(Shuffle().shuffleCount, 1);
    // All 4 x 4 = 16 tiles take part.
    EXPECT_EQ(view.journal, (Journal{"shuffle started 16"}));
    EXPECT_NE(Picture(), STUCK);
    EXPECT_EQ(ColourCounts(), counts);
    // The new board must not match by itself, yet must offer a swap that does.
    EXPECT_FALSE(HasReadyMatch());
    EXPECT_TRUE(HasSwapMatch());
    EXPECT_FALSE(Input().IsInputEnabled());
    EXPECT_FALSE(Shuffle().IsStable());

    // Input stays off through 2199 ms after the shuffle and comes back with the next one, when the
    // view also hears of the end.
    round->Update(2199);
    EXPECT_FALSE(Input().IsInputEnabled());
    round->Update(1);
    EXPECT_EQ(view.journal, (Journal{"shuffle started 16", "shuffle finished"}));
    EXPECT_TRUE(Input().IsInputEnabled());
    EXPECT_TRUE(Shuffle().IsStable());
    EXPECT_EQ(Shuffle().shuffleCount, 1) << "the new board has a move";
    // 49 + 1 + 2199 + 1 = 2250, so the Settle call above added no time of its own.
    EXPECT_EQ(round->PassedTime(), 2250);
}

TEST_F(ShuffleMechTest, TheShuffleKeepsItsTimeWithoutAView)
{
    LoadRound({STUCK});
    // Drops the view's subscription before the shuffle starts. Input must return on the round's
    // own clock and not wait for a listener.
    shuffleListening.Reset();
    round->Update(50);
    Settle();
    ASSERT_EQ(Shuffle().shuffleCount, 1);
    EXPECT_FALSE(Input().IsInputEnabled());
    round->Update(2200);
    EXPECT_TRUE(Input().IsInputEnabled());
}

TEST_F(ShuffleMechTest, TheSameSeedShufflesTheSameWay)
{
    LoadRound({STUCK});
    round->Update(50);
    Settle();
    const auto first = Picture();
    LoadRound({STUCK});
    round->Update(50);
    Settle();
    EXPECT_EQ(Picture(), first);
}

TEST_F(ShuffleMechTest, NoShuffleWhileAMoveExistsTheGoalsAreDoneOrItIsForced)
{
    LoadRound({PLAYABLE});
    round->Update(50);
    Settle();
    EXPECT_EQ(Shuffle().shuffleCount, 0);
    // Runs although the board still has a move, and at once, without another rest.
    Shuffle().ForceShuffleForDebug();
    EXPECT_EQ(Shuffle().shuffleCount, 1) << "the debug shuffle does not ask for moves";

    LoadRound({STUCK, 5, {{1, 1}}});
    round->Update(50);
    // Fills the goal before the round rests, so the stuck board is left as it is.
    Goals().TryIncrementGoalCount(Tiles(), 1, 1);
    Settle();
    EXPECT_EQ(Shuffle().shuffleCount, 0);
}

TEST_F(ShuffleMechTest, TilesHeldByAnElementKeepTheirColours)
{
    LoadRound({STUCK});
    // Two of the 16 tiles are held, which leaves 14 for the shuffle. The held corners must still
    // show the 1 and the 2 they have in STUCK.
    Ice().frozenCells = {&Cell(0, 0), &Cell(3, 3)};
    round->Update(50);
    Settle();
    ASSERT_EQ(Shuffle().shuffleCount, 1);
    EXPECT_EQ(view.journal, (Journal{"shuffle started 14"}));
    EXPECT_EQ(Picture()[0][0], '1');
    EXPECT_EQ(Picture()[3][3], '2');
}

TEST_F(ShuffleMechTest, AHopelessBoardEndsTheRoundAndTheFailureSurvivesASnapshot)
{
    LoadRound({HOPELESS, 10});
    round->Update(50);
    // Taken at 50 ms but before the rest in which the shuffle fails, so loading it must clear the
    // failure and bring the old colours back.
    auto before = round->CreateState();
    round->SaveState(*before);

    Settle();
    EXPECT_TRUE(Shuffle().IsFailed());
    // The failed attempt counts as a shuffle, but the view is told only of the lost round and
    // never of a shuffle starting.
    EXPECT_EQ(Shuffle().shuffleCount, 1);
    EXPECT_EQ(view.journal, (Journal{"finished lost"}));
    EXPECT_FALSE(Input().IsInputEnabled());
    // A failed shuffle must not hold the round back from resting, although input stays off.
    EXPECT_TRUE(Api().AreAllMechIsStable());
    const auto failedPicture = Picture();

    auto after = round->CreateState();
    round->SaveState(*after);

    round->LoadState(*before);
    EXPECT_FALSE(Shuffle().IsFailed());
    EXPECT_EQ(Picture(), HOPELESS);
    round->LoadState(*after);
    EXPECT_TRUE(Shuffle().IsFailed());
    EXPECT_EQ(Shuffle().shuffleCount, 1);
    EXPECT_EQ(Picture(), failedPicture);

    // An unchanged seed shows that the rest drew no random number, so no new attempt was made.
    const auto seed = Api().Random().CurrentSeed();
    Settle();
    EXPECT_EQ(Shuffle().shuffleCount, 1) << "a failed shuffle never runs again";
    EXPECT_EQ(Api().Random().CurrentSeed(), seed);
}

TEST_F(ShuffleMechTest, EachRestSeesTheMatchLocksOfTheMoment)
{
    // The shuffle keeps its field between rests: a lock taken or dropped
    // since the last rest must still reach the decision.
    LoadRound({ONE_MOVE});
    // Moved up, this 1 would turn the top row from 1213 into 1113. Locking its cell therefore
    // takes away the only move.
    BoardCell& mover = Cell(1, 1);
    Api().AddMatchingAtCellLock(mover);
    ASSERT_FALSE(FieldHasSwapMatch());
    Settle();
    EXPECT_EQ(Shuffle().shuffleCount, 0) << "not in the round's first 50 ms";

    Api().RemoveMatchingAtCellLock(mover, false);
    ASSERT_TRUE(FieldHasSwapMatch());
    round->Update(50);
    Settle();
    EXPECT_EQ(Shuffle().shuffleCount, 0) << "the unlocked cell gives the move back";
    EXPECT_EQ(Picture(), ONE_MOVE);

    Api().AddMatchingAtCellLock(mover);
    ASSERT_FALSE(FieldHasSwapMatch());
    // Asks the shuffle directly instead of through a rest. The time limit is already past, so only
    // the lock taken just above can change the answer.
    Shuffle().TryMakeShuffle(false);
    EXPECT_EQ(Shuffle().shuffleCount, 1) << "the locked cell takes it away again";
    Api().RemoveMatchingAtCellLock(mover, false);
}

} // namespace

} // namespace ShuffleMechTests
