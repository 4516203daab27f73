/*
 * Tests the service that turns a game's lives, offline time, daily bonus and events into device
 * reminders. The fixture puts a settable clock under the game's time functions, loads a small JSON
 * document into the three shared libraries and builds the service around a StubNotificationCenter,
 * which records instead of showing. A test sets clock, document and player state first, then makes
 * the service and runs it, since the waits are counted from the clock at that moment. Results are
 * read from the center's pending list, the stored id string and the captured log lines. Many tests
 * walk a table of cases whose text names the failing one.
 */
#include "CommonCore/Analytics/AnalyticsService.h"
#include "CommonCore/Utils/ITimeSource.h"
#include "CommonCore/Utils/TimeUtil.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Analytics/NotificationData.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Catalogues/NotificationLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Notifications/NotificationService.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Settings/SettingsController.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace NotificationServiceTests {

namespace {

using namespace Norvellan;
using Game::AndroidNotification;
using Game::GameNotification;
using Game::NotificationService;
using Game::NotificationType;
using Game::StubNotificationCenter;

// Typed as 64-bit so that products such as 33 * HOUR and sums with seconds since 1970 are computed
// in 64 bits.
constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 86400;
// The device is two hours ahead of UTC.
constexpr std::int32_t UTC_OFFSET = 2 * 3600;

// A standing device clock in a time zone two hours east, unless a test gives
// it a change of offset (daylight saving) at a UTC moment.
class ZoneClock final : public Core::ITimeSource {
public:
    // Time moves just when a test writes utcMs, so waits can be compared for equality to the
    // second.
    std::int64_t UtcNowMilliseconds() const override { return utcMs; }
    // Takes a moment in UTC milliseconds and answers seconds. The switch moment itself already has
    // the new offset, as the comparison is strict.
    std::int32_t UtcOffsetSeconds(std::int64_t at) const override { return at < switchUtcMs ? offset : offsetAfter; }
    std::int64_t utcMs = 0;
    std::int32_t offset = UTC_OFFSET;
    // The largest value puts the change beyond any moment a test uses, so offset holds throughout
    // unless a test sets both this and offsetAfter.
    std::int64_t switchUtcMs = std::numeric_limits<std::int64_t>::max();
    std::int32_t offsetAfter = UTC_OFFSET;
};

// Seconds since 1970 of a local wall-clock time (days from 1 March 2026).
std::int64_t LocalSeconds(int dayOfMarch, int hour, int minute = 0, int second = 0)
{
    // The wall-clock time is counted as though it were UTC; SetLocalNow takes the offset off
    // afterwards. Passing the result to the clock without that step would be two hours out.
    const std::int64_t firstOfMarch2026 = 1772323200; // 2026-03-01 00:00:00
    // Days count from 1, hence the subtraction. LocalSeconds(2, 8) is 1772323200 + 86400 + 28800 =
    // 1772438400, which is 08:00 on 2 March.
    return firstOfMarch2026 + (dayOfMarch - 1) * DAY + hour * HOUR + minute * 60 + second;
}

// The notification section, a control block and (given) an event section.
std::string Document(const std::string& events, int maxCountPerDay = 2, const std::string& scheduleRange = "[10,21]")
{
    // The defaults allow two notifications a day between 10:00 and 21:00. The ids that tests look
    // for are the uniqId values of the texts, not the item ids: the lives reminder is 101, not 1.
    // The last item has an empty text list on purpose, for the case of an event that has nothing
    // to say. The events argument is pasted in as it stands, so several items need their own
    // commas between them.
    return R"({"control":{"client":{"notification":{"scheduleRange":)" + scheduleRange + R"(,"maxCountPerDay":)"
           + std::to_string(maxCountPerDay) + R"(},"lives":{"max":5,"autoIncrementTime":1800}}},
      "notificationMobile":[
        {"id":1,"name":"lives.respawn","text":[{"uniqId":101,"title":"Lives","message":"Full"}],"priority":3,"clearFlag":true},
        {"id":2,"name":"offline.7d","text":[{"uniqId":701,"title":"Week","message":"Back"}],"priority":1},
        {"id":3,"name":"offline.14d","text":[{"uniqId":1401,"title":"Two weeks","message":"Back"}],"priority":1},
        {"id":4,"name":"offline.21d","text":[{"uniqId":2101,"title":"Three weeks","message":"Back"}],"priority":1},
        {"id":5,"name":"dailyBonus.nextDay","text":[{"uniqId":501,"title":"Bonus","message":"Ready"}],"priority":2},
        {"id":6,"name":"event.jackpot.start","text":[{"uniqId":1601,"title":"Jackpot","message":"Starts"}],"priority":2},
        {"id":7,"name":"event.bonsay.start","text":[{"uniqId":1101,"title":"Bonsai","message":"Starts"}],"priority":2},
        {"id":8,"name":"event.hardcore.start","text":[]}],
      "event":[)"
           + events + "]}";
}

// Builds one event item for Document. The begin is given in seconds and written in milliseconds,
// while duration and iteration stay in seconds. A run starts again after duration plus iteration:
// 3 days and 4 days make a period of 7 days.
std::string EventItem(int id, const std::string& type, std::int64_t beginSeconds, int duration, int iteration,
                      const std::string& targeting = "[]")
{
    // The iteration is written even when it is 0, so an item that lacks the key has to be spelled
    // out by hand in the test that needs it.
    return R"({"id":)" + std::to_string(id) + R"(,"targeting":)" + targeting + R"(,"event":{"type":")" + type
        + R"(","begin":)" + std::to_string(beginSeconds * 1000) + R"(,"duration":)" + std::to_string(duration)
        + R"(,"iteration":)" + std::to_string(iteration) + "}}";
}

// Analytics backend that writes what it is given as text lines into a vector owned by the test.
// That vector has to live as long as events may still be logged.
class NotificationRecorder final : public Core::AnalyticsService {
public:
    explicit NotificationRecorder(std::vector<std::string>& events) : _events(events) {}
    bool IsInitialized() const override { return true; }
    std::int32_t BroadcastChannel() const override { return 1; }
    void Initialize() override {}
    void LogEvent(Core::EventData& eventData) override
    {
        // Notification events are told apart by their dynamic type and gain id and kind, as in
        // "SEND_NOTIFICATION 1001 send". Other events leave just their name, so an unexpected one
        // still shows up in the comparison.
        if (const auto* data = dynamic_cast<const Game::NotificationData*>(&eventData))
            _events.push_back(data->Name() + " " + std::to_string(data->id) + " " + data->type);
        else
            _events.push_back(eventData.Name());
    }

private:
    std::vector<std::string>& _events;
};

// Shared ground for the service tests: a player world on a fixed clock, at 12:00 local time on 2
// March, with a document that has no events. No service exists until a test calls MakeService,
// which leaves room to change the clock, the document or the player beforehand.
class NotificationServiceTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        // Installed before Start, so that what runs from there on reads the test's clock and not
        // the real one.
        Core::TimeUtil::SetTimeSource(&zone);
        SetLocalNow(LocalSeconds(2, 12));
        Start();
        // Comes after Start so that the small document takes the place of the sections loaded
        // before. The libraries are shared instances, and this also replaces what an earlier test
        // put in them.
        UseDocument(Document(""));
    }
    void TearDown() override
    {
        // The service goes first, while the player world and the analytics it may use are still
        // up; the base class takes its world down last.
        service.reset();
        Game::GameAnalyticsController::Reset();
        PlayerWorld::TearDown();
    }

    // 12:00 local becomes 10:00 UTC. The fixed UTC_OFFSET is used, not zone.offset, so tests that
    // put the clock in another zone set zone.utcMs themselves.
    void SetLocalNow(std::int64_t localSeconds) { zone.utcMs = (localSeconds - UTC_OFFSET) * 1000; }
    std::int64_t UtcNow() const { return zone.utcMs / 1000; }

    // Replaces the sections the service reads; the rest stays shipped.
    void UseDocument(const std::string& text)
    {
        // One parsed document feeds the three libraries, so the hours, the texts and the events a
        // test sees belong together. Calling this again in a loop gives the next case its own
        // settings.
        document = Game::LibrariesData::FromJson(text);
        Game::ControlLibrary::Instance()->Load(*document);
        Game::NotificationLibrary::Instance()->Load(*document);
        Game::EventLibrary::Instance()->Load(*document);
    }

    // Replaces the service with a new one and returns its center. The deliveryLog stands for what
    // the device reported earlier; with initialize false the service stays as constructed.
    StubNotificationCenter& MakeService(std::vector<std::string> deliveryLog = {}, bool initialize = true)
    {
        auto made = std::make_unique<StubNotificationCenter>(std::move(deliveryLog));
        // The reference is taken before ownership moves to the service. It stays good until the
        // next MakeService or TearDown, so a loop has to fetch a new one for each case.
        StubNotificationCenter& center = *made;
        service = std::make_unique<NotificationService>(std::move(made));
        if (initialize)
            service->Initialize();
        return center;
    }

    // Lives of 5, the next back in the seconds given.
    void SetLives(int count, int secondsToNext)
    {
        // Works on the live player data, and counts from the clock as it stands, so set the clock
        // first.
        Game::LivesData& lives = *player->Lives->Slice();
        lives.count = count;
        lives.maxCount = 5;
        // The stamp is placed so that one interval of 1800 seconds, the autoIncrementTime in
        // Document, ends after secondsToNext. With 1200 the last life came back 600 seconds ago.
        // Changing the interval in one place alone would shift the expected waits.
        lives.lastAutoIncrementStamp = static_cast<std::int32_t>(UtcNow() + secondsToNext - 1800);
    }

    // The stored ids; a removed key reads as empty.
    std::string Stored() { return StoredPlain(NotificationService::SAVE_KEY).value_or(""); }

    // Keeps the order of the list, so comparing the result also checks the order in which the
    // reminders were scheduled.
    static std::vector<std::int32_t> Ids(const std::vector<AndroidNotification>& pending)
    {
        std::vector<std::int32_t> ids;
        for (const AndroidNotification& n : pending)
            ids.push_back(n.id);
        return ids;
    }
    // Looks a notification up by its text's uniqId. The result refers to the entry in the center's
    // list and is not a copy, so read it before the list changes.
    static const AndroidNotification& ById(const StubNotificationCenter& center, std::int32_t id)
    {
        const auto& pending = center.Pending();
        const auto found = std::ranges::find(pending, id, &AndroidNotification::id);
        EXPECT_NE(found, pending.end()) << "no notification " << id;
        return *found;
    }

    // Its address goes to TimeUtil in SetUp, so writing to its fields changes the game's time at
    // once.
    ZoneClock zone;
    std::shared_ptr<Game::LibrariesData> document;
    std::unique_ptr<NotificationService> service;
};

// Makes a bare notification for ScheduleNotification, with no texts or icons, as the day rules
// look at wait, priority and type. The wait is in seconds and is narrowed to 32 bits, so it must
// fit there.
GameNotification Candidate(std::int32_t id, std::int64_t wait, int priority = 1,
                           NotificationType type = NotificationType::Default)
{
    GameNotification n;
    n.Id = id;
    n.TimeToWait = static_cast<std::int32_t>(wait);
    n.Priority = priority;
    n.Type = type;
    return n;
}

// Feeds candidates to the service by hand and runs the validation step alone, without the
// reminders that a pause would add. The kept ones are compared in the order they were added, not
// by time: in the case with the ids 2 and 1, the later one still comes first in the list.
TEST_F(NotificationServiceTest, ValidationFitsEachDayIntoTheHoursAndTheCount)
{
    // Hours 10 to 21, two a day: a gap of (21 - 10) / 2 = 5 whole hours.
    struct Case {
        const char* what;
        std::int64_t now;
        std::vector<GameNotification> candidates;
        // What is left after validation. A candidate missing here must have been dropped, not just
        // moved.
        std::vector<std::pair<std::int32_t, std::int64_t>> expected; // id, seconds to wait
    };
    // From 08:00 a wait of 3 hours is 11:00 and one of 13 hours is 21:00. In the case of three
    // priorities, ids 2 and 3 stay at 12:00 and 13:00; the gap then moves id 3 to 17:00, a wait of
    // 9 hours.
    const std::int64_t morning = LocalSeconds(2, 8);
    const std::vector<Case> cases = {
        {"23:30 moves to 10:00 of the next day", morning, {Candidate(1, 15 * HOUR + 1800)}, {{1, 26 * HOUR}}},
        {"06:00 moves to 10:00 of the same day", LocalSeconds(2, 2), {Candidate(1, 4 * HOUR)}, {{1, 8 * HOUR}}},
        {"21:00 itself and 10:00 itself stay", morning, {Candidate(1, 13 * HOUR), Candidate(2, DAY + 2 * HOUR)},
         {{1, 13 * HOUR}, {2, DAY + 2 * HOUR}}},
        {"the second of a day comes five hours after the first", morning,
         {Candidate(2, 4 * HOUR), Candidate(1, 3 * HOUR)}, {{2, 8 * HOUR}, {1, 3 * HOUR}}},
        {"of three, the two highest priorities stay", morning,
         {Candidate(1, 3 * HOUR, 1), Candidate(2, 4 * HOUR, 3), Candidate(3, 5 * HOUR, 2)},
         {{2, 4 * HOUR}, {3, 9 * HOUR}}},
        {"a second spaced past 21:00 is dropped", morning, {Candidate(1, 10 * HOUR), Candidate(2, 11 * HOUR)},
         {{1, 10 * HOUR}}},
        {"lives keep their time but count towards the cap", morning,
         {Candidate(1, 3 * HOUR, 3), Candidate(2, 4 * HOUR, 5, NotificationType::Lives), Candidate(3, 5 * HOUR, 1)},
         {{1, 3 * HOUR}, {2, 4 * HOUR}}},
        {"each day counts on its own", morning,
         {Candidate(1, 3 * HOUR), Candidate(2, 4 * HOUR), Candidate(3, DAY + 4 * HOUR)},
         {{1, 3 * HOUR}, {2, 8 * HOUR}, {3, DAY + 4 * HOUR}}},
    };
    for (const Case& c : cases) {
        SetLocalNow(c.now);
        // A new service for each case, so that no candidate of the case before counts towards the
        // day's limit.
        MakeService();
        for (const GameNotification& candidate : c.candidates)
            service->ScheduleNotification(candidate);
        service->ValidateTimeIntervals();
        std::vector<std::pair<std::int32_t, std::int64_t>> kept;
        for (const GameNotification& n : service->PendingNotifications())
            kept.emplace_back(n.Id, n.TimeToWait);
        EXPECT_EQ(kept, c.expected) << c.what;
    }
}

// Checks that a wait is worked out with the offset in force at the moment of showing, not the one
// in force now. The candidate cases go through validation alone; the bonus cases need a full run,
// because the service itself works out the end of the local day. Expected waits are real elapsed
// seconds, so a day with a clock change is an hour shorter or longer than its clock times suggest.
TEST_F(NotificationServiceTest, AcrossAClockChangeTheHoursAreThoseOfTheDayItIsShown)
{
    // Seconds since 1970 of 00:00 UTC of a day of 2027.
    const std::int64_t march27 = 1806105600;
    const std::int64_t october30 = 1824854400;
    const std::int64_t march13 = 1804896000;
    // Offsets are in seconds east of UTC, so New York is negative. The switch is in UTC seconds
    // and is turned into milliseconds when it goes to the clock.
    struct Zone {
        std::int32_t offset;
        std::int64_t switchUtc;
        std::int32_t offsetAfter;
    };
    // Berlin goes to summer time at 01:00 UTC of 28 March and back at 01:00
    // UTC of 31 October; New York to summer time at 07:00 UTC of 14 March.
    const Zone berlinSpring{HOUR, march27 + DAY + HOUR, 2 * HOUR};
    const Zone berlinAutumn{2 * HOUR, october30 + DAY + HOUR, HOUR};
    const Zone newYorkSpring{-5 * HOUR, march13 + DAY + 7 * HOUR, -4 * HOUR};
    struct Case {
        const char* what;
        Zone zone;
        std::int64_t utcNow;
        const char* range;
        // A value of -1 marks the bonus cases, since 0 would be a real wait.
        std::int64_t wait; // a candidate's; none: the daily bonus's
        std::int64_t expected; // the seconds it waits
    };
    // For 20:30 in autumn, now is 10:00 UTC on 30 October; 33.5 hours later it is 19:30 UTC on the
    // 31st. The winter offset makes that 20:30, within the hours. The summer offset still in force
    // now would make it 21:30 and wrongly move it to the next day.
    const std::vector<Case> cases = {
        // 00:00 CET of 28 March goes to 10:00 CEST, 08:00 UTC, not 09:00 UTC.
        {"Berlin, spring: moved to 10:00 of the summer day", berlinSpring, march27 + 11 * HOUR, "[10,21]", 12 * HOUR,
         21 * HOUR},
        // 00:00 CEST of 31 October goes to 10:00 CET, 09:00 UTC: not 09:00 CET.
        {"Berlin, autumn: moved to 10:00 of the winter day", berlinAutumn, october30 + 10 * HOUR, "[10,21]", 12 * HOUR,
         23 * HOUR},
        // 19:30 UTC of 31 October is 20:30 CET, inside the hours.
        {"Berlin, autumn: 20:30 of the winter day stays", berlinAutumn, october30 + 10 * HOUR, "[10,21]",
         33 * HOUR + 1800, 33 * HOUR + 1800},
        {"New York, spring: moved to 10:00 of the summer day", newYorkSpring, march13 + 15 * HOUR, "[10,21]", 14 * HOUR,
         23 * HOUR},
        // 23:00 EST of 13 March goes to 02:00 of the summer day, a time the
        // clock skips: 03:00 EDT, 07:00 UTC, not 01:00 EST before the hours.
        {"New York, spring: moved into hours from 02:00", newYorkSpring, march13 + 20 * HOUR, "[2,21]", 8 * HOUR,
         11 * HOUR},
        // 23:30 CEST of 30 October goes to 02:00 of the next day, a time the
        // clock shows twice: the first, 02:00 CEST, 00:00 UTC.
        {"Berlin, autumn: moved into hours from 02:00", berlinAutumn, october30 + 20 * HOUR, "[2,21]", HOUR + 1800,
         4 * HOUR},
        // 01:30 CET of 28 March: the day ends at 23:59:59 CEST, 21:59:59 UTC.
        {"Berlin, spring: the bonus at the end of the short day", berlinSpring, march27 + DAY + 1800, "[0,24]", -1,
         21 * HOUR + 29 * 60 + 59},
        // 00:30 CEST of 31 October: the day ends at 23:59:59 CET, 22:59:59 UTC.
        {"Berlin, autumn: the bonus at the end of the long day", berlinAutumn, october30 + 22 * HOUR + 1800, "[0,24]",
         -1, 24 * HOUR + 29 * 60 + 59},
    };
    // An item id makes the bonus reminder possible; with 0 there would be none to look up. It is
    // set once, as no case changes it.
    player->DailyBonus->Slice()->libItemId = 3;
    for (const Case& c : cases) {
        // The three zone fields are set together for each case, so nothing of the previous zone's
        // change remains.
        zone.offset = static_cast<std::int32_t>(c.zone.offset);
        zone.switchUtcMs = c.zone.switchUtc * 1000;
        zone.offsetAfter = static_cast<std::int32_t>(c.zone.offsetAfter);
        zone.utcMs = c.utcNow * 1000;
        // A limit of 24 a day keeps the daily cap and the gap out of the result, so that just the
        // move into the hours is measured. The range [0,24] lets the bonus stay at 23:59:59
        // instead of going to the next morning.
        UseDocument(Document("", 24, c.range));
        StubNotificationCenter& center = MakeService();
        std::int64_t wait = 0;
        if (c.wait >= 0) {
            service->ScheduleNotification(Candidate(1, c.wait));
            service->ValidateTimeIntervals();
            ASSERT_EQ(service->PendingNotifications().size(), 1u) << c.what;
            wait = service->PendingNotifications()[0].TimeToWait;
        } else {
            // Full lives keep the lives reminder out, and the stamp has to be set again because
            // the clock has moved since the last case.
            SetLives(5, 0);
            service->RunNotificationsLines();
            wait = ById(center, 501).timeToWait;
        }
        EXPECT_EQ(wait, c.expected) << c.what;
    }
}

// The span and the gap in seconds both need 64-bit arithmetic. For [-10,2147483647] the span is
// 2147483657 hours, and half of it, 1073741828 hours, is over 3.8 million million seconds, far
// above what the 32-bit wait can hold. The wait is then held at the largest 32-bit value.
TEST_F(NotificationServiceTest, AnAbsurdHourRangeSpacesTheDayWithoutWrappingRound)
{
    // Either range spans more hours than an int holds: the gap is vast, so
    // the second of the day comes far after the first, never before it.
    struct Case {
        const char* what;
        const char* range;
        std::vector<std::pair<std::int32_t, std::int64_t>> expected; // id, seconds to wait
    };
    // The closing hour decides between the two results. With 10:00 as the end, the spaced time
    // lies past it and the second is dropped. With the huge end it lies within the hours, so it
    // stays with the longest wait.
    const std::vector<Case> cases = {
        {"from the int bottom: dropped past 10:00", "[-2147483648,10]", {{1, HOUR}}},
        {"to the int top: held at the longest wait",
         "[-10,2147483647]",
         {{1, HOUR}, {2, std::numeric_limits<std::int32_t>::max()}}},
    };
    for (const Case& c : cases) {
        UseDocument(Document("", 2, c.range));
        SetLocalNow(LocalSeconds(2, 8));
        MakeService();
        // The two are due at 09:00 and 09:30 on the same day, both within either range, so the gap
        // alone decides what happens to the second.
        service->ScheduleNotification(Candidate(1, HOUR));
        service->ScheduleNotification(Candidate(2, HOUR + 1800));
        service->ValidateTimeIntervals();
        std::vector<std::pair<std::int32_t, std::int64_t>> kept;
        for (const GameNotification& n : service->PendingNotifications())
            kept.emplace_back(n.Id, n.TimeToWait);
        EXPECT_EQ(kept, c.expected) << c.what;
    }
}

// Follows one complete run with every kind of reminder in play and checks times, looks and the
// stored ids. The expected order is lives, the offline ones, the bonus, then the event, and the
// stored string has the same order.
TEST_F(NotificationServiceTest, APauseSchedulesEveryReminderWithItsLookAndStoresTheIds)
{
    // Now: 2 March, 12:00 local. Two lives of five, the next in 20 minutes;
    // a daily bonus item; a jackpot event begun 10 days ago with a 7-day period.
    SetLives(2, 1200);
    player->DailyBonus->Slice()->libItemId = 3;
    // Three days of running and four of rest make a period of seven. Starts fall 10 days ago, 3
    // days ago and 4 days from now, so the last of these is the one to announce.
    UseDocument(Document(EventItem(1, "jackpot", UtcNow() - 10 * DAY, 3 * 86400, 4 * 86400)));
    StubNotificationCenter& center = MakeService();

    // One call gathers the reminders, fits them into the hours, hands them to the center and
    // stores their ids. The service's own list is empty afterwards, so a second run does not start
    // with leftovers.
    service->RunNotificationsLines();

    EXPECT_EQ(Ids(center.Pending()), (std::vector<std::int32_t>{101, 701, 1401, 2101, 501, 1601}));
    EXPECT_EQ(Stored(), "101,701,1401,2101,501,1601");
    EXPECT_TRUE(service->PendingNotifications().empty());

    // 20 minutes plus two further lives of 30 minutes each.
    const AndroidNotification& lives = ById(center, 101);
    // That is 4800 seconds, so 13:20. The reminder is for full lives, which is why it waits for
    // the three missing ones and not just for the next.
    EXPECT_EQ(lives.timeToWait, 1200 + 2 * 1800);
    EXPECT_EQ(lives.channelId, "CommonGameChannel");
    EXPECT_EQ(lives.title, "Lives");
    EXPECT_EQ(lives.textContent, "Full");
    EXPECT_EQ(lives.smallIcon, "heart_w");
    EXPECT_EQ(lives.largeIcon, "");
    EXPECT_TRUE(lives.enableLog);
    EXPECT_TRUE(lives.noClearFlag);
    EXPECT_EQ(lives.PackedColor(), 0xFF3AA9C3u);
    EXPECT_TRUE(lives.useCustomSmallView);
    EXPECT_EQ(lives.smallView, "notification_small_view");
    EXPECT_EQ(lives.smallViewBackground, "full_lives");
    EXPECT_EQ(lives.smallViewBackgroundElement, "notification_background");
    EXPECT_EQ(lives.showInterval, 0);

    const AndroidNotification& week = ById(center, 701);
    // Falls at 12:00, within the hours and with no other reminder on its day, so validation leaves
    // it as it was.
    EXPECT_EQ(week.timeToWait, 7 * DAY);
    EXPECT_EQ(week.smallIcon, "key_w");
    EXPECT_EQ(week.largeIcon, "key");
    EXPECT_FALSE(week.useCustomSmallView);
    EXPECT_FALSE(week.noClearFlag);
    EXPECT_EQ(ById(center, 2101).timeToWait, 21 * DAY);

    // Due at 23:59:59, shown at 10:00 of the next day.
    const AndroidNotification& bonus = ById(center, 501);
    EXPECT_EQ(bonus.timeToWait, 22 * HOUR);
    EXPECT_EQ(bonus.smallViewBackground, "daily_chest");

    // Runs began 10 days ago, 7 days apart: the next is in 4 days.
    const AndroidNotification& jackpot = ById(center, 1601);
    EXPECT_EQ(jackpot.timeToWait, 4 * DAY);
    // The repeat is the whole period from one start to the next, not the rest between two runs.
    EXPECT_EQ(jackpot.showInterval, 7 * DAY);
    EXPECT_EQ(jackpot.smallViewBackground, "event_jackpot");
}

// Each reminder that should be missing lacks a different thing, and the bonsai event beside them
// shows that one event left out does not stop those after it. The three offline reminders appear
// because they depend on neither lives, bonus nor events.
TEST_F(NotificationServiceTest, EachReminderNeedsItsItemAndItsCondition)
{
    // Full lives, no daily bonus item, an event for levels 500 to 600 only, an
    // event whose item has no text, and no item at all for the third.
    SetLives(5, 0);
    player->DailyBonus->Slice()->libItemId = 0;
    // The first event has a text but its targeting leaves this player out, the second has an item
    // with an empty text list, and the third has no item in Document. The fourth meets every
    // condition.
    UseDocument(Document(EventItem(1, "jackpot", UtcNow() + DAY, 100, 100, R"([{"data":{"level":{"min":500,"max":600}}}])") + ","
                         + EventItem(2, "hardcore", UtcNow() + DAY, 100, 100) + ","
                         + EventItem(3, "mysteryCase", UtcNow() + DAY, 100, 100) + ","
                         + EventItem(4, "bonsay", UtcNow() + 3 * HOUR, 100, 100)));
    StubNotificationCenter& center = MakeService();

    service->RunNotificationsLines();

    // The bonsai event begins at 15:00, announced at its begin.
    EXPECT_EQ(Ids(center.Pending()), (std::vector<std::int32_t>{701, 1401, 2101, 1101}));
    EXPECT_EQ(ById(center, 1101).timeToWait, 3 * HOUR);
    // A duration of 100 plus an iteration of 100.
    EXPECT_EQ(ById(center, 1101).showInterval, 200);
}

// Two rules meet here: the local hours and the UTC day on which the bonus returns. The later of
// the two moments has to win, or the player would be called back to a bonus that is not there yet.
TEST_F(NotificationServiceTest, TheDailyBonusIsAnnouncedNoSoonerThanItComesBack)
{
    // New York, 20:00 of 5 January 2027: 01:00 UTC of 6 January. The bonus
    // comes back on the server's next UTC day after its pickup.
    const std::int64_t utcNow = 1799197200;
    struct Case {
        const char* what;
        std::int64_t pickup; // UTC seconds
        std::int64_t expected;
    };
    // In the first case the pickup was at 00:50 UTC on 6 January, so the bonus returns at 00:00
    // UTC on the 7th, 23 hours from now. In the second it was at 23:00 UTC on the 5th; that day is
    // over, so the morning hour alone decides.
    const std::vector<Case> cases = {
        // 10:00 of 6 January is 15:00 UTC, still the pickup's day: 19:00 instead.
        {"taken after the UTC midnight: once the next UTC day begins", utcNow - 600, 23 * HOUR},
        {"taken the UTC day before: 10:00 of the next day", utcNow - 2 * HOUR, 14 * HOUR},
    };
    zone.offset = -5 * HOUR;
    zone.utcMs = utcNow * 1000;
    SetLives(5, 0);
    player->DailyBonus->Slice()->libItemId = 3;
    // The server's time is set to the same moment as the device clock, in milliseconds, so that
    // the two do not differ in this test.
    player->DailyBonus->SetKnownServerTime(static_cast<std::uint64_t>(utcNow) * 1000);
    for (const Case& c : cases) {
        player->DailyBonus->Slice()->lastPickupTime = c.pickup * 1000;
        StubNotificationCenter& center = MakeService();

        service->RunNotificationsLines();

        EXPECT_EQ(ById(center, 501).timeToWait, c.expected) << c.what;
    }
}

// A missing iteration and an iteration of 0 mean different things: the first is a single run with
// a repeat of 0, the second has runs following each other without a rest.
TEST_F(NotificationServiceTest, AnEventWithoutAnIterationIsAnnouncedOnlyBeforeItsOneRun)
{
    // An item without "iteration" runs once, from its begin: it starts no
    // second run to announce.
    struct Case {
        const char* what;
        std::int64_t beginFromNow;
        std::optional<int> iteration;
        std::optional<std::pair<std::int64_t, std::int64_t>> expected; // wait, repeat
    };
    // In the last case the event began 3560 seconds ago with a period of 100 + 0. After 35 whole
    // periods, 60 seconds of the current one have passed, so the next start is in 40.
    const std::vector<Case> cases = {
        {"no iteration, begin ahead: at its begin, once", 3 * HOUR, std::nullopt, std::pair{3 * HOUR, std::int64_t{0}}},
        {"no iteration, begun: nothing", -HOUR, std::nullopt, std::nullopt},
        {"an iteration of 0, begun: the next run", -HOUR + 40, 0, std::pair{std::int64_t{40}, std::int64_t{100}}},
    };
    SetLives(5, 0);
    player->DailyBonus->Slice()->libItemId = 0;
    for (const Case& c : cases) {
        // The key is left out altogether when the case has no iteration, which EventItem cannot
        // do.
        const std::string iteration = c.iteration ? R"(,"iteration":)" + std::to_string(*c.iteration) : "";
        UseDocument(Document(R"({"id":4,"targeting":[],"event":{"type":"bonsay","begin":)"
                             + std::to_string((UtcNow() + c.beginFromNow) * 1000) + R"(,"duration":100)" + iteration
                             + "}}"));
        StubNotificationCenter& center = MakeService();

        service->RunNotificationsLines();

        const auto& pending = center.Pending();
        const auto found = std::ranges::find(pending, 1101, &AndroidNotification::id);
        // Compares whether a reminder is there with whether one is expected. Past this line the
        // two agree, so the check below also keeps found from being read when it is the end of the
        // list.
        ASSERT_EQ(found != pending.end(), c.expected.has_value()) << c.what;
        if (!c.expected)
            continue;
        EXPECT_EQ(found->timeToWait, c.expected->first) << c.what;
        EXPECT_EQ(found->showInterval, c.expected->second) << c.what;
    }
}

// Calls the static function directly, with small numbers in place of real dates. The answer is the
// first begin + n * period that is not before now: with begin 500 and period 60, a now of 530
// gives 560. Once the event has begun, a period of 0 has no further start and must not be divided
// by.
TEST_F(NotificationServiceTest, TheNextEventStartIsCountedInWholeNumbers)
{
    struct Case {
        const char* what;
        std::int64_t now, begin, period;
        std::optional<std::int64_t> start;
    };
    const std::vector<Case> cases = {
        {"begin ahead: the begin", 100, 500, 60, 500},
        {"now on the begin: the begin", 500, 500, 60, 500},
        {"between runs: the next run", 530, 500, 60, 560},
        {"on a run's start: now, a wait of 0", 620, 500, 60, 620},
        // A float holds 100000001 as 100000000 and would answer a start
        // one second in the past.
        {"a long-running event", 100'000'001, 0, 2, 100'000'002},
        {"no period once begun: none", 600, 500, 0, std::nullopt},
        {"no period before the begin: the begin", 400, 500, 0, 500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NotificationService::NextEventStart(c.now, c.begin, c.period), c.start) << c.what;
}

// A run may follow another without a resume in between. The second has to cancel the ids of the
// first before scheduling them anew; the other way round, the cancel would remove what was just
// scheduled.
TEST_F(NotificationServiceTest, AQuitRightAfterAPauseCancelsWhatThePauseScheduledFirst)
{
    SetLives(4, 600);
    StubNotificationCenter& center = MakeService();

    service->RunNotificationsLines(); // the pause
    // Drops the lines of the first run, so the order checked below is that of the second alone.
    log.Messages.clear();
    service->RunNotificationsLines(); // the quit

    // Each id is cancelled before it is scheduled again, and stored once.
    const std::vector<std::int32_t> ids{101, 701, 1401, 2101};
    for (const std::int32_t id : ids) {
        const auto cancel = std::ranges::find(log.Messages, "NotificationCenter: cancel id=" + std::to_string(id));
        // The space after the id matters: without it the prefix for 101 would also match a line
        // for an id such as 1011.
        const auto schedule = std::ranges::find_if(log.Messages, [id](const std::string& line) {
            return line.starts_with("NotificationCenter: schedule id=" + std::to_string(id) + " ");
        });
        ASSERT_NE(cancel, log.Messages.end()) << id;
        ASSERT_NE(schedule, log.Messages.end()) << id;
        // Both iterators point into the same list of messages, so the smaller one is the earlier
        // line.
        EXPECT_LT(cancel, schedule) << id;
    }
    EXPECT_EQ(Ids(center.Pending()), ids);
    EXPECT_EQ(Stored(), "101,701,1401,2101");
}

// The ids come from storage and not from the service's memory, as each case starts with a new
// service that has scheduled nothing. That is how reminders can be cancelled after the game was
// closed and started again.
TEST_F(NotificationServiceTest, AResumeClearsTheShadeAndCancelsTheStoredIds)
{
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        std::vector<std::string> cancelled;
    };
    const std::vector<Case> cases = {
        {"the ids of the last pause", "101,701", {"101", "701"}},
        {"entries that are not ids are skipped", "5,x,,7", {"5", "7"}},
        {"no key: only the shade", std::nullopt, {}},
        {"an empty key: only the shade", "", {}},
    };
    for (const Case& c : cases) {
        StubNotificationCenter& center = MakeService();
        // Storage outlives the service made for a case, so the key is written or removed
        // explicitly for each one.
        if (c.stored)
            Storage().Save(NotificationService::SAVE_KEY, *c.stored);
        else
            Storage().Remove(NotificationService::SAVE_KEY);
        log.Messages.clear();

        service->CancelNotificationsLines();

        std::vector<std::string> cancelled;
        for (const std::string& line : log.Messages)
            if (line.starts_with("NotificationCenter: cancel id="))
                cancelled.push_back(line.substr(std::string("NotificationCenter: cancel id=").size()));
        EXPECT_EQ(cancelled, c.cancelled) << c.what;
        // The shade is cleared once even when there is no stored id to cancel.
        EXPECT_EQ(center.CancelDisplayedCount(), 1) << c.what;
        EXPECT_EQ(Stored(), "") << c.what;
    }
}

// Uses the ids that a real run stored, where the test above writes them by hand, and so checks
// that what a pause stores can be read back by a resume.
TEST_F(NotificationServiceTest, AfterAResumeThePendingOnesAreGone)
{
    SetLives(3, 60);
    StubNotificationCenter& center = MakeService();
    service->RunNotificationsLines();
    // Without this the test would also pass if the run had scheduled nothing.
    ASSERT_FALSE(center.Pending().empty());

    service->CancelNotificationsLines();

    EXPECT_TRUE(center.Pending().empty());
    EXPECT_EQ(Stored(), "");
}

// Four separate reasons to schedule nothing. In each of them the run must also leave the stored
// ids alone, since those are needed to cancel the reminders of an earlier pause.
TEST_F(NotificationServiceTest, NothingIsScheduledWhileSchedulingIsOff)
{
    struct Case {
        const char* what;
        bool enabled;
        int maxCountPerDay;
        bool initialize;
    };
    const std::vector<Case> cases = {
        {"notifications switched off", false, 2, true},
        {"a daily count of 0", true, 0, true},
        {"a negative daily count", true, -1, true},
        {"not initialised", true, 2, false},
    };
    for (const Case& c : cases) {
        // Set for each case, so that the switch turned off in the first does not carry over and
        // hide the reason under test in the others.
        player->Settings()->SetIsNotificationsEnabled(c.enabled);
        UseDocument(Document("", c.maxCountPerDay));
        // Stands for the id left by an earlier pause. A run that cancelled or stored anything
        // would change it.
        Storage().Save(NotificationService::SAVE_KEY, "42");
        StubNotificationCenter& center = MakeService({}, c.initialize);

        service->RunNotificationsLines();

        EXPECT_TRUE(center.Pending().empty()) << c.what;
        // What an earlier pause scheduled stays until the next cancel.
        EXPECT_EQ(Stored(), "42") << c.what;
    }
}

// The analytics services go in before the service is made, because the log is reported while
// MakeService runs and would otherwise miss the recorder.
TEST_F(NotificationServiceTest, TheDeliveryLogBecomesSendAndClickEvents)
{
    std::vector<std::string> events;
    std::vector<std::unique_ptr<Core::AnalyticsService>> services;
    services.push_back(std::make_unique<NotificationRecorder>(events));
    Game::GameAnalyticsController::InitializeServices(std::move(services));

    // Entries have the form kind.id. The last three are ignored: a kind that is not reported, an
    // id that is not a number, and no id at all.
    MakeService({"send.1001", "click.1001", "open.1001", "send.x", "send"});

    EXPECT_EQ(events, (std::vector<std::string>{"SEND_NOTIFICATION 1001 send", "CLICK_NOTIFICATION 1001 click"}));
}

// The channel id has to be the one the reminders carry as channelId, here "CommonGameChannel", as
// a notification names its channel by id.
TEST_F(NotificationServiceTest, InitialisingRegistersTheGameChannel)
{
    StubNotificationCenter& center = MakeService();

    ASSERT_TRUE(service->IsInitialized());
    ASSERT_TRUE(center.IsInitialized());
    // Stops the test if there is no channel, since the lines below read the first entry.
    ASSERT_EQ(center.Channels().size(), 1u);
    EXPECT_EQ(center.Channels()[0].id, "CommonGameChannel");
    EXPECT_EQ(center.Channels()[0].name, "Game channel");
    EXPECT_EQ(center.Channels()[0].importance, Game::EImportance::Low);
    EXPECT_TRUE(center.Channels()[0].enableLights);
    EXPECT_TRUE(center.Channels()[0].enableVibration);
    EXPECT_EQ(center.Channels()[0].vibrationPattern,
              (std::array<std::int32_t, 9>{100, 200, 300, 400, 500, 400, 300, 200, 400}));
}

// Tests the stub by itself, without the player world, because the other tests rely on how it keeps
// its list. A second notification with an id already pending replaces the first.
TEST(StubNotificationCenterTest, KeepsOneNotificationAnIdAndRefusesAChannelWithoutANameOrId)
{
    TestSupport::LogCapture log;
    StubNotificationCenter center;
    AndroidNotification first;
    first.id = 7;
    first.title = "first";
    first.smallViewDescriptionElement = "description";
    // A copy, so the two share the id and differ in the title alone, which shows which one was
    // kept.
    AndroidNotification second = first;
    second.title = "second";

    center.ScheduleNotification(first);
    center.ScheduleNotification(second);

    ASSERT_EQ(center.Pending().size(), 1u);
    EXPECT_EQ(center.Pending()[0].title, "second");
    EXPECT_TRUE(log.Mentions("title=\"second\""));
    EXPECT_TRUE(log.Mentions("smallViewDescriptionElement=description"));

    EXPECT_THROW(center.RegisterChannel({"", "name", Game::EImportance::Low}), std::invalid_argument);
    EXPECT_THROW(center.RegisterChannel({"id", "", Game::EImportance::Low}), std::invalid_argument);
    // The value 7 lies outside the named importances and is turned into Default instead of being
    // refused.
    center.RegisterChannel({"id", "name", static_cast<Game::EImportance>(7)});
    // Being the first entry also shows that the two refused channels were not added before the
    // exception.
    EXPECT_EQ(center.Channels().at(0).importance, Game::EImportance::Default);
}

} // namespace

} // namespace NotificationServiceTests
