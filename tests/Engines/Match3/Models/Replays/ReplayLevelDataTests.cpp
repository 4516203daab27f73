#include "ReplayTestKit.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Mechs/StartBonus/DoubleJetBonus.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ReplayLevelDataTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using ::testing::HasSubstr;

class ReplayLevelDataTest : public ::testing::Test {
protected:
    void SetUp() override { ::Engine::Log::SetEcho(false); }
    void TearDown() override { ::Engine::Log::SetEcho(true); }

    void Build(ReplayTestEngine::Options options = {})
    {
        level.Clear();
        engine.reset();
        engine = std::make_unique<ReplayTestEngine>(std::move(options));
        ImportBoardLevel(level, 2, 2, {0, 1, 2, 3}, 321);
        level.levelId = 42;
        level.levelLib = 2;
    }

    template <class T>
    T& Data()
    {
        return *level.GetMech<T>(false);
    }

    std::unique_ptr<ReplayTestEngine> engine;
    Level level;
};

TEST_F(ReplayLevelDataTest, ImportTakesTheTuningAndExportPutsItBackWithoutTheLevelsPlace)
{
    Build();
    const auto bonus = std::make_shared<DoubleJetBonus>(StartBonusEventType::Garden, false);
    Data<StartBonusTestData>().boosts = {{StartAndFailBoostsType::ColorBomb, false}};
    Data<StartBonusTestData>().bonuses = {bonus};
    Data<GeneratorTestData>().overrides = {{4, 150}};
    Data<TurnTestData>().value = 12;
    Data<SwapTestData>().value = 250;
    Data<GravityTestData>().maxVel = 0.5f;
    Data<GravityTestData>().acc = 0.25f;
    Data<JetTestData>().values[3] = 900;

    Replay replay;
    replay.ImportDataFromLevel(level);
    EXPECT_EQ(replay.version, 84);
    EXPECT_EQ(replay.minorVersion, 7);
    EXPECT_EQ(replay.randomSeed, 321);
    EXPECT_EQ(replay.levelId, 42);
    EXPECT_EQ(replay.levelLib, 2);
    ASSERT_EQ(replay.winStreakStartBonuses.size(), 1u);
    // The bonus objects are shared with the level data, not copied.
    EXPECT_EQ(replay.winStreakStartBonuses[0], bonus);
    EXPECT_EQ(replay.startBoostsInfos.size(), 1u);
    EXPECT_EQ(replay.genColorWeightOverrides, (std::vector<GenColorWeightOverride>{{4, 150}}));
    EXPECT_EQ(replay.turnCountOverride, 12);
    EXPECT_EQ(replay.swapDuration, 250);
    EXPECT_EQ(replay.gravityMaxVel, 0.5f);
    EXPECT_EQ(replay.gravityAcc, 0.25f);
    EXPECT_EQ(replay.jetFlightMaxTotalDuration2, 900);

    // Another level's tuning is replaced by the replay's.
    Build();
    Data<StartBonusTestData>().boosts = {{StartAndFailBoostsType::DoubleJet, true}, {StartAndFailBoostsType::None, true}};
    Data<TurnTestData>().value = 99;
    level.levelId = 5;
    replay.ExportDataToLevel(level);
    EXPECT_EQ(level.RandomSeed(), 321);
    EXPECT_EQ(level.levelId, 5);
    EXPECT_EQ(Data<StartBonusTestData>().boosts, replay.startBoostsInfos);
    EXPECT_EQ(Data<StartBonusTestData>().bonuses, replay.winStreakStartBonuses);
    EXPECT_EQ(Data<GeneratorTestData>().overrides, replay.genColorWeightOverrides);
    EXPECT_EQ(Data<TurnTestData>().value, 12);
    EXPECT_EQ(Data<SwapTestData>().value, 250);
    EXPECT_EQ(Data<GravityTestData>().acc, 0.25f);
    EXPECT_EQ(Data<JetTestData>().values[3], 900);

    replay.Clear();
    EXPECT_EQ(replay.levelId, 0);
    EXPECT_TRUE(replay.winStreakStartBonuses.empty());
    EXPECT_EQ(replay.gravityMaxVel, 0.0f);
    EXPECT_EQ(replay.randomSeed, 0);
}

TEST_F(ReplayLevelDataTest, MissingLevelDataIsAFaultWhilePendingOneContributesNothing)
{
    ReplayTestEngine::Options missing;
    missing.missing = {MechId::GRAVITY};
    Build(missing);
    Replay replay;
    try {
        replay.ImportDataFromLevel(level);
        FAIL() << "a level without gravity data must fail";
    } catch (const Norvellan::Match3Core::M3Exception& fault) {
        EXPECT_THAT(fault.Message(), HasSubstr("cant get mech item for: "));
        EXPECT_THAT(fault.Message(), HasSubstr("IGravityReplayLevelData"));
    }
    EXPECT_THROW(replay.ExportDataToLevel(level), Norvellan::Match3Core::M3Exception);

    ReplayTestEngine::Options pending;
    pending.pending = {MechId::GRAVITY, MechId::JET};
    Build(pending);
    Data<SwapTestData>().value = 300;
    replay.ImportDataFromLevel(level);
    EXPECT_EQ(replay.swapDuration, 300);
    EXPECT_EQ(replay.gravityMaxVel, 0.0f);
    replay.gravityMaxVel = 1.5f;
    EXPECT_NO_THROW(replay.ExportDataToLevel(level));
}

} // namespace

} // namespace ReplayLevelDataTests
