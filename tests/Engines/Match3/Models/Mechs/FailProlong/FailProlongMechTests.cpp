/*
 * Exercises the offer to go on after the turns have run out: which boosts an answer applies, when
 * it is refused, where boosters land and what a snapshot keeps. The tests open the offer by
 * spending the one turn of a drawn board, answer it through the input action, and then read the
 * recorder's journal, the board picture and the mech's counters. An answer that applies nothing
 * leaves the offer open, so a test can answer again in the same round.
 */
#include "Engines/Match3/Models/Mechs/Finish/EndOfRoundKit.h"

#include "Core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace FailProlongMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Boost = StartAndFailBoostsType;

const std::vector<std::string>& PLAYABLE = PLAYABLE_BOARD;

class FailProlongMechTest : public EndOfRoundTest {
protected:
    // Loads the board with one turn and spends it: the offer is open.
    void RunOutOfTurns(const std::vector<std::string>& board)
    {
        // The default goal, 50 tiles of colour 1, is still unmet, so spending the single turn
        // leads to the offer and not to a win.
        LoadRound({board, 1});
        SpendTurn();
        ASSERT_TRUE(FailProlong().HasPendingRequest());
        // Drops the entries made while the offer opened, so the tests see just what follows their
        // answer.
        view.journal.clear();
    }

    static long Count(const std::vector<std::string>& picture, char ch)
    {
        long count = 0;
        for (const std::string& row : picture)
            count += std::count(row.begin(), row.end(), ch);
        return count;
    }
};

TEST_F(FailProlongMechTest, BombAndRocketSpawnsALineAndABombIntoTwoCellsTakingTheirTiles)
{
    RunOutOfTurns(PLAYABLE);
    const int tilesBefore = Api().ExistentTileCount();
    ASSERT_TRUE(Answer(true, {Boost::BombAndRocket}));

    ASSERT_EQ(view.journal.size(), 3u);
    EXPECT_EQ(view.journal[0], "done") << "the view hears the decision before the spawns";
    // A find at position 0 tests for a prefix. Both prefixes are 11 characters long, so substr(11)
    // below leaves the cell texts, which must differ.
    EXPECT_EQ(view.journal[1].rfind("boost line ", 0), 0u) << view.journal[1];
    EXPECT_EQ(view.journal[2].rfind("boost bomb ", 0), 0u) << view.journal[2];
    EXPECT_NE(view.journal[1].substr(11), view.journal[2].substr(11));
    EXPECT_EQ(Count(Picture(), 'B'), 2);
    EXPECT_EQ(Count(Picture(), '.'), 0);
    EXPECT_EQ(Api().ExistentTileCount(), tilesBefore) << "two plain tiles gave way";
    EXPECT_EQ(FailProlong().AppliedBoostTypes(), (std::vector<Boost>{Boost::BombAndRocket}));
    EXPECT_TRUE(Input().IsInputEnabled());
    EXPECT_TRUE(Api().AreAllMechIsStable());
}

TEST_F(FailProlongMechTest, AnAnswerWhoseBoostsAllFallThroughIsNotTaken)
{
    RunOutOfTurns(PLAYABLE);
    EXPECT_FALSE(Answer(true, {Boost::DoubleJet}));
    EXPECT_FALSE(Answer(true, {}));
    // Several boosts that do nothing are refused just as an empty list is.
    EXPECT_FALSE(Answer(true, {Boost::None, Boost::DoubleJet}));
    EXPECT_TRUE(view.journal.empty());
    EXPECT_TRUE(FailProlong().HasPendingRequest());
    EXPECT_FALSE(Api().AssistActionWasUsed());
    EXPECT_FALSE(Input().IsInputEnabled());
    EXPECT_TRUE(Input().GetActionLogItems().empty()) << "refused answers stay out of the replay";

    // A DoubleJet beside something that works is simply not applied.
    ASSERT_TRUE(Answer(true, {Boost::DoubleJet, Boost::ColorBomb, Boost::Moves}));
    EXPECT_EQ(FailProlong().AppliedBoostTypes(), (std::vector<Boost>{Boost::ColorBomb, Boost::Moves}));
    EXPECT_EQ(Count(Picture(), 'B'), 1);
    // The one turn was spent, so all 5 come from Moves.
    EXPECT_EQ(Turns().TurnsCountBalance.LeftCount(), 5);
    EXPECT_EQ(FailProlong().FailCount(), 1);
}

TEST_F(FailProlongMechTest, ABoosterWithNoCellToGoToIsNotPlaced)
{
    std::vector<std::string> messages;
    // The handler writes into the local vector, hence the Remove at the end.
    const auto handle = Engine::Log::MessageReceived().Add(
        [&messages](const std::string& message, const std::string&, Engine::LogType) { messages.push_back(message); });

    // Boosters fill the board, so there is no plain tile to replace.
    RunOutOfTurns({"bb", "bb"});
    // Echo is off around an answer expected to log an error; the handler still receives the
    // message.
    Engine::Log::SetEcho(false);
    EXPECT_FALSE(Answer(true, {Boost::ColorBomb}));
    Engine::Log::SetEcho(true);
    EXPECT_TRUE(FailProlong().HasPendingRequest());
    // In English the message says that no cell was found to create a boost while trying to prolong
    // the game.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Не найдена ячейка чтобы сгенерировать буст при попытке пролонгации игрового процесса!"),
              messages.end());

    // The only plain cell takes the line; the bomb finds none, the answer still counts.
    RunOutOfTurns({"b1", "bb"});
    Engine::Log::SetEcho(false);
    ASSERT_TRUE(Answer(true, {Boost::BombAndRocket}));
    Engine::Log::SetEcho(true);
    EXPECT_EQ(view.journal, (Journal{"done", "boost line (0,1)"}));
    Engine::Log::MessageReceived().Remove(handle);
}

TEST_F(FailProlongMechTest, TheFailCountIsSaved)
{
    RunOutOfTurns(PLAYABLE);
    ASSERT_TRUE(Answer(true, {Boost::Moves}));
    auto state = FailProlong().CreateState();
    FailProlong().SaveState(*state);
    // Moves gave 5 turns; spending them all fails the round a second time, so the count goes from
    // 1 to 2 before the snapshot brings back 1.
    for (int i = 0; i < 5; ++i)
        SpendTurn();
    EXPECT_EQ(FailProlong().FailCount(), 2);
    FailProlong().LoadState(*state);
    EXPECT_EQ(FailProlong().FailCount(), 1);
}

} // namespace

} // namespace FailProlongMechTests
