/*
 * Checks the boosts a player owns by count and the unlimited periods that run on top of them. Each
 * test writes to the boost part of the save, directly or through the controller, then moves a
 * manual clock and steps frames to drive the controller's timer. The clock decides whether a
 * period is over, but the save changes only when a tick or a reload looks at it. Counts and stamps
 * are 32-bit, so several cases sit at their limits.
 */
#include "Game/Library/Catalogues/BoostLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Items/BoostLibItem.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace BoostsControllerTests {

namespace {

using namespace Norvellan::Game;

class BoostsControllerTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        // Points into the live save. A test that calls ReloadSubcontrollers takes this pointer
        // again afterwards before using it.
        data = &player->GetData()->boostData;
        *data = {};
    }
    BoostsController& Boosts() { return *player->Boosts; }
    // Moves the clock only; no timer tick runs until Frames steps the application.
    void Minutes(int minutes) { clock.nowMs += minutes * 60'000LL; }
    void Frames(int n)
    {
        // At 0.02 s a frame, 60 frames make 1.2 s, which brings one more tick in the tests below.
        for (int i = 0; i < n; ++i)
            app->StepFrame(0.02f);
    }

    BoostData* data = nullptr;
};

TEST_F(BoostsControllerTest, CountsNeverGoBelowZeroAndOnlyAskedChangesAreAnnounced)
{
    // Spending more than is owned leaves 0: 1 - 5 gives 0, not -4. At the other end INT32_MAX - 1
    // plus 5 stays at INT32_MAX instead of wrapping to a negative count.
    const struct {
        const char* name;
        std::int32_t start; // -1: no record
        std::int32_t delta;
        bool sendAction;
        std::int32_t count;
    } cases[] = {
        {"a new record takes the delta", -1, 3, true, 3},
        {"a new record of a spending stays at 0", -1, -2, false, 0},
        {"spent down to 0", 2, -2, true, 0},
        {"spent past 0", 1, -5, false, 0},
        {"added to a record", 4, 1, true, 5},
        {"added past the largest count stops there", INT32_MAX - 1, 5, true, INT32_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *data = {};
        // Rows with -1 leave the list empty, so ChangeBoostData has to create the record itself.
        if (c.start >= 0)
            data->boosts.emplace_back(4, c.start);
        std::vector<int> announced;
        auto subscription = Boosts().OnCountChanged.Subscribe([&announced](int id) { announced.push_back(id); });
        int dataChanges = 0;
        const auto handle = Boosts().AddOnInternalDataChanged([&dataChanges] { ++dataChanges; });
        Boosts().ChangeBoostData(4, c.delta, c.sendAction);
        // The lambda refers to a local of this loop pass, so it must be removed before that local
        // goes out of scope.
        Boosts().RemoveOnInternalDataChanged(handle);
        EXPECT_EQ(Boosts().GetBoostCount(4), c.count);
        // A record is kept even at 0, including one that a spending has just created.
        ASSERT_EQ(data->boosts.size(), 1u);
        EXPECT_EQ(announced, c.sendAction ? std::vector<int>{4} : std::vector<int>{});
        // The internal notice is raised once for each change whatever sendAction says; the flag
        // governs OnCountChanged alone.
        EXPECT_EQ(dataChanges, 1);
    }
    // The first record of an id counts; the total adds every record.
    data->boosts = {{4, 2}, {4, 7}, {5, 1}};
    EXPECT_EQ(Boosts().GetBoostCount(4), 2);
    EXPECT_EQ(Boosts().GetTotalBoostsCount(), 10);
    data->boosts = {{4, INT32_MAX}, {5, 1}};
    // INT32_MAX + 1 would overflow the sum, so the total stops at the limit.
    EXPECT_EQ(Boosts().GetTotalBoostsCount(), INT32_MAX);
}

TEST_F(BoostsControllerTest, PeriodsStackFromTheFirstStartAndReadInWholeMinutes)
{
    const std::int32_t start = TimeUtil::GetTimestamp();
    Boosts().AddUnlimitedBoost(1, 1800);
    Minutes(10);
    Boosts().AddUnlimitedBoost(1, 1800);
    const BoostData::BoostItem* record = Boosts().GetUnlimitedBoost(1);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->unlimited);
    // The second period is added to the end of the first and not to the current time: start + 1800
    // + 1800. Ten minutes are gone by then, so 3000 s remain, which is 50 minutes.
    EXPECT_EQ(record->endTimestamp, start + 3600);
    EXPECT_EQ(data->unlimitedBoostEndStamp, start + 3600);
    EXPECT_EQ(Boosts().GetUnlimitedBoostDurationInMinutes(1), 50);
    EXPECT_TRUE(Boosts().IsUnlimited());

    // A period on an owned boost keeps its count; nothing or less adds nothing.
    Boosts().ChangeBoostData(2, 3, false);
    Boosts().AddUnlimitedBoost(2, 119);
    EXPECT_EQ(Boosts().GetBoostCount(2), 3);
    // Part minutes are dropped: 119 s reads as 1, and after another minute the 59 s left read as
    // 0.
    EXPECT_EQ(Boosts().GetUnlimitedBoostDurationInMinutes(2), 1);
    clock.nowMs += 60'000;
    EXPECT_EQ(Boosts().GetUnlimitedBoostDurationInMinutes(2), 0) << "59 s left";
    const std::vector<BoostData::BoostItem> before = data->boosts;
    for (const std::int32_t duration : {0, -60})
        Boosts().AddUnlimitedBoost(5, duration);
    // A duration of 0 or less must not leave an empty record behind either.
    EXPECT_EQ(data->boosts.size(), before.size());
    EXPECT_EQ(Boosts().GetUnlimitedBoostDurationInMinutes(5), 0);
}

TEST_F(BoostsControllerTest, StampsPastTheLargestStopThereAndSavedOnesLongPastAreOver)
{
    // Both orders are tried because the limit is met in different places: boost 1 passes it when
    // INT32_MAX is added to the current time, boost 2 when it is added to an end stamp already
    // saved.
    Boosts().AddUnlimitedBoost(1, INT32_MAX);
    Boosts().AddUnlimitedBoost(1, 60);
    Boosts().AddUnlimitedBoost(2, 60);
    Boosts().AddUnlimitedBoost(2, INT32_MAX);
    for (const std::int32_t id : {1, 2}) {
        const BoostData::BoostItem* record = Boosts().GetUnlimitedBoost(id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->endTimestamp, INT32_MAX) << id;
    }
    EXPECT_TRUE(Boosts().IsUnlimited());

    // INT32_MIN minus the current time falls below the 32-bit range; wrapped, it would look like a
    // long period still to come. Boost 6 has no count and boost 7 owns two, so the reload drops
    // the first and only switches the period off on the second.
    data->boosts = {{6, true, INT32_MIN}, {7, true, INT32_MIN}};
    data->boosts.back().count = 2;
    EXPECT_EQ(Boosts().GetUnlimitedBoostDurationInMinutes(6), 0);
    player->ReloadSubcontrollers();
    data = &player->GetData()->boostData;
    ASSERT_EQ(data->boosts.size(), 1u);
    EXPECT_EQ(data->boosts[0].id, 7);
    EXPECT_FALSE(data->boosts[0].unlimited);
    EXPECT_EQ(data->boosts[0].count, 2);
}

TEST_F(BoostsControllerTest, TheTickEndsPeriodsThatAreOverKeepingOwnedCounts)
{
    Boosts().AddUnlimitedBoost(1, 60);
    Boosts().AddUnlimitedBoost(2, 60);
    Boosts().ChangeBoostData(3, 3, false);
    Boosts().AddUnlimitedBoost(3, 60);
    Boosts().AddUnlimitedBoost(4, 600);
    int ticks = 0;
    int disabled = 0;
    auto tick = Boosts().OnTick.Subscribe([&ticks] { ++ticks; });
    auto end = Boosts().OnUnlimitedDisable.Subscribe([&disabled] { ++disabled; });
    Frames(1);
    // The first tick comes with the first frame, and with no period over yet it removes nothing.
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(data->boosts.size(), 4u);

    // Two minutes pass the three periods of 60 s, while boost 4 still has 480 s of its 600.
    Minutes(2);
    Frames(60);
    EXPECT_EQ(ticks, 2);
    // Two expired records of count 0 in a row both go; the owned one stays with its flag off.
    ASSERT_EQ(data->boosts.size(), 2u);
    EXPECT_EQ(data->boosts[0].id, 3);
    EXPECT_EQ(data->boosts[0].count, 3);
    EXPECT_FALSE(data->boosts[0].unlimited);
    EXPECT_EQ(data->boosts[0].endTimestamp, 0);
    EXPECT_EQ(data->boosts[1].id, 4);
    EXPECT_EQ(disabled, 0) << "one period still runs";

    Minutes(10);
    Frames(60);
    EXPECT_EQ(ticks, 3) << "the stopping tick is announced too";
    // Raised when the last period ends, not once for each boost that expires.
    EXPECT_EQ(disabled, 1);
    EXPECT_FALSE(Boosts().IsTimerActive());
    // These frames make 2.4 s, long enough for further ticks if the timer were still running.
    Frames(120);
    EXPECT_EQ(ticks, 3);
}

TEST_F(BoostsControllerTest, InitEndsSavedPeriodsAndClearStopsTheTimerOnce)
{
    const std::int32_t now = TimeUtil::GetTimestamp();
    // Written straight into the save, as if the periods had run out while the game was closed. The
    // record for boost 8 ends exactly now, which already counts as over.
    data->boosts = {{6, true, now - 5}, {7, true, now + 300}};
    data->boosts.emplace_back(8, 2);
    data->boosts.back().unlimited = true;
    data->boosts.back().endTimestamp = now;
    player->ReloadSubcontrollers();
    data = &player->GetData()->boostData;
    ASSERT_EQ(data->boosts.size(), 2u);
    EXPECT_EQ(data->boosts[0].id, 7);
    EXPECT_EQ(data->boosts[1].id, 8);
    EXPECT_FALSE(data->boosts[1].unlimited);
    // The shared end stamp is worked out again from the one period still running.
    EXPECT_EQ(data->unlimitedBoostEndStamp, now + 300);
    EXPECT_TRUE(Boosts().IsTimerActive());

    int disabled = 0;
    auto end = Boosts().OnUnlimitedDisable.Subscribe([&disabled] { ++disabled; });
    Boosts().Clear();
    Boosts().Clear();
    // The second Clear finds the timer already stopped and must not raise the event again.
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(Boosts().Slice(), nullptr);
}

TEST_F(BoostsControllerTest, TheHintIsAnOwnedUnlockedBoostElseAnyUnlockedOne)
{
    const ControlClient* client = ControlLibrary::Instance()->Client();
    ASSERT_NE(client, nullptr);
    // A library without this section falls back to the default levels of the struct.
    const ControlClient::BoostsMinLevel levels = client->boostsMinLevel.value_or(ControlClient::BoostsMinLevel{});
    const std::int32_t lowest = std::min({levels.bees, levels.spinner, levels.fireworksAndBomb});
    const std::int32_t highest = std::max({levels.bees, levels.spinner, levels.fireworksAndBomb});
    // The test needs an order below every gate. With a lowest level of 0, lowest - 1 would turn
    // into the largest unsigned value and lie past all of them.
    ASSERT_GT(lowest, 0) << "the shipped library unlocks them past the first level";
    // A reference into the save, so each assignment below changes the level that GetHintBoost
    // sees.
    auto& order = player->Levels->Slice()->currentLevelOrder;

    order = static_cast<std::uint32_t>(lowest - 1);
    EXPECT_EQ(Boosts().GetHintBoost(), nullptr);

    // A saved order past the signed range is as far past every gate.
    for (const std::uint32_t past : {static_cast<std::uint32_t>(highest), 3000000000u}) {
        SCOPED_TRACE(past);
        // Read as a signed number, 3000000000 would be -1294967296 and so below every gate.
        order = past;
        // The pick varies between calls, so 60 of them are gathered to let each of the three
        // boosts turn up.
        std::set<std::int32_t> picked;
        for (int i = 0; i < 60; ++i)
            if (const BoostLibItem* hint = Boosts().GetHintBoost())
                picked.insert(hint->id);
        EXPECT_EQ(picked, (std::set<std::int32_t>{1, 2, 3})) << "none owned: any unlocked one";
    }

    // One owned boost is enough to narrow the choice: the order still lies past every gate, yet
    // all 20 picks must now be this one.
    Boosts().ChangeBoostData(BoostLibrary::ID_BEES, 1, false);
    for (int i = 0; i < 20; ++i) {
        const BoostLibItem* hint = Boosts().GetHintBoost();
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->id, BoostLibrary::ID_BEES);
    }
}

} // namespace

} // namespace BoostsControllerTests
