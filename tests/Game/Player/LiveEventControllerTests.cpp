/*
 * Drives the live event controllers against a library parsed from JSON, a player save, a registry
 * clock and content packages whose answers the test scripts. The usual path is to load the
 * library, set the clock, bind a controller to the save, then call its switching or loading
 * methods and compare the saved record with hand-worked times. Loading comes before binding,
 * because binding runs Init, which chooses the library item and writes its id into the save. The
 * library list and the server time are process-wide, so the fixture resets both after each test.
 * The later fixtures bind their controller in SetUp, so their tests start with an event that is
 * bound but not yet switched on.
 */
#include "CommonCore/Library/BundleLibItem.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/EventLibItem.h"
#include "Game/Player/Controllers/DoubleKeysEventController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/ManyBundlesEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/PingController.h"
#include "Game/Utils/GameTimeUtil.h"
#include "Support/EmptyAssetFactory.h"
#include "Support/FixedTimeSource.h"
#include "Support/JugglerFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace LiveEventControllerTests {

namespace {

using namespace Norvellan;
using namespace Norvellan::Game;
using EventType = GameEventsManager::EventType;

// The fixture holds one of these and the tests hand it to no controller. Clearing its flag is
// enough to make IsActive answer false for a run that is switched on.
class Online final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

// A package whose answers the test gives: ready, then preloaded, or an error.
class ScriptedFactory final : public TestSupport::EmptyAssetFactory {
public:
    // Stays false even after Arrive, so a controller has to learn of the package through the
    // stored handlers and cannot take a shortcut by asking.
    bool BundleIsReady() const override { return false; }
    void HandleOnBundleReady(std::function<void()> handler) override { onReady.push_back(std::move(handler)); }
    void HandleOnBundleError(std::function<void()> handler) override { onError.push_back(std::move(handler)); }
    void PreloadAllAssets(std::function<void()> onDone) override { onPreloaded.push_back(std::move(onDone)); }

    // The package arrives and its assets preload.
    void Arrive()
    {
        // The list is emptied before its handlers run. A handler that registers again therefore
        // does not grow the vector being walked, and a second Arrive does not repeat the first
        // one's calls.
        for (auto& handler : std::exchange(onReady, {}))
            handler();
        // Read after the ready handlers have run, since those are the ones that may ask for the
        // preload. Taking this list earlier would miss their callbacks.
        for (auto& handler : std::exchange(onPreloaded, {}))
            handler();
    }
    void Fail()
    {
        for (auto& handler : std::exchange(onError, {}))
            handler();
    }

    std::vector<std::function<void()>> onReady, onError, onPreloaded;
};

// The content package service of the tests: a scripted factory per package,
// or none where the test refuses one.
struct Packages {
    std::shared_ptr<Core::IAssetFactory> Request(const Core::BundleLibItem* item)
    {
        // Counted before the refusal is looked at, so a refused request counts too. The tests rely
        // on this to tell a retry that was refused from a retry that was not made.
        ++requests;
        if (!item || refuse)
            return nullptr;
        auto factory = std::make_shared<ScriptedFactory>();
        // A later request for the same package replaces the entry, so the map leads to the newest
        // factory. A test that still needs the earlier one must hold its own pointer.
        made[item->id] = factory;
        return factory;
    }
    std::map<int, std::shared_ptr<ScriptedFactory>> made;
    int requests = 0;
    bool refuse = false;
};

// The type is a parameter, so one class can be bound to the record of each event kind. Package
// requests go to the scripted service and are counted there.
class TestDoubleKeys final : public DoubleKeysEventController {
public:
    TestDoubleKeys(Packages& packages, EventType type = EventType::DoubleKeys)
        : DoubleKeysEventController(type), _packages(packages)
    {
    }
    // A reload whose new UI entry the allocator places where the old one was.
    void RemakeUiEntryInPlace()
    {
        *MutableBundles().at(EBundleName::UI) = BundleData(GetBundleLibItem(EBundleName::UI));
    }

protected:
    std::shared_ptr<Core::IAssetFactory> RequestFactory(const Core::BundleLibItem* item) override
    {
        return _packages.Request(item);
    }

private:
    Packages& _packages;
};

// A many-bundles event as the season and showroom events make theirs.
class TestManyBundles final : public ManyBundlesEventController {
public:
    TestManyBundles(Packages& packages) : ManyBundlesEventController(EventType::Season), _packages(packages) {}
    // The bundle map is made after the base Init and dropped before the base Clear. A round of
    // Clear, ReloadData and Init thus ends with fresh entries in which nothing is loading or
    // ready.
    void Init() override
    {
        ManyBundlesEventController::Init();
        MakeBundleMap();
    }
    void Clear() override
    {
        ClearBundleMap();
        ManyBundlesEventController::Clear();
    }

protected:
    std::shared_ptr<Core::IAssetFactory> RequestFactory(const Core::BundleLibItem* item) override
    {
        return _packages.Request(item);
    }

private:
    Packages& _packages;
};

// The clock: the registry's tick sets it; its own event (double keys) is not bound.
constexpr std::int32_t BEGIN = 1'000'000'000;

// Begin is in milliseconds, while duration and iteration are in seconds. Iteration is the pause
// after a run, so 3600 with 7200 gives a period of 10800, and -1 is used for items that do not
// repeat. The extra text lands after the event object's closing brace, inside the item, so it must
// start with a comma.
std::string EventItem(int id, const std::string& type, std::int64_t beginMs, int duration, int iteration,
                      const std::string& extra = {})
{
    return R"({"id": )" + std::to_string(id) + R"(, "targeting": [], "event": {"type": ")" + type
           + R"(", "begin": )" + std::to_string(beginMs) + R"(, "end": 0, "duration": )" + std::to_string(duration)
           + R"(, "iteration": )" + std::to_string(iteration) + "}" + extra + "}";
}

// Load puts these two packages into each test document. An event that names any other id, such as
// 999, therefore points at a package the library lacks.
constexpr const char* BUNDLES = R"("bundle": [
  {"id": 810, "title": "ui_doublekeys", "file": {"version": 1, "crc": "0", "binary": "ui/doublekeys-0810", "dependencies": [], "size": 0}, "inBuild": false},
  {"id": 811, "title": "art_season", "file": {"version": 1, "crc": "0", "binary": "artdes/season-0811", "dependencies": [], "size": 0}, "inBuild": false}])";

class LiveEventTest : public TestSupport::JugglerFixture {
protected:
    void TearDown() override
    {
        // Both are process-wide. A server time left behind would let a later test switch events
        // off where it expects a refusal, and left-over library items could be chosen by its Init.
        Server::PingController::ResetForTests();
        LibraryList::Instance().ClearData();
        JugglerFixture::TearDown();
    }

    void Load(const std::string& events)
    {
        LibraryList::Instance();
        _document = LibrariesData::FromJson(std::string("{") + BUNDLES + R"(, "event": [)" + events + "]}");
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*_document);
    }
    static void ServerTimeArrives(std::int32_t seconds)
    {
        // The argument is in seconds and the response carries milliseconds. The cast widens before
        // the multiplication, as 1,000,000,000 * 1000 does not fit 32 bits.
        Core::Response::SystemData system;
        system.time = std::uint64_t(seconds) * 1000;
        Server::PingController::Instance().OnSystemGet(system);
    }
    // The registry's clock moves to the time.
    void At(std::int32_t time) { clock.UpdateEvents(time); }
    // An event of the kind over the test's save, on the test's clock.
    template <typename TEvent = TestDoubleKeys>
    std::unique_ptr<TEvent> Bind(EventType type = EventType::DoubleKeys)
    {
        std::unique_ptr<TEvent> event;
        // The many-bundles event fixes its kind in its constructor and takes no type, so the type
        // argument has no effect on that branch.
        if constexpr (std::is_same_v<TEvent, TestDoubleKeys>)
            event = std::make_unique<TEvent>(packages, type);
        else
            event = std::make_unique<TEvent>(packages);
        // The order matters. Init picks the library item by the registry's clock and the player's
        // save and writes the choice into the save, so both must be in place first. For the same
        // reason tests move the clock before they bind.
        event->SetRegistry(&clock);
        event->ReloadData(&data);
        event->Init();
        return event;
    }

    Online online;
    PlayerData data;
    EventsController clock;
    Packages packages;
    std::shared_ptr<LibrariesData> _document;
};

TEST_F(LiveEventTest, ARepeatingEventRunsOnItsGridAndTheRegistrySwitchesItEachTick)
{
    // A run of 3600 s and a pause of 7200 s repeat every 10800 s, so runs begin at BEGIN, BEGIN +
    // 10800 and BEGIN + 21600.
    Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, 3600, 7200));
    EventsController events;
    events.ReloadData(&data);
    events.Init();
    DoubleKeysEventController& keys = *events.DoubleKeys();
    ASSERT_NE(keys.LibItem(), nullptr);
    EXPECT_EQ(data.doubleKeysEventItem.bankId, 4);

    events.UpdateEvents(BEGIN + 100);
    EXPECT_TRUE(keys.IsActive());
    EXPECT_EQ(data.doubleKeysEventItem.stateEndServerTime, BEGIN + 3600);
    // The other kinds have no item in this library and appear neither here nor in the inactive
    // list checked further down.
    EXPECT_EQ(events.ActiveEvents(), std::vector<BaseEventController*>{&keys});
    EXPECT_EQ(keys.GetLeftTime(), 3500);

    // Past the end and past the next grid point: off, the begin moves to the grid point, on again.
    events.UpdateEvents(BEGIN + 25000);
    // 25000 / 10800 gives 2 whole periods, so the latest grid point is 21600. Its run lasts until
    // 25200 and is still open at 25000, which is why one tick both ends the old run and starts
    // this one.
    EXPECT_TRUE(keys.IsActive());
    EXPECT_EQ(data.doubleKeysEventItem.beginEventDateLastIteration, BEGIN + 21600);
    EXPECT_EQ(data.doubleKeysEventItem.stateEndServerTime, BEGIN + 25200);

    // A later save reaches the same event in the pause after its second run: off.
    PlayerData other;
    // The same registry is taken through Clear, ReloadData and Init with another save, so nothing
    // of the first record may show up in the second.
    events.Clear();
    events.ReloadData(&other);
    events.Init();
    events.UpdateEvents(BEGIN + 100);
    ASSERT_TRUE(events.DoubleKeys()->IsActive());
    // 20000 lies 9200 s after the grid point 10800, and that run ended at 14400. The begin still
    // moves to 10800 although nothing is switched on; the next run waits for 21600.
    events.UpdateEvents(BEGIN + 20000);
    EXPECT_FALSE(events.DoubleKeys()->IsActive());
    EXPECT_FALSE(other.doubleKeysEventItem.isActiveState);
    EXPECT_EQ(other.doubleKeysEventItem.beginEventDateLastIteration, BEGIN + 10800);
    EXPECT_EQ(events.InactiveEvents(), std::vector<BaseEventController*>{events.DoubleKeys()});
    EXPECT_EQ(events.CurrentTime(), BEGIN + 20000);
}

TEST_F(LiveEventTest, TheRegistryTicksOnTheFirstFrameThenEverySixtiethAndMarksTheSaveOnChanges)
{
    // Years after the device's clock, which stands in before a server time is
    // known: the clock is set, so the event stays ahead of it whatever today is.
    const TestSupport::FixedTimeSource clock(1'700'000'000'000);
    // The largest round figure that leaves room: adding the 100 s and the 3600 s run below still
    // stays under the 32-bit limit of 2,147,483,647.
    constexpr std::int32_t LATER = 2'000'000'000;
    ASSERT_LT(TimeUtil::GetTimestamp(), LATER);
    Load(EventItem(4, "doubleKeys", std::int64_t(LATER) * 1000, 3600, 7200));
    EventsController events;
    int saves = 0;
    // Added before ReloadData and Init, so saves marked during the binding are counted too. That
    // is why the check below asks for at least one and not for exactly one.
    events.AddOnInternalDataChanged([&saves] { ++saves; });
    events.ReloadData(&data);
    events.Init();
    // The first frame ticks at once. The count to the next tick starts here, so the 59 frames
    // below must leave the event off although the server time has already arrived.
    app->StepFrame(0.02f);
    // No server time is known yet: the device's clock stands in.
    const std::int32_t before = TimeUtil::GetTimestamp();
    const std::int32_t shown = events.CurrentTime();
    EXPECT_GE(shown, before);
    EXPECT_LE(shown, TimeUtil::GetTimestamp());
    EXPECT_FALSE(events.DoubleKeys()->IsActive());
    ServerTimeArrives(LATER + 100);
    for (int frame = 0; frame < 59; ++frame)
        app->StepFrame(0.02f);
    EXPECT_FALSE(events.DoubleKeys()->IsActive()) << "the 59 frames between ticks";
    // The sixtieth frame since the last tick reads LATER + 100, which is 100 s into the first run.
    app->StepFrame(0.02f);
    EXPECT_TRUE(events.DoubleKeys()->IsActive());
    EXPECT_GE(saves, 1) << "switching on marks the save";
    events.Dispose();
    const std::int32_t last = events.CurrentTime();
    // One frame more than the tick interval, so a registry that still listened would tick at least
    // once, wherever in its count it was disposed.
    for (int frame = 0; frame < 61; ++frame)
        app->StepFrame(0.02f);
    EXPECT_EQ(events.CurrentTime(), last) << "a disposed registry no longer ticks";
}

TEST_F(LiveEventTest, ADeviceClockAheadSwitchesNothingBeforeAServerTimeIsKnown)
{
    // The device's clock is past this run and the next grid point.
    const std::int32_t begin = TimeUtil::GetTimestamp() - 30000;
    Load(EventItem(4, "doubleKeys", std::int64_t(begin) * 1000, 3600, 7200));
    {
        // The first session ends with this scope and leaves its state in the save alone, as a
        // closed game would.
        EventsController events;
        events.ReloadData(&data);
        events.Init();
        events.UpdateEvents(begin + 100);
        ASSERT_TRUE(events.DoubleKeys()->IsActive());
        // Set by hand as a marker. Ending the run and starting another makes the start window due
        // again, so the flag staying set proves that the run was not restarted.
        data.doubleKeysEventItem.showedStartWindow = true;
    }
    // A restart without the server: ticks before a server time change nothing.
    EventsController events;
    events.ReloadData(&data);
    events.Init();
    // A time of 0 is what the registry is given while no server time is known.
    events.UpdateEvents(0);
    EXPECT_TRUE(data.doubleKeysEventItem.isActiveState);
    EXPECT_EQ(data.doubleKeysEventItem.beginEventDateLastIteration, begin);
    EXPECT_TRUE(data.doubleKeysEventItem.showedStartWindow);
    // The device's clock may move between the reads, so the shown time is bracketed by one reading
    // before and one after instead of being compared with a single value.
    const std::int32_t before = TimeUtil::GetTimestamp();
    const std::int32_t shown = events.CurrentTime();
    EXPECT_GE(shown, before) << "the device's clock still tells the time";
    EXPECT_LE(shown, TimeUtil::GetTimestamp());
    // The server's time, inside the run, keeps it on.
    events.UpdateEvents(begin + 200);
    EXPECT_TRUE(events.DoubleKeys()->IsActive());
    EXPECT_EQ(data.doubleKeysEventItem.stateEndServerTime, begin + 3600);
}

TEST_F(LiveEventTest, TheGuardsRefuseAChangeAndWriteNothing)
{
    // The library text "winstreak" belongs to the kind EventType::Paint, which is why the third
    // item is reached by binding Paint below.
    Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, 3600, 7200,
                   R"(, "uiBundle": 0)")
         + "," + EventItem(5, "jackpot", std::int64_t(BEGIN) * 1000, 3600, -1, "")
         + "," + R"({"id": 6, "targeting": [], "event": {"type": "winstreak", "begin": 0, "end": 0, "duration": 600,
                     "iteration": 0, "startOnLevel": 12}})");
    At(BEGIN + 100);
    auto keys = Bind();
    // A copy of the record, not a reference, so that it keeps the values from before the refused
    // calls.
    const DoubleKeysEventItem saved = data.doubleKeysEventItem;
    EXPECT_FALSE(keys->TryOn(-1));
    EXPECT_FALSE(keys->TryOff(-1));
    EXPECT_EQ(data.doubleKeysEventItem.isActiveState, saved.isActiveState);
    EXPECT_EQ(data.doubleKeysEventItem.stateEndServerTime, saved.stateEndServerTime);

    // Below the level it starts on nothing switches; at it, the run starts from now - 1.
    auto paints = Bind(EventType::Paint);
    // The item asks for level 12, so 11 is the nearest value that must be refused.
    data.levels.currentLevelOrder = 11;
    EXPECT_FALSE(paints->TryOn(BEGIN + 100));
    EXPECT_FALSE(data.paintsEventItem.isActiveState);
    data.levels.currentLevelOrder = 12;
    EXPECT_TRUE(paints->TryOn(BEGIN + 100));
    // The item's own begin is 0, so the run counts from the moment of switching: it begins at 99
    // and ends at 99 + 600 = 699 after BEGIN.
    EXPECT_EQ(data.paintsEventItem.beginEventDateLastIteration, BEGIN + 99);
    EXPECT_EQ(data.paintsEventItem.stateEndServerTime, BEGIN + 99 + 600);

    // Before the run's begin: off only once a server time was received.
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    // At has moved the registry's clock, but no server time has been received. Until one is, a
    // time before the begin is not trusted to end a run. The same call succeeds after
    // ServerTimeArrives.
    EXPECT_FALSE(keys->TryOff(BEGIN - 50));
    EXPECT_TRUE(data.doubleKeysEventItem.isActiveState);
    ServerTimeArrives(BEGIN);
    EXPECT_TRUE(keys->TryOff(BEGIN - 50));
    EXPECT_FALSE(data.doubleKeysEventItem.isActiveState);

    // The time left never goes below 0.
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    // The run ended at 3600, so a plain subtraction would give -1400. Nothing has called TryOff
    // since, so the saved flag is still on and IsActive must judge by the end time as well.
    At(BEGIN + 5000);
    EXPECT_EQ(keys->GetLeftTime(), 0);
    EXPECT_TRUE(keys->IsTimeExpired());
    EXPECT_FALSE(keys->IsActive()) << "a run that ended is not active, whatever the save says";
}

TEST_F(LiveEventTest, EachKindReadsItsOwnRecordAndNoneEventLeavesTheRecordAlone)
{
    // The slots are compared by address. Two kinds with swapped records would fail here although
    // fresh records may hold equal values.
    const std::vector<std::pair<EventType, IEventItem*>> slots{
        {EventType::Paint, &data.paintsEventItem},
        {EventType::Bonsay, &data.stainedGlassEventItem},
        {EventType::Showroom, &data.autoEventData},
        {EventType::Hardcore, &data.hardcoreEventItem},
        {EventType::Season, &data.seasonEventitem},
        {EventType::x2payer, &data.payerluckyCouponEventItem},
        {EventType::x2nonPayer, &data.nonPayerluckyCouponEventItem},
        {EventType::DoubleKeys, &data.doubleKeysEventItem},
        {EventType::Jackpot, &data.jackpotEventItem},
        {EventType::ThreeBoxes, &data.threeBoxesEventItem},
        {EventType::MysteryCase, &data.mysteryCaseEventItem},
        {EventType::WinstreakGarden, &data.winstreakGardenEventItem},
        {EventType::RegularRewardedVideo, &data.rewardedVideoEventItem},
        {EventType::ThreeCards, &data.threeCardsEventItem},
    };
    for (const auto& [type, slot] : slots) {
        TestDoubleKeys event(packages, type);
        // ReloadData alone connects the record. Neither a registry nor Init is needed to find out
        // which slot a kind uses.
        event.ReloadData(&data);
        EXPECT_EQ(event.EventSaveItem(), slot) << static_cast<int>(type);
    }
    TestDoubleKeys none(packages, EventType::DoubleKeys);
    none.ReloadData(&data);
    TestDoubleKeys kept(packages, EventType::NoneEvent);
    // There is no slot for NoneEvent, so the reload leaves the pointer as it was, which is null
    // for a new controller.
    kept.ReloadData(&data);
    EXPECT_EQ(kept.EventSaveItem(), nullptr);
    PlayerData other;
    kept.ReloadData(&other);
    EXPECT_EQ(kept.EventSaveItem(), nullptr) << "NoneEvent keeps what it had";
}

TEST_F(LiveEventTest, OnUpdateDeliversTheTimeLeftOnceToAHandlerAddedTwice)
{
    Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, 3600, 7200));
    At(BEGIN + 100);
    auto keys = Bind();
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    struct Listener {
        void OnLeft(int left) { seen.push_back(left); }
        void Other(int left) { other.push_back(left); }
        std::vector<int> seen, other;
    } listener;
    int ticks = 0;
    keys->AddOnTick([&ticks] { ++ticks; });
    // A handler is known by the pair of object and method. The second identical add has no effect,
    // while the same object with another method counts as a handler of its own.
    keys->AddOnUpdate(&listener, &Listener::OnLeft);
    keys->AddOnUpdate(&listener, &Listener::OnLeft);
    keys->AddOnUpdate(&listener, &Listener::Other);
    keys->OnUpdateCall();
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(listener.seen, std::vector<int>{3500});
    EXPECT_EQ(listener.other, std::vector<int>{3500});
    // One removal is enough after two adds, and it leaves the object's other method subscribed.
    keys->RemoveOnUpdate(&listener, &Listener::OnLeft);
    keys->OnUpdateCall();
    EXPECT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.other.size(), 2u);
}

TEST_F(LiveEventTest, AOneOffItemRunsOnceAndThenTheRegularItemsAreUsed)
{
    // The one-off newbie item (ten minutes) and a regular daily item.
    const std::string items = EventItem(20, "doubleKeys", 0, 600, -1, "") + "," + EventItem(21, "doubleKeys", std::int64_t(BEGIN) * 1000, 86400, 0);
    Load(items);
    // Marked on the loaded item, since EventItem has no such field. It has to happen before Bind,
    // because Init already chooses between one-off and regular items.
    EventLibrary::Instance()->GetItem(20)->event.oneOff = true;
    At(BEGIN + 100);
    auto keys = Bind();
    ASSERT_NE(keys->LibItem(), nullptr);
    EXPECT_EQ(keys->LibItem()->id, 20);
    EXPECT_TRUE(data.doubleKeysEventItem.isOneOffEvent);

    // A first run starts from now - 1.
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    EXPECT_EQ(data.doubleKeysEventItem.stateEndServerTime, BEGIN + 99 + 600);
    // The one-off run ended at BEGIN + 699, so 800 is past it and TryOff is accepted.
    At(BEGIN + 800);
    EXPECT_TRUE(keys->TryOff(BEGIN + 800));
    EXPECT_EQ(data.completedNewbieEvents, std::vector<std::int32_t>{8});
    // The bank id goes back to 0, leaving the choice open. The regular item is taken by the next
    // Init and not by TryOff itself.
    EXPECT_EQ(data.doubleKeysEventItem.bankId, 0);
    EXPECT_FALSE(data.doubleKeysEventItem.isOneOffEvent);
    EXPECT_EQ(keys->AllLibItems().size(), 1u) << "the one-off item is dropped";

    // A reload of the same save: the completed newbie event is remembered there, so Init now
    // passes over item 20.
    keys->Clear();
    keys->ReloadData(&data);
    keys->Init();
    ASSERT_NE(keys->LibItem(), nullptr);
    EXPECT_EQ(keys->LibItem()->id, 21);
    EXPECT_TRUE(keys->TryOn(BEGIN + 900));

    // A record still marked one-off never runs it again once the kind is completed.
    PlayerData again;
    again.completedNewbieEvents = {8};
    again.doubleKeysEventItem.isOneOffEvent = true;
    again.doubleKeysEventItem.bankId = 20;
    // The saved bank id still brings back item 20, so the refusal has to come from TryOn, which
    // looks at the completed list.
    keys->Clear();
    keys->ReloadData(&again);
    keys->Init();
    ASSERT_NE(keys->LibItem(), nullptr);
    EXPECT_EQ(keys->LibItem()->id, 20);
    EXPECT_FALSE(keys->TryOn(BEGIN + 900));
    EXPECT_FALSE(again.doubleKeysEventItem.isActiveState);
}

TEST_F(LiveEventTest, AnEndedOneOffRunThePlayerHasOutgrownCompletesTheNewbieEvent)
{
    const std::string oneOff = R"({"id": 20, "targeting": [{"data": {"level": {"min": -1, "max": 5}}}],
        "event": {"type": "doubleKeys", "begin": 0, "end": 0, "duration": 600, "iteration": -1, "oneOff": true}})";
    Load(oneOff + "," + EventItem(21, "doubleKeys", std::int64_t(BEGIN) * 1000, 86400, 0));
    // The one-off item admits players up to level 5. At level 10 the player no longer fits it.
    data.levels.currentLevelOrder = 10;
    At(BEGIN + 100);
    // Nothing is switched on or off in this test. Init by itself marks the newbie event completed
    // and goes on to the regular item in the same call.
    auto keys = Bind();
    EXPECT_EQ(data.completedNewbieEvents, std::vector<std::int32_t>{8});
    ASSERT_NE(keys->LibItem(), nullptr);
    EXPECT_EQ(keys->LibItem()->id, 21);
    EXPECT_EQ(data.doubleKeysEventItem.bankId, 21);
}

TEST_F(LiveEventTest, BadLibraryDataIsLoggedAndLeavesTheEventOff)
{
    // Capturing starts before the load, so a message is caught whether it comes from loading or
    // from binding.
    TestSupport::LogCapture log;
    Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, 3600, 7200, R"(, "uiBundle": 999, "artBundle": 0)"));
    // A saved bank id the library no longer has: warned, and the item of the kind is taken.
    data.doubleKeysEventItem.bankId = 77;
    At(BEGIN + 100);
    auto keys = Bind();
    // The unknown id is replaced here because item 4 is current and can take its place. With no
    // current item, SetCurrentBankId answers false and keeps the id.
    EXPECT_TRUE(log.Mentions("EventController: libItem of id 77 does not exist!"));
    EXPECT_EQ(data.doubleKeysEventItem.bankId, 4);
    EXPECT_TRUE(log.Mentions("Not found BundleLibItem with id - 999"));
    EXPECT_TRUE(log.Mentions("On current season event bundle is not selected")) << "the art package has id 0";
    // A package the library lacks gives a null item, so callers must check for it before they use
    // the result.
    EXPECT_EQ(keys->GetBundleLibItem(EBundleName::UI), nullptr);

    // No item of the kind at all: warned, and it never switches on.
    auto jackpot = Bind(EventType::Jackpot);
    EXPECT_TRUE(log.Mentions("EventController: libItem of eventType Jackpot does not exist!"));
    EXPECT_FALSE(jackpot->TryOn(BEGIN + 100));
    EXPECT_FALSE(data.jackpotEventItem.isActiveState);
}

TEST_F(LiveEventTest, APeriodOfZeroKeepsTheBeginAndANegativeOneIsAnErrorThatRepeatsNothing)
{
    TestSupport::LogCapture log;
    // The period is duration plus pause: 0 + 0 = 0 for the first item and -100 + 0 = -100 for the
    // second. Neither can be used to step along a grid, so the begin must stay where the library
    // puts it.
    Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, 0, 0) + ","
         + EventItem(5, "winstreak", std::int64_t(BEGIN) * 1000, -100, 0));
    At(BEGIN + 100);
    auto keys = Bind();
    EXPECT_FALSE(keys->TryOn(BEGIN + 100));
    EXPECT_EQ(data.doubleKeysEventItem.beginEventDateLastIteration, BEGIN);
    auto paints = Bind(EventType::Paint);
    EXPECT_FALSE(paints->TryOn(BEGIN + 100));
    EXPECT_EQ(data.paintsEventItem.beginEventDateLastIteration, BEGIN);
    // Exactly one error over both items and all calls: a period of zero is accepted silently, and
    // the negative one is not reported again at each use.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "has a negative period"), 1);
}

TEST_F(LiveEventTest, ABankIdWithNeitherACurrentNorTheSavedItemAnswersFalse)
{
    TestSupport::LogCapture log;
    // Two regular items, both over by now, and a completed newbie event.
    Load(R"({"id": 30, "targeting": [], "event": {"type": "doubleKeys", "begin": 1000000, "end": 2000000, "duration": 100, "iteration": -1}},
            {"id": 31, "targeting": [], "event": {"type": "doubleKeys", "begin": 3000000, "end": 4000000, "duration": 100, "iteration": -1}})");
    // With the newbie event completed, a one-off item is out of the question and the regular items
    // alone decide.
    data.completedNewbieEvents = {8};
    At(BEGIN);
    auto keys = Bind();
    // Written after Bind, so that Init has already run and cannot touch it. The end stamp of 10
    // lies far in the past, so no saved run is still going on either.
    data.doubleKeysEventItem.bankId = 55;
    data.doubleKeysEventItem.stateEndServerTime = 10;
    EXPECT_FALSE(keys->SetCurrentBankId());
    EXPECT_TRUE(log.Mentions("no libItem of id 55"));
    EXPECT_EQ(data.doubleKeysEventItem.bankId, 55) << "nothing is chosen in its place";
}

TEST_F(LiveEventTest, SavedStampsAtTheIntLimitsNeitherWrapNorLoseTheGrid)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t NOW = BEGIN + 100;
    constexpr std::int32_t DURATION = 3600;
    // The pause is passed to the item as PERIOD - DURATION, so the grid checks below and the
    // library share one period of 10800.
    constexpr std::int32_t PERIOD = DURATION + 7200;
    Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, DURATION, PERIOD - DURATION));
    // With the end at the lowest int, end minus now is -3,147,483,748, which in 32 bits would wrap
    // to 1,147,483,548 and look like a run with decades left. The other two rows put the begin at
    // each limit, where the distance to now overflows in the same way.
    const struct {
        const char* what;
        bool on;
        std::int32_t last;
        std::int32_t end;
    } cases[] = {
        {"an end far in the past", true, BEGIN, MIN},
        {"a begin far in the future", true, MAX, BEGIN + DURATION},
        {"a begin far in the past", false, MIN, BEGIN + DURATION},
    };
    for (const auto& c : cases) {
        PlayerData record;
        DoubleKeysEventItem& item = record.doubleKeysEventItem;
        item.bankId = 4;
        item.isActiveState = c.on;
        item.beginEventDate = BEGIN;
        item.beginEventDateLastIteration = c.last;
        item.stateEndServerTime = c.end;
        EventsController events;
        events.ReloadData(&record);
        events.Init();
        // Registry ticks alone bring no server time to PingController, which is what the row with
        // the future begin depends on.
        events.UpdateEvents(NOW);
        DoubleKeysEventController& keys = *events.DoubleKeys();
        if (c.last == MAX) {
            // Without a server time nothing is switched off before its begin.
            EXPECT_TRUE(item.isActiveState) << c.what;
            EXPECT_EQ(item.beginEventDateLastIteration, MAX) << c.what;
        } else if (c.last == MIN) {
            // The latest point of the saved grid at or before now.
            const std::int64_t last = item.beginEventDateLastIteration;
            EXPECT_LE(last, NOW) << c.what;
            EXPECT_GT(last + PERIOD, NOW) << c.what;
            EXPECT_EQ((last - MIN) % PERIOD, 0) << c.what;
            EXPECT_EQ(item.stateEndServerTime, last + DURATION) << c.what;
        } else {
            EXPECT_EQ(keys.GetLeftTime(), 0) << c.what;
            EXPECT_FALSE(keys.IsActive()) << c.what;
        }
    }
}

TEST_F(LiveEventTest, LibraryDatesAndPeriodsPastTheIntRangeHoldAtItsLimits)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    // In the first row the window ends at 4,102,444,800 s, above the int limit of 2,147,483,647,
    // so the end is held at that limit. In the second the period is 4,000,000,000 s: the next grid
    // point is 1,852,516,352, and its end, 3,852,516,352, is held at the limit too.
    const struct {
        const char* what;
        std::string item;
        std::int32_t savedBegin;
        std::int32_t now;
        std::int32_t begin;
        std::int32_t end;
    } cases[] = {
        // A window closing after the int seconds run out (2100) is open until they do.
        {"an end past the int range",
         R"({"id": 4, "targeting": [], "event": {"type": "doubleKeys", "begin": )"
             + std::to_string(std::int64_t(BEGIN) * 1000)
             + R"(, "end": 4102444800000, "duration": 0, "iteration": -1}})",
         0, BEGIN + 100, BEGIN, MAX},
        // A run and a pause each near the int limit, on a grid saved at its bottom.
        {"a period past the int range",
         R"({"id": 4, "targeting": [], "event": {"type": "doubleKeys", "begin": 0, "end": 0,
             "duration": 2000000000, "iteration": 2000000000}})",
         MIN, 2'000'000'000, MIN + 4'000'000'000LL, MAX},
    };
    for (const auto& c : cases) {
        // The rows reuse the same item id, so the item of the row before is cleared away first.
        LibraryList::Instance().ClearData();
        Load(c.item);
        PlayerData record;
        DoubleKeysEventItem& item = record.doubleKeysEventItem;
        // A saved begin of 0 means a fresh record. Otherwise the saved run ends one second after
        // its begin, so it is long over and the tick has to find the next grid point.
        if (c.savedBegin != 0) {
            item.bankId = 4;
            item.beginEventDate = c.savedBegin;
            item.beginEventDateLastIteration = c.savedBegin;
            item.stateEndServerTime = c.savedBegin + 1;
        }
        EventsController events;
        events.ReloadData(&record);
        events.Init();
        events.UpdateEvents(c.now);
        EXPECT_TRUE(events.DoubleKeys()->IsActive()) << c.what;
        EXPECT_EQ(item.beginEventDateLastIteration, c.begin) << c.what;
        EXPECT_EQ(item.stateEndServerTime, c.end) << c.what;
        // Both differences fit an int: 1,147,483,547 s for the first row and 147,483,647 s for the
        // second.
        EXPECT_EQ(events.DoubleKeys()->GetLeftTime(), c.end - c.now) << c.what;
    }
}

class ManyBundlesTest : public LiveEventTest {
protected:
    void SetUp() override
    {
        LiveEventTest::SetUp();
        Load(EventItem(1, "season", std::int64_t(BEGIN) * 1000, 3600, 7200, R"(, "uiBundle": 810, "artBundle": 811)"));
        At(BEGIN + 100);
        // Bound after the clock is 100 s into the run. The map of both packages exists from here
        // on, but nothing has been requested.
        season = Bind<TestManyBundles>(EventType::Season);
    }
    // Stands for one tick's attempt to load. Each pass brings its own callback, so the counter
    // would show a callback that was kept from a pass that should have been ignored.
    void Pass() { season->LoadBundles([this] { ++done; }); }
    // Throws if the package was not requested yet, and gives the newest factory after a retry.
    ScriptedFactory& Factory(int id) { return *packages.made.at(id); }

    // A member of the derived fixture, so it is destroyed before the clock, the save and the
    // packages of the base fixture that it refers to.
    std::unique_ptr<TestManyBundles> season;
    int done = 0;
};

TEST_F(ManyBundlesTest, OnDoneComesOnceAfterTheLastBundleAndWaitersAreCalledOnce)
{
    ASSERT_EQ(season->BundleMap().size(), 2u);
    int uiWaiter = 0;
    int owner = 0;
    // Waiters may sign up before any load has started. The same owner waiting twice for the same
    // bundle is kept once, so the counter ends at 1.
    season->HandleOnBundlePreloaded(EBundleName::UI, &owner, [&uiWaiter] { ++uiWaiter; });
    season->HandleOnBundlePreloaded(EBundleName::UI, &owner, [&uiWaiter] { ++uiWaiter; });
    Pass();
    ASSERT_EQ(packages.requests, 2);
    // This pass is ignored together with its callback: done reaches 1 below, not 2.
    Pass();
    EXPECT_EQ(packages.requests, 2) << "no second pass while one loads";
    Factory(810).Arrive();
    EXPECT_EQ(uiWaiter, 1);
    EXPECT_EQ(done, 0);
    Factory(811).Arrive();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(season->IsAllBundlesReady());
    EXPECT_EQ(season->GetBundleFactory(EBundleName::Art), packages.made.at(811));
    // With every bundle ready, a further pass asks for nothing and does not report completion a
    // second time.
    Pass();
    EXPECT_EQ(packages.requests, 2);
    EXPECT_EQ(done, 1);

    int ready = 0;
    season->HandleOnBundlePreloaded(EBundleName::Art, &owner, [&ready] { ++ready; });
    EXPECT_EQ(ready, 1) << "a ready bundle calls back at once";
    // Removed after the reload rebuilt the map: no entry, no call.
    season->Clear();
    season->HandleOnBundlePreloaded(EBundleName::UI, &owner, [&ready] { ++ready; });
    EXPECT_EQ(ready, 1);
}

TEST_F(ManyBundlesTest, AnErrorWaitsForTheOtherBundleAndARefusalLetsTheNextTickRetry)
{
    Pass();
    // A failed bundle does not free the pass at once. While the other package is still on its way,
    // the next tick must not start a second pass beside it.
    Factory(810).Fail();
    Pass();
    EXPECT_EQ(packages.requests, 2) << "the art package still loads";
    Factory(811).Arrive();
    // The last answer has come, but one of the two was an error, so completion is not reported.
    EXPECT_EQ(done, 0);
    Pass();
    EXPECT_EQ(packages.requests, 4) << "a new pass over both";
    Factory(810).Arrive();
    Factory(811).Arrive();
    EXPECT_EQ(done, 1);

    // The service refuses the first package: every entry it did not finish may load again.
    season->Clear();
    season->ReloadData(&data);
    season->Init();
    packages.refuse = true;
    done = 0;
    Pass();
    // One request more, not two: the pass stops at the first refusal and the second package is not
    // asked for.
    EXPECT_EQ(packages.requests, 5);
    for (const auto& [name, entry] : season->BundleMap())
        EXPECT_FALSE(entry->BundleLoading) << static_cast<int>(name);
    packages.refuse = false;
    // Both packages are requested again, 5 + 2 = 7. A loading flag left set by the refused pass
    // would have blocked this.
    Pass();
    EXPECT_EQ(packages.requests, 7);
    Factory(810).Arrive();
    Factory(811).Arrive();
    EXPECT_EQ(done, 1);
}

class DoubleKeysTest : public LiveEventTest {
protected:
    void SetUp() override
    {
        LiveEventTest::SetUp();
        // The item names a UI package and no art package, so a load here makes one request.
        Load(EventItem(4, "doubleKeys", std::int64_t(BEGIN) * 1000, 3600, 7200, R"(, "uiBundle": 810)"));
        At(BEGIN + 100);
        keys = Bind();
    }
    std::unique_ptr<TestDoubleKeys> keys;
};

TEST_F(DoubleKeysTest, OnWithItsPackageMissingItDoublesButShowsNoStartWindow)
{
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    EXPECT_TRUE(keys->IsActive());
    // Being active and being ready to show are separate: the event takes effect without its
    // package, while its window has to wait for it. Both readiness checks need the package.
    EXPECT_FALSE(keys->IsReadyToShow());
    EXPECT_FALSE(keys->IsReadyToShowNoConnection());
    data.doubleKeysEventItem.isItemPurchased = true;
    EXPECT_TRUE(keys->IsActive()) << "the purchase flag changes nothing";

    int done = 0;
    keys->LoadBundles([&done] { ++done; });
    ASSERT_EQ(packages.requests, 1) << "only the UI package loads";
    packages.made.at(810)->Arrive();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(keys->IsReadyToShow());
    EXPECT_EQ(keys->UiBundleFactory(), packages.made.at(810));
    EXPECT_EQ(keys->ArtBundleFactory(), nullptr);
    keys->LoadBundles([&done] { ++done; });
    EXPECT_EQ(packages.requests, 1);

    // Going offline ends IsActive and IsReadyToShow at once, although the record and the loaded
    // package are unchanged. The variant for no connection leaves out just that condition.
    online.online = false;
    EXPECT_FALSE(keys->IsActive());
    EXPECT_FALSE(keys->IsReadyToShow());
    EXPECT_TRUE(keys->IsReadyToShowNoConnection());
}

TEST_F(DoubleKeysTest, AFailedOrRefusedLoadIsRetriedOnTheNextTick)
{
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    int done = 0;
    keys->LoadBundles([&done] { ++done; });
    // The three attempts end in an error, a refusal and an arrival, one request each. The
    // callbacks of the first two are dropped, so done ends at 1.
    packages.made.at(810)->Fail();
    packages.refuse = true;
    keys->LoadBundles([&done] { ++done; });
    EXPECT_EQ(packages.requests, 2);
    packages.refuse = false;
    keys->LoadBundles([&done] { ++done; });
    ASSERT_EQ(packages.requests, 3);
    packages.made.at(810)->Arrive();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(keys->IsReadyToShow());
}

TEST_F(DoubleKeysTest, ALoadThatAReloadLeftBehindDoesNotReadyTheNewEntry)
{
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    int oldDone = 0;
    int newDone = 0;
    keys->LoadBundles([&oldDone] { ++oldDone; });
    // Keeps the first factory alive and within reach, because the second request puts a new one
    // under the same id.
    const std::shared_ptr<ScriptedFactory> old = packages.made.at(810);
    // The new entry sits at the old one's address, so a callback that compares entry pointers
    // could not tell them apart. The old load must be recognised some other way.
    keys->RemakeUiEntryInPlace();
    keys->LoadBundles([&newDone] { ++newDone; });
    ASSERT_EQ(packages.requests, 2);
    const std::shared_ptr<ScriptedFactory> current = packages.made.at(810);
    // The late arrival belongs to the replaced entry: it neither calls its own callback nor makes
    // the new entry ready with the wrong factory.
    old->Arrive();
    EXPECT_EQ(oldDone, 0);
    EXPECT_FALSE(keys->IsReadyToShow()) << "the package the entry waits for has not come";
    current->Arrive();
    EXPECT_EQ(newDone, 1);
    EXPECT_TRUE(keys->IsReadyToShow());
    EXPECT_EQ(keys->UiBundleFactory(), current);
}

TEST_F(DoubleKeysTest, EachRunShowsTheStartWindowOnce)
{
    ASSERT_TRUE(keys->TryOn(BEGIN + 100));
    EXPECT_TRUE(keys->NeedToShowStartWindow());
    int saves = 0;
    // Added after TryOn, so the save marked by switching on is not counted and exactly one is left
    // for the start window.
    keys->AddOnInternalDataChanged([&saves] { ++saves; });
    keys->OnShowStartWindow();
    EXPECT_FALSE(keys->NeedToShowStartWindow());
    EXPECT_TRUE(data.doubleKeysEventItem.showedStartWindow);
    EXPECT_EQ(saves, 1);
    // The run ends and the next one starts in the same tick: the window is due again.
    At(BEGIN + 25000);
    // At 25000 the first run is long over and the run from 21600 to 25200 is open, so off and on
    // both succeed at the same time.
    EXPECT_TRUE(keys->TryOff(BEGIN + 25000));
    EXPECT_TRUE(keys->TryOn(BEGIN + 25000));
    EXPECT_TRUE(keys->NeedToShowStartWindow());
}

TEST_F(DoubleKeysTest, ARecordOfAnotherClassIsLeftAsItIs)
{
    TestDoubleKeys jackpot(packages, EventType::Jackpot);
    jackpot.SetRegistry(&clock);
    jackpot.ReloadData(&data);
    // Values that a reset would visibly change. The Jackpot record is not a double keys record, so
    // the controller's typed pointer is null and ResetSaveData has nothing to write to.
    data.jackpotEventItem.isActiveState = true;
    data.jackpotEventItem.stateEndServerTime = 55;
    EXPECT_EQ(jackpot.DerivedSaveItem(), nullptr);
    jackpot.ResetSaveData();
    EXPECT_TRUE(data.jackpotEventItem.isActiveState);
    EXPECT_EQ(data.jackpotEventItem.stateEndServerTime, 55);
    EXPECT_FALSE(jackpot.NeedToShowStartWindow());
}

} // namespace

} // namespace LiveEventControllerTests
