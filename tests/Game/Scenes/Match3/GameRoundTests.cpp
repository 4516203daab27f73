/*
 * Tests the helpers that gather figures during a round: a running mean, the round's counters, the
 * log record of each turn, and the shuffle of a list. The turn log helper is static: a spend or a
 * combo opens a record, matches change it, and a later notice sends it to the sink as a status
 * with a match count. The shuffle takes its numbers from a global random source, which the test
 * replaces with a scripted one and has to take out again.
 */
#include "Game/Scenes/Match3/AverageFloat.h"
#include "Game/Scenes/Match3/ITurnLogSink.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"

#include "Core/Random.h"
#include "Engines/Match3/Models/M3.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace GameRoundTests {

namespace {

using namespace Norvellan::Game;

TEST(AverageFloatTest, RunningMeanOfFourSixEightIsFourFiveSix)
{
    AverageFloat mean;
    // A value far from the others, cleared at once. If it lingered, the first mean below would be
    // (100 + 4) / 2 = 52 and not 4.
    mean.AddItem(100.0f);
    mean.Clear();
    EXPECT_EQ(mean.Value, 0.0f);
    std::vector<float> values;
    // The mean is right after every item and not just at the end: 4 / 1 = 4, 10 / 2 = 5, 18 / 3 =
    // 6.
    for (float item : {4.0f, 6.0f, 8.0f}) {
        mean.AddItem(item);
        values.push_back(mean.Value);
    }
    EXPECT_EQ(values, (std::vector<float>{4.0f, 5.0f, 6.0f}));
}

TEST(QuillmereLevelRoundTest, ClearZeroesEveryCounterAndTheMean)
{
    Norvellan::Match3::M3 engine;
    QuillmereLevelRound round(engine.CreateMechApi());
    // Every counter gets a value other than zero, so one that Clear forgets shows up below. A new
    // counter should be added to both lists.
    round.totalKeyDropCount = 1;
    round.totalCoinDropCount = 2;
    round.magicTimeCoinDropCount = 3;
    round.hintedTurnCount = 4;
    round.totalEventCurrencyDropCount = 5;
    round.totalLightbumbsCount = 6;
    round.recommendedSeedMode = true;
    round.AddToAverageTurnActionCount(7.0f);
    round.Clear();
    EXPECT_EQ(round.totalKeyDropCount, 0);
    EXPECT_EQ(round.totalCoinDropCount, 0);
    EXPECT_EQ(round.magicTimeCoinDropCount, 0);
    EXPECT_EQ(round.hintedTurnCount, 0);
    EXPECT_EQ(round.totalEventCurrencyDropCount, 0);
    EXPECT_EQ(round.totalLightbumbsCount, 0);
    EXPECT_FALSE(round.recommendedSeedMode);
    EXPECT_EQ(round.AverageTurnActionCount(), 0.0f);
    // The mean must start again from nothing: (4 + 6) / 2 = 5. With the earlier 7 still counted it
    // would be 17 / 3.
    round.AddToAverageTurnActionCount(4.0f);
    round.AddToAverageTurnActionCount(6.0f);
    EXPECT_EQ(round.AverageTurnActionCount(), 5.0f);
}

// Keeps what the helper sends, in the order of sending, so that tests can compare whole sequences.
class RecordingSink final : public ITurnLogSink {
public:
    void LogTurnLevel(const std::string& turnStatus, int succeedMatchCount) override
    {
        records.emplace_back(turnStatus, succeedMatchCount);
    }
    std::vector<std::pair<std::string, int>> records;
};

class TurnLevelLogHelperTest : public ::testing::Test {
protected:
    // The helper is static, so switching it on also gives each test a match count of zero, and
    // switching it off afterwards drops a record left open.
    void SetUp() override { TurnLevelLogHelper::SetEnabled(true); }
    void TearDown() override { TurnLevelLogHelper::SetEnabled(false); }

    using Records = std::vector<std::pair<std::string, int>>;
    RecordingSink sink;
};

TEST_F(TurnLevelLogHelperTest, AComboThenItsTurnSpendIsOneBoostRecord)
{
    // The combo opens the record, and the spend that follows belongs to it. That spend is skipped,
    // otherwise there would be a second record for the same turn.
    TurnLevelLogHelper::OnComboDetected();
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnStabilityDetected();
    EXPECT_EQ(sink.records, (Records{{"turn_boost", 0}}));
    // The skip was used up: the next spend opens its own record.
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnStabilityDetected();
    EXPECT_EQ(sink.records.back(), (std::pair<std::string, int>{"turn_failed", 0}));
}

TEST_F(TurnLevelLogHelperTest, RedMatchesMakeASuccessOtherColoursDoNot)
{
    // Only colour 1 counts as a success, and the number is a running total over the turns. The
    // first turn has a match of it, so success with 1. The second has only colour 5, so failed,
    // still with 1. The third is spent with true, which makes it a boost. The fourth matches
    // colour 1 again and raises the total to 2.
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnNonAutoMatchDetected(5);
    TurnLevelLogHelper::OnNonAutoMatchDetected(1);
    TurnLevelLogHelper::OnStabilityDetected();
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnNonAutoMatchDetected(5);
    TurnLevelLogHelper::OnStabilityDetected();
    TurnLevelLogHelper::OnTurnSpendDetected(true);
    // The next turn's start sends the open record first.
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnNonAutoMatchDetected(1);
    TurnLevelLogHelper::OnMagicTimeDetected();
    EXPECT_EQ(sink.records, (Records{{"turn_success", 1}, {"turn_failed", 1}, {"turn_boost", 1}, {"turn_success", 2}}));
}

TEST_F(TurnLevelLogHelperTest, SendNoticesWithoutAnOpenRecordSendNothing)
{
    // A match alone does not open a record, so the three notices after it find nothing to send.
    TurnLevelLogHelper::OnNonAutoMatchDetected(1);
    TurnLevelLogHelper::OnMagicTimeDetected();
    TurnLevelLogHelper::OnFailProlongDetected();
    TurnLevelLogHelper::OnQuitDetected();
    EXPECT_TRUE(sink.records.empty());
    // Each notice now has a record of its own to send, which makes two.
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnFailProlongDetected();
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnQuitDetected();
    EXPECT_EQ(sink.records.size(), 2u);
}

TEST_F(TurnLevelLogHelperTest, DisabledProducesNothingAndEnablingResetsTheCount)
{
    // Leaves a record open and a count of 1 behind, so both would be noticed if they outlived the
    // switch.
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnNonAutoMatchDetected(1);
    TurnLevelLogHelper::SetEnabled(false);
    TurnLevelLogHelper::OnStabilityDetected();
    TurnLevelLogHelper::OnComboDetected();
    TurnLevelLogHelper::OnQuitDetected();
    EXPECT_TRUE(sink.records.empty()) << "disabling drops the open record unsent";

    TurnLevelLogHelper::SetEnabled(true);
    TurnLevelLogHelper::OnTurnSpendDetected(false);
    TurnLevelLogHelper::OnNonAutoMatchDetected(1);
    TurnLevelLogHelper::OnStabilityDetected();
    // The count is 1 and not 2: the match made before the switch is forgotten.
    EXPECT_EQ(sink.records, (Records{{"turn_success", 1}}));
}

// Gives out prepared numbers and notes the bounds of each draw, so a test can check the way
// numbers are drawn as well as the result.
class ScriptedRandom final : public Engine::IRandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override
    {
        // Noted first, so that the size minus one is the index of this draw's answer. One draw
        // more than was scripted makes at() throw.
        ranges.emplace_back(minInclusive, maxExclusive);
        return answers.at(ranges.size() - 1);
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    std::vector<int> answers;
    std::vector<std::pair<int, int>> ranges;
};

TEST(M3RandomUtilTest, ShuffleDrawsFromTheGeneralSourceFromTheLastPlaceDown)
{
    ScriptedRandom random;
    random.answers = {0, 2, 1};
    Engine::Random::SetSource(&random);
    std::vector<char> list{'a', 'b', 'c', 'd'};
    M3RandomUtil::ShuffleList(list);
    // The source is held by pointer to a local of this test, so it must be taken out before the
    // test ends.
    Engine::Random::SetSource(nullptr);
    // n = 4: k 0 swaps 3 and 0; n = 3: k 2 stays; n = 2: k 1 stays.
    EXPECT_EQ(list, (std::vector<char>{'d', 'b', 'c', 'a'}));
    EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
    std::vector<char> single{'x'};
    M3RandomUtil::ShuffleList(single);
    EXPECT_EQ(single, std::vector<char>{'x'});
}

} // namespace

} // namespace GameRoundTests
