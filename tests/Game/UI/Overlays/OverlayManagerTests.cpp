/*
 * Drives the overlay manager inside a UI test world and checks which overlay a show call puts up,
 * what it displays or records, and when the caller's callback runs. A typical test calls a Show
 * method, picks the overlay up from a cached getter or CurrentOpenedOverlay, taps its dimmer, lets
 * the fade finish and then reads a callback counter. Rewards branch by content: skins lead to one
 * overlay, currencies to another, and an empty reward calls back with no overlay at all.
 * Libraries, analytics and scenes are reached through static access, so tests that fill them also
 * clear them.
 */
#include "../GameUiWorld.h"
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Processes/ProcessFactory.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Drops/DropItems.h"
#include "Game/Library/Items/QuestChapterLibItem.h"
#include "Game/Scenes/BaseScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/UI/Overlays/DropOverlay.h"
#include "Game/UI/Overlays/LevelDoneAdOverlay.h"
#include "Game/UI/Overlays/LevelWinOverlay.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/Windows/WindowsHider.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/ShippedLocale.h"
#include "Support/TestApp.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace OverlayManagerTests {

namespace {

using namespace Norvellan;

// Overlays() from the base world gives the manager under test; upper is the layer its overlays are
// parented to.
class OverlayManagerTest : public TestSupport::GameUiWorld {
protected:
    void TearDown() override
    {
        // A test's recorder goes with it.
        Game::GameAnalyticsController::Reset();
        // The reset comes first: a recorder may write into locals of the test body, which has
        // already returned, so nothing raised by the base teardown should reach it.
        GameUiWorld::TearDown();
    }
    // A tap on the overlay's dimmer, then time for it to fade out.
    void Tap(Game::Overlay* overlay)
    {
        // Calls the click handler directly, with no pointer event or hit test. Whether the tap
        // closes anything is up to the overlay, which is why tests can also use it to prove that a
        // tap is ignored.
        overlay->Hider().OnPointerClick();
        Settle();
    }
};

TEST_F(OverlayManagerTest, TwoLevelWinShowsReuseOneInstanceWithTheNewCallback)
{
    // Two counters tell which of the callbacks ran, not just that one did.
    int first = 0;
    int second = 0;
    Overlays().ShowLevelWinOverlay([&] { ++first; });
    Game::LevelWinOverlay* overlay = Overlays().CachedLevelWinOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->TitleText(), Game::LevelWinOverlay::TITLE);
    EXPECT_EQ(overlay->GetTransform().Parent(), upper);
    Settle();
    // The first show is still open and its callback pending here. The second show must replace
    // that callback, so the tap below leaves first at 0 and brings second to 1.
    Overlays().ShowLevelWinOverlay([&] { ++second; });
    EXPECT_EQ(Overlays().CachedLevelWinOverlay(), overlay);
    Tap(overlay);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    // A third show waits for the player's tap however long it stays.
    Overlays().ShowLevelWinOverlay([&] { ++first; });
    Frames(600);
    EXPECT_EQ(first, 0);
    // The third show counts in first again. It goes from 0 to 1, not 2, so the callback replaced
    // earlier did not run late either.
    Tap(overlay);
    EXPECT_EQ(first, 1);
}

TEST_F(OverlayManagerTest, AHideOfAnotherClassLeavesTheCurrentOverlay)
{
    Overlays().ShowLevelWinOverlay(nullptr);
    Settle();
    // Shown while the level-win overlay is still up, so two overlays are open and the newer one is
    // the current one.
    Overlays().ShowEventLevelWinOverlay(nullptr);
    Game::Overlay* eventWin = Overlays().CurrentOpenedOverlay();
    // Hides the older overlay. The manager may clear its current overlay only when the one being
    // hidden is that overlay; otherwise this tap would make it forget the event overlay still on
    // screen.
    Tap(Overlays().CachedLevelWinOverlay());
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), eventWin);
    Tap(eventWin);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
}

TEST_F(OverlayManagerTest, RestorePurchaseWithEmptyDropsCallsBackAtOnceAndShowsNothing)
{
    int called = 0;
    // drops is an optional and starts without a value. This call covers the missing value, the
    // ones further down a value that holds nothing; both must count as empty.
    Game::RestorePurchaseParams prms;
    Overlays().ShowRestorePurchaseOverlay(prms, [&] { ++called; });
    EXPECT_EQ(called, 1);
    prms.drops = Game::Drops();
    Overlays().ShowRestorePurchaseOverlay(prms, [&] { ++called; });
    Overlays().ShowLootboxRewardOverlay(prms, [&] { ++called; });
    EXPECT_EQ(called, 3);
    // Null caches show more than a closed overlay would: none was even created for an empty
    // reward.
    EXPECT_EQ(Overlays().CachedDropOverlay(), nullptr);
    EXPECT_EQ(Overlays().CachedDecorRewardOverlay(), nullptr);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
}

TEST_F(OverlayManagerTest, RewardsWithSkinsGoToTheDecorRewardOverlayAndTheRestToTheDropOverlay)
{
    Game::RestorePurchaseParams prms;
    // emplace gives the optional its value before the skin is added. The skin alone is what steers
    // this reward to the decor overlay.
    prms.drops.emplace().AddNpcSkin(3, 7);
    prms.placeTag = "reward_letter";
    prms.transactionId = 4;
    int done = 0;
    Overlays().ShowRestorePurchaseOverlay(prms, [&] { ++done; });
    Game::DecorRewardOverlay* decor = Overlays().CachedDecorRewardOverlay();
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), decor);
    EXPECT_EQ(decor->placeTag, "reward_letter");
    EXPECT_EQ(decor->transactionId, 4);
    EXPECT_FALSE(decor->fromShowroom);
    // The callback waits for the tap, unlike with an empty reward, where it runs inside the show
    // call.
    Tap(decor);
    EXPECT_EQ(done, 1);

    Game::RestorePurchaseParams coins;
    // An amount of 150 with no skin beside it takes the other branch and is displayed as "x150".
    coins.drops.emplace().money.push_back(std::make_shared<Game::MoneyDropItem>(2, 150));
    coins.transactionId = 9;
    Overlays().ShowRestorePurchaseOverlay(coins, [&] { ++done; });
    Game::DropOverlay* drop = Overlays().CachedDropOverlay();
    ASSERT_NE(drop, nullptr);
    // Already credited: the overlay shows the giver's transaction and credits nothing.
    EXPECT_EQ(drop->TransactionId(), 9);
    EXPECT_EQ(drop->ShownCounts(), (std::vector<std::string>{"x150"}));
    Tap(drop);
    EXPECT_EQ(done, 2);
}

// A reward overlay records the goods it hands over under the place that gave
// them, once, as it shows; the passes' places and a reward without a place
// record nothing here.
TEST_F(OverlayManagerTest, TheRewardOverlaysRecordTheGoodsTheyShowUnderTheirPlace)
{
    // A copy of the event fields under test, since the event is only lent to the recorder by
    // reference. The member order must match the braces in the recorder and in the table below.
    struct Record {
        std::string place, type, status;
        int soft, hard;
        std::vector<std::int32_t> characterSkins;
        // Memberwise equality lets whole vectors be compared, so an extra, missing or reordered
        // record fails as well as a wrong field.
        bool operator==(const Record&) const = default;
    };
    // Declared before the recorder is installed because the recorder holds a reference to it.
    std::vector<Record> records;
    TestSupport::AnalyticsRecorder::Install([&records](Core::EventData& event) {
        // Events of other types are skipped, so they cannot disturb the comparison.
        if (const auto* drop = dynamic_cast<const Game::DropChangedMetaData*>(&event))
            records.push_back({drop->place, drop->type, drop->status, drop->soft_update, drop->hard_update,
                               drop->character_skin_update});
    });
    // Adds both currencies even when one amount is 0. Id 1 ends up in the soft field and id 2 in
    // the hard field: money(5, 0) is recorded as soft 5, hard 0, and money(0, 150) as soft 0, hard
    // 150.
    const auto money = [](int keys, int coins) {
        Game::Drops drops;
        drops.money.push_back(std::make_shared<Game::MoneyDropItem>(1, keys));
        drops.money.push_back(std::make_shared<Game::MoneyDropItem>(2, coins));
        return drops;
    };
    // The record carries the second number only: AddNpcSkin(3, 7) is expected as the character
    // skin list {7}, with both currencies 0.
    Game::Drops skin;
    skin.AddNpcSkin(3, 7);
    struct Case {
        Game::Drops drops;
        const char* place;
        const char* logType;
        const char* status;
        std::vector<Record> expected;
    };
    // With an empty log type the record's type follows from the place: "reward_letter" gives
    // "reward" and "bank_ads" gives "ads". A log type that is set wins, as "gift" does for
    // "traffic", and the status is passed through unchanged. The last two rows expect an empty
    // list, though their overlay still shows and calls back.
    const std::vector<Case> cases = {
        {money(0, 150), "reward_letter", "", "", {{"reward_letter", "reward", "", 0, 150, {}}}},
        {money(0, 20), "bank_ads", "", "", {{"bank_ads", "ads", "", 0, 20, {}}}},
        {money(5, 0), "traffic", "gift", "bought", {{"traffic", "gift", "bought", 5, 0, {}}}},
        {skin, "reward_letter", "", "", {{"reward_letter", "reward", "", 0, 0, {7}}}},
        {money(0, 10), "battlepass", "", "", {}},
        {money(0, 10), "", "", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.drops.npcSkins.size()));
        // The recorder stays installed for the whole loop, so each case has to start from an empty
        // list.
        records.clear();
        Game::RestorePurchaseParams prms;
        // The cases are const, so the parameters get a clone of the drops.
        prms.drops = c.drops.Clone();
        prms.placeTag = c.place;
        prms.logType = c.logType;
        prms.status = c.status;
        // Credited by the giver: the overlays only show it.
        prms.transactionId = 3;
        int done = 0;
        Overlays().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
        // Read through the base type because the table mixes both kinds: the skin row opens the
        // decor overlay, the money rows the drop overlay.
        Game::Overlay* shown = Overlays().CurrentOpenedOverlay();
        ASSERT_NE(shown, nullptr);
        // Checked before the tap to pin the moment of recording to the show, and again after it so
        // that closing adds no second record.
        EXPECT_EQ(records, c.expected);
        Tap(shown);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(records, c.expected) << "recorded once";
    }
}

// A reward's title says whose it is, and its hint how to go on, in each shipped language.
TEST_F(OverlayManagerTest, TheRewardsTitleSaysWhoseRewardItIsInThePlayersLanguage)
{
    Game::LibraryList::Instance();
    struct Case {
        const char* locale;
        std::array<const char*, 3> titles; // a gift, a tournament's reward, the case's grand prize
        const char* tap;
    };
    for (const Case& c :
         {Case{"de", {"Deine Belohnung", "Turnierbelohnung", "Hauptpreis"}, "Tippen zum Weitermachen"},
          Case{"en", {"Your reward", "Tournament reward", "Grand prize"}, "Tap to continue"}}) {
        SCOPED_TRACE(c.locale);
        // Not read, but held until the iteration ends, so it outlives every text check made for
        // this locale.
        auto texts = TestSupport::LoadShippedLocale(c.locale);
        Game::RestorePurchaseParams gift;
        gift.drops.emplace().money.push_back(std::make_shared<Game::MoneyDropItem>(2, 150));
        gift.transactionId = 9;
        // Five ways to give the same goods, which all end in the one cached drop overlay. Gift and
        // advert share title 0, both tournaments title 1, and the case has title 2. The lambdas
        // capture gift by reference and therefore must not outlive the iteration.
        const std::vector<std::pair<std::function<void()>, const char*>> shows = {
            {[&] { Overlays().ShowRestorePurchaseOverlay(gift, nullptr); }, c.titles[0]},
            {[&] { Overlays().ShowAdsRewardOverlay(gift.drops->Clone(), "ads", 9, nullptr); }, c.titles[0]},
            {[&] { Overlays().ShowHoneyRacingRewardOverlay(gift.drops->Clone(), "race", 9, nullptr); }, c.titles[1]},
            {[&] { Overlays().ShowHiverRewardOverlay(gift.drops->Clone(), "hive", 9, nullptr); }, c.titles[1]},
            {[&] { Overlays().ShowMysteryCaseFinalRewardOverlay(gift, nullptr); }, c.titles[2]},
        };
        for (const auto& [show, title] : shows) {
            show();
            Game::DropOverlay* drop = Overlays().CachedDropOverlay();
            ASSERT_NE(drop, nullptr);
            // The overlay is reused between entries, so a title left over from the previous show
            // would fail here wherever the expected one changes, as between the advert and the
            // first race.
            EXPECT_EQ(drop->TitleText(), title);
            EXPECT_EQ(drop->TapText(), c.tap);
            // Closes the overlay so that the next entry starts with a fresh show.
            Tap(drop);
        }
    }
    // The library list is shared by the whole process; clearing it keeps this test's data out of
    // later ones.
    Game::LibraryList::Instance().ClearData();
}

// The level's boost overlays, a boost won and a boost still locked, in each shipped language.
TEST_F(OverlayManagerTest, TheBoostOverlaysSpeakThePlayersLanguage)
{
    Game::LibraryList::Instance();
    // Each row is one array of three strings, unpacked as locale, title of the won boost and title
    // of the locked boost.
    for (const auto& [locale, won, locked] : {std::array<const char*, 3>{"de", "Neuer Booster", "Booster gesperrt"},
                                              std::array<const char*, 3>{"en", "New boost", "Boost locked"}}) {
        SCOPED_TRACE(locale);
        auto texts = TestSupport::LoadShippedLocale(locale);
        // Both boost shows return their overlay, so no cached getter is needed. An empty argument
        // is enough, since only the title is checked.
        Game::BoostDropOverlay* drop = Overlays().ShowBoostDropOverlay({});
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->TitleText(), won);
        Tap(drop);
        Game::BoostLockOverlay* lock = Overlays().ShowBoostLockOverlay();
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->TitleText(), locked);
        Tap(lock);
    }
    Game::LibraryList::Instance().ClearData();
}

// The level's end overlays that stand in for their own: titled in the
// language, and hinting at a tap only where a tap goes on.
TEST_F(OverlayManagerTest, TheLevelsEndStandInsAreTitledInThePlayersLanguage)
{
    Game::LibraryList::Instance();
    // The lambdas take the manager as a parameter, so the table captures nothing and can be
    // written once for both locales.
    const struct {
        const char* what;
        std::function<void(Game::OverlayManager&)> show;
        const char* de;
        const char* en;
        bool tapHint;
    } cases[] = {
        {"stained glass", [](auto& o) { o.ShowStainedGlassCompleteOverlay(true, {}); }, "Fenster vollendet",
         "Window complete", true},
        {"three boxes", [](auto& o) { o.ShowThreePreciousBoxesOverlay({}); }, "Drei Kisten", "Three boxes", true},
        // Closed by its own buttons.
        {"level-done advert", [](auto& o) { o.ShowLevelDoneAdOverlay({}); }, "Schau und gewinne mehr",
         "Watch and win more", false},
    };
    for (const char* locale : {"de", "en"}) {
        auto texts = TestSupport::LoadShippedLocale(locale);
        for (const auto& c : cases) {
            c.show(Overlays());
            Settle();
            auto* shown = dynamic_cast<Game::PlaceholderOverlay*>(Overlays().CurrentOpenedOverlay());
            ASSERT_NE(shown, nullptr) << c.what;
            // The locale is wrapped in a string because comparing two char pointers with == would
            // compare addresses, not text.
            EXPECT_EQ(shown->TitleText(), std::string(locale) == "de" ? c.de : c.en) << locale << ": " << c.what;
            // Only the presence of the hint is compared: a tap text must exist exactly where
            // tapHint is true.
            EXPECT_EQ(!shown->TapText().empty(), c.tapHint) << locale << ": " << c.what;
            Tap(shown);
        }
    }
    Game::LibraryList::Instance().ClearData();
}

TEST_F(OverlayManagerTest, TheLoadingOverlaysDoneRunsOnceAndANeverMadeOneAnswersAtOnce)
{
    int never = 0;
    // No loader has been created yet, so there is no fade to wait for and the callback must run
    // inside this call; the check follows without a Settle.
    Overlays().HideSmthLoadingOverlay([&] { ++never; });
    EXPECT_EQ(never, 1);
    int done = 0;
    auto* loader = dynamic_cast<Game::PlaceholderOverlay*>(Overlays().ShowSmthLoadingOverlay());
    ASSERT_NE(loader, nullptr);
    Settle();
    EXPECT_EQ(loader->TapText(), "") << "a loader asks for no tap";
    Tap(loader);
    EXPECT_TRUE(loader->IsShowing()) << "a tap does not take it down while the store works";
    // With a loader on screen the callback belongs to the hide, so time has to pass before it is
    // counted.
    Overlays().HideSmthLoadingOverlay([&] { ++done; });
    Settle();
    EXPECT_EQ(done, 1);
    Overlays().ShowSmthLoadingOverlay();
    Settle();
    // A hide without a callback must neither fail nor run the one from the earlier hide, so done
    // stays at 1.
    Overlays().HideSmthLoadingOverlay(nullptr);
    Settle();
    EXPECT_EQ(done, 1);
}

TEST_F(OverlayManagerTest, AddTicketsAndPointsWithNoPackageCallBack)
{
    int done = 0;
    // With no package to offer, each call returns null and has already run its callback. The
    // shared counter reaches 2 without a frame passing.
    EXPECT_EQ(Overlays().ShowBattlePassAddTicketsOverlay([&] { ++done; }), nullptr);
    EXPECT_EQ(Overlays().ShowTournamentAddPointsOverlay([&] { ++done; }), nullptr);
    EXPECT_EQ(done, 2);
}

TEST_F(OverlayManagerTest, DisposeDisposesEveryCachedOverlay)
{
    Overlays().ShowJackpotOverlay(nullptr);
    Overlays().ShowLevelDoneAdOverlay(nullptr);
    Overlays().ShowSmthLoadingOverlay();
    // The pointers are taken before Dispose because the getter returns null afterwards. They are
    // read before any frame runs, while the objects still exist.
    Game::Overlay* jackpot = Overlays().JackpotOverlay();
    Game::Overlay* loading = Overlays().CachedBankLoadingOverlay();
    Overlays().Dispose();
    EXPECT_TRUE(jackpot->IsDisposed());
    EXPECT_TRUE(loading->IsDisposed());
    EXPECT_EQ(Overlays().JackpotOverlay(), nullptr);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    Frames(2);
    // Counting the children also covers the level-done overlay, for which the test holds no
    // pointer. The two frames give the destroyed objects time to leave the layer.
    EXPECT_EQ(upper->ChildCount(), 0);
}

// A level being played: a location switch then calls back at once.
class PlayingLevelScene final : public Game::BaseScene {
public:
    PlayingLevelScene() : BaseScene("Match3") {}

protected:
    // An empty process, since the scene has nothing to load.
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override { return Core::ProcessFactory::CreateEmpty(); }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

TEST_F(OverlayManagerTest, TheChapterRewardShowsByWhatTheChapterHoldsOnceTheSwitchIsDone)
{
    PlayingLevelScene level;
    // The controller is given the address of a local, so the scene must be deactivated before the
    // test returns.
    Game::SceneController::ActivateScene(&level);
    Game::QuestChapterLibItem empty;
    empty.location = 2;
    int done = 0;
    // The chapter has a location but no drop: the callback runs at once and no overlay opens.
    Overlays().ShowChapterCompleteOverlay(empty, [&done] { ++done; }, -1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);

    Game::QuestChapterLibItem decor;
    decor.location = 2;
    Game::Drops skins;
    skins.AddDecorSkin(9);
    // A chapter stores its reward as a list of drop data, so the test builds a Drops value and
    // converts it. The manager must get the skin back out of that list to choose the decor
    // overlay.
    decor.drop = skins.ConvertToDropDataList();
    Overlays().ShowChapterCompleteOverlay(decor, [&done] { ++done; }, 12);
    Game::DecorRewardOverlay* reward = Overlays().CachedDecorRewardOverlay();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->placeTag, "chapter_complete");
    EXPECT_EQ(reward->logType, "reward");
    EXPECT_EQ(reward->transactionId, 12);
    Tap(reward);
    EXPECT_EQ(done, 2);

    // Currencies go to the drop overlay, under the chapter's title.
    Game::QuestChapterLibItem coins;
    coins.location = 2;
    // Only the amount of 15 is displayed; the three zero amounts add no entry of their own, hence
    // the single "x15".
    coins.drop = Game::Drops::CreateMoneyDrop(0, 15, 0, 0).ConvertToDropDataList();
    Overlays().ShowChapterCompleteOverlay(coins, [&done] { ++done; }, 13);
    Game::DropOverlay* drop = Overlays().CachedDropOverlay();
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->TitleText(), Game::DropOverlay::CHAPTER_TITLE);
    EXPECT_EQ(drop->PlaceTag(), "chapter_complete");
    EXPECT_EQ(drop->ShownCounts(), (std::vector<std::string>{"x15"}));
    Tap(drop);
    EXPECT_EQ(done, 3);
    Game::SceneController::DeactivateScene(&level);
}

// The lamp's skin 20 stands in room 1, on location 2.
constexpr const char* LAMP_ON_LOCATION_2 = R"({
    "bundle":[{"id":40,"title":"lamp_states"},{"id":41,"title":"hall"}],
    "location":[{"id":2,"gameName":"location_hall","bundle":41}],
    "room":[{"id":1,"roomName":"Hall_1","location":2}],
    "decor":[{"id":1,"scenePath":"Location/Hall/Lamp","roomId":1}],
    "decorSkins":[{"id":20,"decorId":1,"systemId":"Var_1","bundleId":40}]})";

TEST_F(OverlayManagerTest, ADecorRewardWaitsForItsLocationAndAWaitOutlivingTheInterfaceShowsNothing)
{
    Game::LibraryList::Instance();
    // The location is found by following ids: skin 20 belongs to decor 1, decor 1 stands in room
    // 1, and room 1 is on location 2. That is the 2 expected in the start request below.
    const auto document = Game::LibrariesData::FromJson(LAMP_ON_LOCATION_2);
    // Every library is given the same document to load from.
    for (const auto& library : Game::LibraryList::Instance().Items())
        library->Load(*document);
    Game::SceneController::ResetForTests();
    // Collects each requested location start with its onDone, so the test decides when, or how
    // late, the player arrives.
    TestSupport::TestApp root;
    Game::RestorePurchaseParams prms;
    prms.drops.emplace().AddDecorSkin(20);
    int done = 0;

    Overlays().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
    ASSERT_EQ(root.locationStarts.size(), 1u);
    EXPECT_EQ(root.locationStarts[0].locationId, 2);
    // Nothing may be shown yet: the reward's overlay is created only when the location reports
    // that it is ready.
    EXPECT_EQ(Overlays().CachedDecorRewardOverlay(), nullptr);
    root.locationStarts[0].onDone();
    Game::DecorRewardOverlay* reward = Overlays().CachedDecorRewardOverlay();
    ASSERT_NE(reward, nullptr);
    Tap(reward);
    EXPECT_EQ(done, 1);

    // The game restarts while the player is on the way to the skin's location.
    Overlays().ShowRestorePurchaseOverlay(prms, [&done] { ++done; });
    ASSERT_EQ(root.locationStarts.size(), 2u);
    // The old interface is disposed and released before a new one is built on the same canvas and
    // layers, while the second location start is still unanswered.
    ui->Dispose();
    ui.reset();
    ui = std::make_unique<Game::GameUIController>(nullptr, canvas, lower, upper);
    ui->Init(std::make_unique<Game::PanelManager>(), std::make_unique<Game::OverlayManager>());
    ui->Activate();
    // The answer now reaches a wait begun by the old interface. It must not open an overlay in the
    // new one, nor run the caller's callback, so done stays at 1.
    root.locationStarts[1].onDone();
    EXPECT_EQ(Overlays().CurrentOpenedOverlay(), nullptr);
    EXPECT_EQ(done, 1);
    Game::LibraryList::Instance().ClearData();
}

// Needs no UI world, so it is a plain test without the fixture.
TEST(RestorePurchaseParamsTest, DefaultsAreNotCreditedAndUnlabelled)
{
    const Game::RestorePurchaseParams prms;
    // No value at all, which is different from a Drops value that is empty.
    EXPECT_FALSE(prms.drops.has_value());
    EXPECT_EQ(prms.transactionId, -1);
    EXPECT_EQ(prms.placeTag, "");
    EXPECT_EQ(prms.logType, "");
    EXPECT_EQ(prms.status, "");
}

} // namespace

} // namespace OverlayManagerTests
