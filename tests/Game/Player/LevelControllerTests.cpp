/*
 * Drives the end of a round through the player's level controller and checks what it leaves
 * behind: the level order, the streaks, the seeds, the round's counts and the analytics event. The
 * fixture starts a player world, records the level events and puts its own showroom event in
 * place, then hands each test direct access to the level data. A test writes its starting values
 * there, calls FinishLevel with a result and a level type, and compares the data, the recorded
 * events and the change count. Because the starting values bypass the controller's setters, they
 * raise no notification of their own.
 */
#include "Engines/Match3/Models/M3.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/LevelResultData.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Match3/LivePlayer.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace LevelControllerTests {

namespace {

using namespace Norvellan::Game;

// What the analytics services were handed: the level results with their payloads.
struct LoggedLevelEvent {
    std::string name;
    unsigned bees = 0;
    // Holds the fail streak as it stood before the round, so a loss that lifts the streak from 1
    // to 2 is still logged with 1.
    std::uint32_t attempt = 0;
};

// A showroom event that counts what its levels tell it.
class LevelControllerTestsShowroom final : public ShowroomEventController {
public:
    void UpdateLevelOrder(bool isWin) override { updates.push_back(isWin); }
    // One entry per call in call order, true for a win, so a test can check the sequence as well
    // as the number of calls.
    std::vector<bool> updates;
};

class LevelControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // The reset acts on the class and not on an object of the fixture, so it runs before the
        // start and again in TearDown to keep one test's state out of the next.
        GameAnalyticsController::Reset();
        Start();
        // Only the two level results are kept; other events fall through both casts. The values
        // are copied out, so the checks don't depend on the event data still being alive.
        TestSupport::AnalyticsRecorder::Install([this](Norvellan::Core::EventData& eventData) {
            if (const auto* complete = dynamic_cast<CompleteLevelData*>(&eventData))
                events.push_back({eventData.Name(), complete->statistics.bee_collected, complete->attempt});
            else if (const auto* failed = dynamic_cast<FailedLevelData*>(&eventData))
                events.push_back({eventData.Name(), failed->statistics.bee_collected, failed->attempt});
        });
        auto showroom = std::make_unique<LevelControllerTestsShowroom>();
        // The raw pointer has to be taken before the move below, which empties the local
        // unique_ptr. From then on the events controller owns the object and the fixture only
        // looks at it.
        this->showroom = showroom.get();
        player->EventsController->SetShowroomEvent(std::move(showroom));
        // Subscribed after Start, so the count covers only what the test itself sets off.
        changed = player->Levels->OnCurrentLevelChanged().Subscribe([this] { ++levelChanges; });
    }
    void TearDown() override
    {
        GameAnalyticsController::Reset();
        PlayerWorld::TearDown();
    }
    // Returns a reference into the player's own data: a write through it is what the next
    // FinishLevel reads.
    PlayerController::LevelData& Levels() { return *player->Levels->Slice(); }
    // An order outside the library throws from at() instead of giving null, so callers must pass
    // one that exists.
    LevelLibItem* LevelAt(std::uint32_t order) { return LevelLibrary::Instance()->LevelsByOrder().at(order); }

    std::vector<LoggedLevelEvent> events;
    LevelControllerTestsShowroom* showroom = nullptr;
    int levelChanges = 0;
    Engine::EventSubscription changed;
};

TEST_F(LevelControllerTest, AUsualWinMovesOnClearsTheSeedsAndTheFailStreaksAndLogsTheRoundsCounts)
{
    Levels().currentLevelOrder = 5;
    Levels().failStreak = 2;
    Levels().usualFailStreak = 2;
    Levels().winStreak = 3;
    Levels().playedRecommendedSeeds = {11, 12};
    // Marks the round as being played, so the later check for false sees a flag that FinishLevel
    // had to clear.
    player->Levels->SetPlayingLevel(LevelType::Usual);
    player->Levels->Statistics.bee_collected = 4;

    player->Levels->FinishLevel(true, LevelType::Usual);

    EXPECT_EQ(Levels().currentLevelOrder, 6u);
    EXPECT_TRUE(Levels().playedRecommendedSeeds.empty());
    EXPECT_EQ(Levels().failStreak, 0u);
    EXPECT_EQ(Levels().usualFailStreak, 0u);
    EXPECT_EQ(Levels().winStreak, 4u);
    EXPECT_FALSE(Levels().isPlayingLevel);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(player->Levels->CurrentPlayedUsualLevel(), LevelAt(5)) << "the level just won, not the next";
    // The event holds the round's bees and the streak before the win; the
    // counters start over after it.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "COMPLETE_LEVEL");
    EXPECT_EQ(events[0].bees, 4u);
    // The win streak was 3 and both fail streaks 2, so the 2 here comes from the failures.
    EXPECT_EQ(events[0].attempt, 2u);
    EXPECT_EQ(player->Levels->Statistics.bee_collected, 0u);
    using Pair = std::pair<std::string, std::string>;
    // The newest entry carries the order after the win, 6 and not 5, written as decimal text.
    EXPECT_EQ(player->Hooks().crashReporterMetadata.back(), (Pair{"currentLevelOrder", "6"}));
    EXPECT_EQ(player->Hooks().analyticsUserMetadata.back(), (Pair{"currentLevelOrder", "6"}));
}

TEST_F(LevelControllerTest, ALossCountsByTheLevelsKindAndTheBoostsOfTheRound)
{
    struct Case {
        const char* name;
        LevelType type;
        bool oneTry;
        bool boostUsed;
        // The values expected after the loss, not the ones it starts from.
        std::uint32_t order, failStreak, usualFailStreak, winStreak;
        int levelChanges;
    };
    // From order 5 with one failure of each kind and a win streak of 2.
    const Case cases[] = {
        {"usual", LevelType::Usual, false, false, 5, 2, 2, 0, 0},
        {"usual after an in-round boost", LevelType::Usual, false, true, 5, 2, 1, 0, 0},
        {"one try: passed all the same", LevelType::Usual, true, false, 6, 0, 0, 0, 1},
        {"showroom", LevelType::AutoEvent, false, false, 5, 2, 1, 0, 0},
        {"hardcore", LevelType::Hardcore, false, false, 5, 1, 1, 2, 0},
    };
    // The cases share one player, so each pass sets the order, streaks and seeds again before its
    // round.
    for (const Case& c : cases) {
        Levels().currentLevelOrder = 5;
        Levels().failStreak = 1;
        Levels().usualFailStreak = 1;
        Levels().winStreak = 2;
        Levels().playedRecommendedSeeds = {7};
        // The library's item is changed in place, so its hardness is kept here and put back at the
        // end of the pass; later cases use the same level 5.
        const std::int32_t hardness = LevelAt(5)->hardness;
        if (c.oneTry)
            LevelAt(5)->hardness = static_cast<std::int32_t>(ELevelHardness::OneTryLevel);
        // Declared before the scene, so the engine is built first and destroyed last. Both end
        // with the pass, and the next case runs without this scene.
        std::unique_ptr<Norvellan::Match3::M3> engine;
        std::unique_ptr<Match3Scene> scene;
        if (c.boostUsed) {
            engine = std::make_unique<Norvellan::Match3::M3>();
            scene = std::make_unique<Match3Scene>(ControlLibraryClient{}, [] { return nullptr; });
            // The scene isn't passed to FinishLevel, yet this flag changes the outcome: failStreak
            // still goes from 1 to 2, while usualFailStreak stays at 1.
            scene->inGameBoostUsedInLastRound = true;
        }
        levelChanges = 0;
        events.clear();
        player->Levels->SetPlayingLevel(c.type);

        player->Levels->FinishLevel(false, c.type);

        EXPECT_EQ(Levels().currentLevelOrder, c.order) << c.name;
        EXPECT_EQ(Levels().failStreak, c.failStreak) << c.name;
        EXPECT_EQ(Levels().usualFailStreak, c.usualFailStreak) << c.name;
        EXPECT_EQ(Levels().winStreak, c.winStreak) << c.name;
        EXPECT_EQ(levelChanges, c.levelChanges) << c.name;
        // This holds for the one try case too, where the order moves to 6 although the round was
        // lost.
        EXPECT_EQ(Levels().playedRecommendedSeeds.size(), 1u) << c.name << ": only a win empties the seeds";
        EXPECT_FALSE(Levels().isPlayingLevel) << c.name;
        ASSERT_EQ(events.size(), 1u) << c.name;
        // A one try level is passed but still logged as failed.
        EXPECT_EQ(events[0].name, "FAILED_LEVEL") << c.name;
        EXPECT_EQ(events[0].attempt, 1u) << c.name;
        LevelAt(5)->hardness = hardness;
    }
}

// A damaged save may hold the order and streaks at their limit: a round's end
// keeps them there instead of wrapping to the first level or a streak of 0.
TEST_F(LevelControllerTest, AnOrderAndStreaksAtTheLimitStayThereAfterARound)
{
    // One more step from this value would wrap an unsigned counter to 0.
    constexpr std::uint32_t MAX = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        const char* name;
        LevelType type;
        bool win;
        std::uint32_t failStreak, usualFailStreak, winStreak;
    };
    // In the showroom rows usualFailStreak is MAX because such a round leaves it alone. In the
    // usual loss it is MAX because the count stops at the limit.
    const Case cases[] = {
        {"usual win", LevelType::Usual, true, 0, 0, MAX},
        {"usual loss", LevelType::Usual, false, MAX, MAX, 0},
        {"showroom win", LevelType::AutoEvent, true, 0, MAX, MAX},
        {"showroom loss", LevelType::AutoEvent, false, MAX, MAX, 0},
    };
    for (const Case& c : cases) {
        Levels().currentLevelOrder = MAX;
        Levels().failStreak = MAX;
        Levels().usualFailStreak = MAX;
        Levels().winStreak = MAX;
        player->Levels->SetPlayingLevel(c.type);

        player->Levels->FinishLevel(c.win, c.type);

        EXPECT_EQ(Levels().currentLevelOrder, MAX) << c.name;
        EXPECT_EQ(Levels().failStreak, c.failStreak) << c.name;
        EXPECT_EQ(Levels().usualFailStreak, c.usualFailStreak) << c.name;
        EXPECT_EQ(Levels().winStreak, c.winStreak) << c.name;
    }
}

TEST_F(LevelControllerTest, EventLevelsMoveTheirEventsLevelOrder)
{
    HardcoreEventController& hardcore = *player->EventsController->HardcoreEvent();
    Levels().isPlayingEventLevel = true;
    for (const bool isWin : {true, false, true})
        player->Levels->FinishLevel(isWin, LevelType::Hardcore);
    // Two wins around a loss end at 2. Had the loss set the order back to 0, the last win would
    // have left 1.
    EXPECT_EQ(hardcore.LevelOrder, 2);
    EXPECT_TRUE(Levels().isPlayingEventLevel) << "a hardcore result leaves the flag as it was";

    player->Levels->FinishLevel(false, LevelType::AutoEvent);
    player->Levels->FinishLevel(true, LevelType::AutoEvent);
    // Just two entries, loss then win: the three hardcore rounds before them never reached the
    // showroom event.
    EXPECT_EQ(showroom->updates, (std::vector<bool>{false, true}));
    EXPECT_EQ(levelChanges, 0);
}

TEST_F(LevelControllerTest, TheRoundsCountsWaitForTheLevelsStartAndReachTheSceneThroughTheLivePlayer)
{
    // Tiles are not logged before a level starts.
    EXPECT_FALSE(player->Levels->LoggingTilesIsAllowed());
    // With logging off, the 5 gems go to the temporary yellow count and the lasting one stays at
    // 0.
    player->Levels->Statistics.AddGem(3, 5);
    EXPECT_EQ(player->Levels->Statistics.temp_yellow_gem_collected, 5u);
    EXPECT_EQ(player->Levels->Statistics.yellow_gem_collected, 0u);

    LivePlayer live;
    ASSERT_NE(live.Levels(), nullptr);
    // Compares addresses, not values: what is counted through the live player lands in the
    // controller's own statistics and not in a copy.
    EXPECT_EQ(&live.Levels()->Statistics(), &player->Levels->Statistics);

    // A logged result starts the counts over but keeps the switch.
    player->Levels->SetLoggingTilesIsAllowed(true);
    player->Levels->SetMagicTimeSkipped(1);
    player->Levels->FinishLevel(false, LevelType::Usual);
    EXPECT_EQ(player->Levels->Statistics.temp_yellow_gem_collected, 0u);
    EXPECT_EQ(player->Levels->MagicTimeSkipped(), 0u);
    EXPECT_TRUE(player->Levels->LoggingTilesIsAllowed());
}

TEST_F(LevelControllerTest, APlannedLevelIsKeptWithoutMarkingTheSave)
{
    int dataChanges = 0;
    // The handler refers to a local counter, so it is removed at the end of the test, before that
    // counter goes away.
    const Engine::EventHandle handle = player->Levels->AddOnInternalDataChanged([&dataChanges] { ++dataChanges; });
    // Holds whether or not a level is planned at the start: the getter gives null exactly when the
    // data has no value.
    ASSERT_EQ(player->Levels->PlannedLevel() != nullptr, Levels().plannedLevel.has_value());
    player->Levels->SetPlannedLevel(*LevelAt(3));
    ASSERT_NE(player->Levels->PlannedLevel(), nullptr);
    EXPECT_EQ(player->Levels->PlannedLevel()->LevelId, static_cast<std::uint32_t>(LevelAt(3)->id));
    EXPECT_EQ(dataChanges, 0);
    player->Levels->SetPlayingLevel(LevelType::Usual);
    // The same handler does fire for SetPlayingLevel, which proves it was connected and gives the
    // 0 above its meaning.
    EXPECT_EQ(dataChanges, 1);
    player->Levels->RemoveOnInternalDataChanged(handle);
}

TEST_F(LevelControllerTest, AResultsRecordNamesItsStatusAndTheKindOfLevelPlayed)
{
    std::vector<std::string> rows; // name type status
    TestSupport::AnalyticsRecorder::Install([&rows](Norvellan::Core::EventData& eventData) {
        if (const auto* complete = dynamic_cast<CompleteLevelData*>(&eventData))
            rows.push_back(eventData.Name() + " " + complete->type + " " + complete->status);
        else if (const auto* failed = dynamic_cast<FailedLevelData*>(&eventData))
            rows.push_back(eventData.Name() + " " + failed->type + " " + failed->status);
    });
    // Orders count from 0, so the size is the first order with no level behind it.
    const std::uint32_t pastTheEnd = static_cast<std::uint32_t>(LevelLibrary::Instance()->LevelsByOrder().size());
    struct Case {
        const char* what;
        bool win;
        bool planned;
        std::uint32_t order;
        std::string row;
    };
    // The planned level comes before the order: the first case gets its type although its order
    // has no level. With neither, the type is empty, which leaves two spaces in a row in the last
    // text.
    for (const Case& c : {Case{"a won planned level", true, true, pastTheEnd, "COMPLETE_LEVEL level complete"},
                          Case{"a lost level at the order", false, false, 4, "FAILED_LEVEL level failed"},
                          Case{"no level of the library", false, false, pastTheEnd, "FAILED_LEVEL  failed"}}) {
        SCOPED_TRACE(c.what);
        rows.clear();
        // Drops the level planned by an earlier pass, which would otherwise supply a type to the
        // case that expects none.
        Levels().plannedLevel.reset();
        if (c.planned)
            player->Levels->SetPlannedLevel(*LevelAt(3));
        Levels().currentLevelOrder = c.order;
        // All three cases pass Hardcore, yet the logged type differs, so it follows the level that
        // was found and not this argument.
        player->Levels->FinishLevel(c.win, LevelType::Hardcore);
        EXPECT_EQ(rows, std::vector<std::string>{c.row});
    }
}

} // namespace

} // namespace LevelControllerTests
