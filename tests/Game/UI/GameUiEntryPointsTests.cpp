/*
 * Checks which window the UI controller's entry points ask for when the player heads for the
 * showroom, is offered lives for an advert or is shown a special offer. The fixture joins real
 * player controllers to small doubles whose plain fields switch a condition on or off. A test sets
 * those fields or the save record, calls the entry point on ui, and reads the inherited requests
 * list for the window name. A window stays unanswered until the test calls its stored answer,
 * which is when its callback may run.
 */
#include "CommonCore/Purchasing/IPurchaseStore.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/App.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/GameAdsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/StandInOffers.h"
#include "Game/Player/Controllers/SpecialOffersController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/LocationScene.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Support/TestAdverts.h"
#include "Support/TutorialSteps.h"
#include "GameUiWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameUiEntryPointsTests {

namespace {

using namespace Norvellan;
using Game::BankType;
using Game::GameWindowManager;

class EntryPointsOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

class EntryPointsStore final : public Core::IPurchaseStore {
public:
    void ConfirmPendingPurchase(const std::string&) override {}
    bool IsInitialized() const override { return initialized; }
    bool initialized = true;
};


class EntryPointsOffer final : public Game::StandInSpecialOfferController {
public:
    bool IsReadyToShow(int n) const override
    {
        askedWith = n;
        return ready;
    }
    bool IsShowedEver() const override { return showedEver; }
    bool ready = true;
    bool showedEver = true;
    // Mutable because IsReadyToShow is const. It starts at 0, so a later -1 can only have come
    // from a call.
    mutable int askedWith = 0;
};

class EntryPointsShowroom final : public Game::ShowroomEventController {
public:
    // The event is fixed as active, so only readiness and lives vary between the outcomes.
    bool IsActive() const override { return true; }
    bool IsReadyToShow() const override { return ready; }
    // The pointer leads into this object, so it is good only while the events controller keeps the
    // showroom.
    const Game::LevelLibItem* GetLevel() const override { return &level; }
    bool HasLives() const override { return lives; }
    bool ready = true;
    bool lives = true;
    Game::LevelLibItem level;
};

// The root as these entry points use it: its purchasing service and the
// showroom starts asked of it.
class EntryPointsRoot final : public Game::App {
public:
    void StartLocation(int, Game::QuestLibItem*, std::function<void()>) override {}
    void StartShowroomEvent() override { ++showroomEventStarts; }
    Core::PurchasingService* PurchasingService() const override { return internalData.purchasingService; }
    // Throwing makes a test fail if an entry point ever reaches for the state machine.
    Game::AppStateMachine& StateMachine() override { throw std::logic_error("no state machine here"); }
    Engine::GameObject* CreateWelcomeScreen() override { return nullptr; }

    InternalData internalData;
    int showroomEventStarts = 0;
};

class EntryPointsScene final : public Game::BaseScene {
public:
    explicit EntryPointsScene(std::string name) : BaseScene(std::move(name)) {}

protected:
    std::unique_ptr<Core::Process> PerformCreateInitProcess() override { return nullptr; }
    void PerformActivate() override {}
    void PerformDeactivate() override {}
    void PerformDispose() override {}
};

// The UI's entry points over a player whose controllers read the test's save
// record, a root with a purchasing service, the showroom event and a network
// the test switches; the windows are answered by the test.
class GameUiEntryPointsTest : public TestSupport::GameUiWorld {
protected:
    void SetUp() override
    {
        GameUiWorld::SetUp();
        Game::SceneController::ResetForTests();
        root = std::make_unique<EntryPointsRoot>();
        auto store = std::make_unique<EntryPointsStore>();
        storeState = store.get();
        purchasing = std::make_unique<Core::PurchasingService>(std::move(store));
        root->internalData.purchasingService = purchasing.get();
        player = std::make_unique<Game::Player>();
        player->Levels = std::make_unique<Game::LevelController>();
        // This controller and the next two are given the address of the fixture's own record, so a
        // test changes their conditions by writing to data, with no reload.
        player->Levels->ReloadData(&data);
        player->Lives = std::make_unique<Game::LiveController>();
        player->Lives->ReloadData(&data);
        player->Ads = std::make_unique<Game::GameAdsController>();
        player->Ads->ReloadData(&data);
        player->SpecialOffers = std::make_unique<Game::SpecialOffersController>();
        player->EventsController = std::make_unique<Game::EventsController>();
        auto showroomEvent = std::make_unique<EntryPointsShowroom>();
        showroom = showroomEvent.get();
        showroom->level.order = 7;
        player->EventsController->SetShowroomEvent(std::move(showroomEvent));
        // The libraries read from the document while it lives.
        document = Game::LibrariesData::FromJson(
            R"({"control":{"client":{"livesForAdsOnFail":{"trigger":2,"limit":3}}}})");
        for (const auto& library : Game::LibraryList::Instance().Items())
            library->Load(*document);
        // Only the showroom's lives place has adverts, so a window that opens asked for it.
        adverts.Offer({{Game::EAdsPlace::LivesShowroom}});
        TestSupport::TestAdverts::ServerTime(1'700'000'000);
        TestSupport::TestAdverts::Connect(*player->Ads);
    }
    void TearDown() override
    {
        player.reset();
        root.reset();
        // The libraries are emptied while document is still held; the fixture lets go of it only
        // when its members are destroyed.
        Game::LibraryList::Instance().ClearData();
        // The scene controller is static and has been handed scenes that die with the fixture or
        // the test body, so nothing of them may stay in it.
        Game::SceneController::ResetForTests();
        GameUiWorld::TearDown();
    }

public:
    // The showroom's lives window's conditions all hold: a lost level just
    // left, two lives (the trigger), an advert ready, the window offered once before.
    void AfterALostLevel()
    {
        data.levels.failStreak = 1;
        data.lives.count = 2;
        // One showing is under the limit of 3 that SetUp puts into the libraries; the limit case
        // raises this to 3.
        data.adsData.failLivesShowCount = 1;
        player->Ads->ResetQuillmereWindowsFlags();
        TestSupport::TestAdverts::Network().SetLoaded(true);
        // Going in and out of the scene makes Match3 the scene just left, which is how the entry
        // point knows the player comes from a level.
        Game::SceneController::ActivateScene(&level);
        Game::SceneController::DeactivateScene(&level);
    }
    // Runs the showroom lives step; whether onDone ran before any window answered.
    bool LivesStepDoneAtOnce()
    {
        // False means a window opened and onDone waits for its answer. The callback refers to this
        // local, so the answer stored for that window must not be run after the return.
        bool done = false;
        ui->TryShowShowroomLivesForAdsWindow([&] { done = true; });
        return done;
    }

    EntryPointsOnline online;
    std::shared_ptr<Game::LibrariesData> document;
    std::unique_ptr<EntryPointsRoot> root;
    std::unique_ptr<Core::PurchasingService> purchasing;
    EntryPointsStore* storeState = nullptr;
    // Must outlive the player, whose controllers keep working on this record.
    Game::PlayerData data;
    std::unique_ptr<Game::Player> player;
    TestSupport::TestAdverts adverts;
    EntryPointsShowroom* showroom = nullptr;
    // The two scenes are set apart only by their names, and that is enough to tell a finished
    // level from another scene.
    EntryPointsScene level{"Match3"};
    EntryPointsScene showroomScene{"ShowroomEvent"};
};

TEST_F(GameUiEntryPointsTest, TheShowroomLivesWindowOpensOnlyAtTheTriggerCountOfLives)
{
    AfterALostLevel();
    // One life and three lie on either side of the trigger of 2, so neither an at-most nor an
    // at-least comparison would pass.
    for (const int lives : {1, 3}) {
        data.lives.count = lives;
        EXPECT_TRUE(LivesStepDoneAtOnce()) << lives;
    }
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(data.adsData.showroomFailLivesShowCount, 0);

    data.lives.count = 2;
    EXPECT_FALSE(LivesStepDoneAtOnce());
    ASSERT_EQ(requests, (std::vector<std::string>{GameWindowManager::SHOWROOM_LIVES_BUY_FOR_ADS_WINDOW}));
    EXPECT_TRUE(windows->Opened().back().useQueue);
    EXPECT_EQ(data.adsData.showroomFailLivesShowCount, 1);
    // The window hands its completion to onDone.
    bool done = false;
    // The window is opened a second time straight through the manager, with a flag that is still
    // in scope when its answer runs. The new request is the last one stored, so answers.back()
    // belongs to it.
    windows->OpenShowroomLivesBuyForAdsWindow([&] { done = true; }, true);
    answers.back()(GameWindowManager::CHOICE_OK);
    EXPECT_TRUE(done);
}

TEST_F(GameUiEntryPointsTest, TheShowroomLivesWindowWantsEveryCondition)
{
    // A row breaks one condition and leaves the rest as AfterALostLevel set them, so a refusal can
    // be put down to that row alone.
    struct Case {
        const char* name;
        std::function<void(GameUiEntryPointsTest&)> spoil;
    };
    const std::vector<Case> cases = {
        {"level won", [](GameUiEntryPointsTest& t) { t.data.levels.failStreak = 0; }},
        {"no advert", [](GameUiEntryPointsTest&) { TestSupport::TestAdverts::Network().SetLoaded(false); }},
        {"offered up to the limit", [](GameUiEntryPointsTest& t) { t.data.adsData.failLivesShowCount = 3; }},
        {"not after a level",
         [](GameUiEntryPointsTest& t) {
             Game::SceneController::ActivateScene(&t.showroomScene);
             Game::SceneController::DeactivateScene(&t.showroomScene);
         }},
    };
    for (const Case& c : cases) {
        // Restores what the row before spoiled: after the limit row, for instance, the count goes
        // from 3 back to 1 and the step is refused for the new reason only.
        AfterALostLevel();
        c.spoil(*this);
        EXPECT_TRUE(LivesStepDoneAtOnce()) << c.name;
    }
    AfterALostLevel();
    // The tutorial sits outside the table because its world has to stay alive while the step is
    // tried.
    TestSupport::TutorialWorld tutorial{{TestSupport::TutorialItem(1, Game::StepType::NotMatch3, Game::TriggerType::LevelWin)}};
    tutorial.controller.Activate();
    tutorial.controller.ShowStep(tutorial.controller.FindStep(1), false);
    EXPECT_TRUE(LivesStepDoneAtOnce()) << "tutorial playing";
    EXPECT_TRUE(requests.empty());
}

TEST_F(GameUiEntryPointsTest, ASpecialOfferOpensItsBankTypesWindowOrTheInternetAlert)
{
    struct Case {
        BankType type;
        const char* window;
    };
    const std::vector<Case> cases = {
        {BankType::Conversion, "SpecialOfferWindow"},
        {BankType::DoggyBank, "DoggyBankIntervalWindow"},
        {BankType::WithImageEvent, "WithImageSpecialOfferWindow"},
        {BankType::Cascade, "CascadeOfferWindow"},
        {BankType::RegularBpCompanion, "BattlePassCompanionSpecialOfferWindow"},
        {BankType::TicketMultiplier, "TicketMultiplierSpecialOfferWindow"},
    };
    for (const Case& c : cases) {
        auto offer = std::make_unique<EntryPointsOffer>();
        EntryPointsOffer* shown = offer.get();
        player->SpecialOffers->SetOffer(c.type, std::move(offer));
        ui->TryShowSpecialOfferWindow(c.type);
        ASSERT_FALSE(requests.empty());
        EXPECT_EQ(requests.back(), c.window) << static_cast<int>(c.type);
        EXPECT_TRUE(windows->Opened().back().useQueue);
        EXPECT_EQ(shown->askedWith, -1);
        // Tagged before the showing is recorded: not yet shown in this session.
        EXPECT_EQ(shown->PlaceForLogging, "start");
        EXPECT_TRUE(shown->SpecialWindowWasShownInCurrentSession());
    }
    EXPECT_EQ(windows->Opened().back().window, "TicketMultiplierSpecialOfferWindow");
    // Windows are kept in the order of the table, so index 4 is the RegularBpCompanion row, whose
    // request carries its bank type as text.
    EXPECT_EQ(windows->Opened()[4].texts.at("bankType"), "24");

    // A ready offer outside the table opens nothing and is left as it was.
    requests.clear();
    auto turns = std::make_unique<EntryPointsOffer>();
    EntryPointsOffer* withTurns = turns.get();
    player->SpecialOffers->SetOffer(BankType::WithTurns, std::move(turns));
    ui->TryShowSpecialOfferWindow(BankType::WithTurns);
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(withTurns->SpecialWindowWasShownInCurrentSession());
    EXPECT_EQ(withTurns->PlaceForLogging, "");
}

TEST_F(GameUiEntryPointsTest, AnOfferThatCannotSellNowOpensTheInternetAlert)
{
    auto offer = std::make_unique<EntryPointsOffer>();
    EntryPointsOffer* simple = offer.get();
    player->SpecialOffers->SetOffer(BankType::SimpleOffer, std::move(offer));
    // Each call below meets a single obstacle, with the previous one lifted first, so no alert can
    // be due to a leftover.
    simple->ready = false;
    ui->TryShowSpecialOfferWindow(BankType::SimpleOffer);
    // No offer of the type.
    ui->TryShowSpecialOfferWindow(BankType::Animated);
    simple->ready = true;
    storeState->initialized = false;
    ui->TryShowSpecialOfferWindow(BankType::SimpleOffer);
    storeState->initialized = true;
    // Only the root's pointer is cleared; purchasing still owns the service, which lets the test
    // put it back below.
    root->internalData.purchasingService = nullptr;
    ui->TryShowSpecialOfferWindow(BankType::SimpleOffer);
    // Four calls, four alerts: offer not ready, no such offer, store not initialised, no
    // purchasing service.
    EXPECT_EQ(requests, std::vector<std::string>(4, GameWindowManager::INTERNET_ALERT_WINDOW));
    EXPECT_FALSE(simple->SpecialWindowWasShownInCurrentSession());

    root->internalData.purchasingService = purchasing.get();
    // An offer never shown before is tagged "first", where one already shown is tagged "start".
    simple->showedEver = false;
    ui->TryShowSpecialOfferWindow(BankType::SimpleOffer);
    EXPECT_EQ(requests.back(), "SimpleSpecialOfferWindow");
    EXPECT_EQ(simple->PlaceForLogging, "first");
}

TEST_F(GameUiEntryPointsTest, TheWayIntoTheShowroomTakesTheFirstRuleThatHolds)
{
    Game::LocationScene location(1);
    Game::SceneController::ActivateScene(&location);
    int callbacks = 0;
    const auto callback = [&] { ++callbacks; };

    // Ready on a location: the event starts; the callback is not the event's.
    ui->TryGoToShowroom(callback, false);
    EXPECT_EQ(root->showroomEventStarts, 1);
    EXPECT_TRUE(requests.empty());

    // Content not ready: the download window, which never calls back.
    showroom->ready = false;
    ui->TryGoToShowroom(callback, true);
    ASSERT_EQ(requests, (std::vector<std::string>{GameWindowManager::BUNDLES_DOWNLOAD_WINDOW}));
    EXPECT_TRUE(windows->Opened().back().useQueue);
    answers.back()(GameWindowManager::CHOICE_OK);

    // Offline outranks the readiness; the alert gets the callback.
    online.online = false;
    // Readiness is still false here, so the alert shows that the connection is asked about before
    // the content.
    ui->TryGoToShowroom(callback, false);
    EXPECT_EQ(requests.back(), GameWindowManager::INTERNET_ALERT_WINDOW);
    EXPECT_FALSE(windows->Opened().back().useQueue);
    answers.back()(GameWindowManager::CHOICE_OK);
    // Still one after three calls: neither the event start nor the answered download window ran
    // the callback.
    EXPECT_EQ(callbacks, 1);

    // No showroom life outranks everything.
    showroom->lives = false;
    // Offline and not ready as well, so this window wins over both of the other refusals.
    ui->TryGoToShowroom(callback, true);
    EXPECT_EQ(requests.back(), GameWindowManager::SHOWROOM_LIVES_BUY_WINDOW);
    answers.back()(GameWindowManager::CHOICE_OK);
    EXPECT_EQ(callbacks, 2);

    // Ready away from a location: the start window of the event's level.
    showroom->lives = true;
    showroom->ready = true;
    online.online = true;
    Game::SceneController::DeactivateScene(&location);
    ui->TryGoToShowroom(callback, true);
    EXPECT_EQ(requests.back(), GameWindowManager::START_LEVEL_WINDOW);
    // The order given to the showroom's level in SetUp.
    EXPECT_EQ(windows->Opened().back().texts.at("level"), "7");
    EXPECT_FALSE(windows->Opened().back().useQueue);
    answers.back()(GameWindowManager::CHOICE_OK);
    // The answer above adds nothing: an OK in the start window does not run the callback.
    EXPECT_EQ(callbacks, 2);
    // Away from a location the event itself is not started, so the one start is that of the first
    // call.
    EXPECT_EQ(root->showroomEventStarts, 1);
}

} // namespace

} // namespace GameUiEntryPointsTests
