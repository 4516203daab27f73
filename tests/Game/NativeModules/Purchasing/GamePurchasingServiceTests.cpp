/*
 * Drives the game's purchasing service over a scripted store and checks what a purchase leaves
 * behind: the pending payment in the save, the loading overlay, the handlers on the hub events and
 * a forced sync. A test starts a purchase, lets the store answer with a chosen outcome and then
 * reads the player data, the overlay and the collected results. The fixture builds player,
 * interface, sync and service in that order and takes them down in reverse. Receipt parsing and
 * the place tag of a special offer are tested at the end without that world.
 */
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/NativeModules/Purchasing/GamePurchasingService.h"
#include "Game/NativeModules/Purchasing/GooglePurchaseData.h"
#include "Game/Player/Controllers/SpecialOffers/Controllers/StandInOffers.h"
#include "Game/Player/Controllers/SpecialOffers/SpecialOfferExtensions.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/PingController.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Scene/GameObject.h"
#include "Support/ScriptedPurchaseStore.h"
#include "Support/ShippedUiWorld.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace GamePurchasingServiceTests {

namespace {

using namespace Norvellan;
using Core::EFailureReason;
using Core::EPaymentState;
using Core::Events;
using Outcome = TestSupport::ScriptedPurchaseStore::Outcome;

// Always answers that there is a connection, so the results do not depend on the network of the
// machine running the tests.
class PurchasingOnline final : public Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// A started player with the game's interface from the shipped package, the
// cloud sync (no request controller, so a forced update fails to send while
// an unforced one of the inactive manager succeeds without sending) and the
// game's purchasing service over a scripted store.
class GamePurchasingServiceTest : public TestSupport::ShippedUiWorld {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns from that function alone, so the failure is
        // checked for here before anything is built on a world that did not start.
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        // The ping state is static and survives a test, so it is reset here and again in TearDown;
        // otherwise one test's server time could end up in another's payment.
        Game::Server::PingController::ResetForTests();
        Start();
        app->StepFrames(Game::Player::SAVE_SKIP_FRAMES, 0.02f);
        gameUi = CreateGameUi();
        gameUi->Activate();
        sync = std::make_unique<Game::SyncManager>();
        auto scripted = std::make_unique<TestSupport::ScriptedPurchaseStore>();
        // The raw pointer is taken before ownership moves into the service. It stays valid until
        // the service is reset, so tests can use it but must not delete it.
        store = scripted.get();
        service = std::make_unique<Game::GamePurchasingService>(std::move(scripted));
        bank.id = 12;
        bank.identificator = "com.quillmere.coins_12";
        product = Game::GameBillingProduct::Builder().WithBankLibItem(bank).SetType(0).product;
        service->Initialize({product});
        completions = service->OnCompleted_PurchaseProcess.Subscribe(
            [this](const Core::PurchasingResult& result) { results.push_back(result); });
    }
    void TearDown() override
    {
        // The subscription goes first, because its event belongs to the service destroyed on the
        // next line.
        completions.Reset();
        service.reset();
        sync.reset();
        // There is no interface when SetUp stopped early, and TearDown runs even then.
        if (gameUi)
            gameUi->Dispose();
        gameUi.reset();
        Game::Server::PingController::ResetForTests();
        ShippedUiWorld::TearDown();
    }

    Game::BankLoadingOverlay* Overlay() const { return gameUi->OverlayManager().CachedBankLoadingOverlay(); }
    // The overlay does not exist until a purchase shows it for the first time, hence the null
    // check.
    bool OverlayShowing() const { return Overlay() && Overlay()->IsShowing(); }
    // Parses what has reached the storage. The player's data in memory would look right even if
    // nothing had been written.
    Game::PlayerData Stored() { return Game::PlayerData::FromJson(*StoredSave()); }
    // How many handlers each end-of-purchase hub event has.
    static std::vector<std::size_t> HubCounts()
    {
        // These events are shared by the whole process and may already have handlers from the
        // world, so tests compare with counts taken beforehand and not with fixed numbers.
        return {Events::OnSuccess_Purchase.Count(), Events::OnError_Purchase.Count(), Events::OnCancel_Purchase.Count(),
                Events::OnRestored_Purchases.Count(), Events::OnPending_Purchase.Count()};
    }
    // Marks the settings changed and lets the inactive sync succeed unforced.
    void SyncedUnforced()
    {
        player->Settings()->SetIsDirty(true);
        // Here false means unforced. This sets the success flag that a later forced update, which
        // cannot send, has to turn back to false.
        sync->UpdateData(std::function<void()>{}, false);
        ASSERT_TRUE(sync->IsLastUpdatingSuccess());
    }

    // Created together with the fixture, so it is in place before SetUp starts the player.
    PurchasingOnline online;
    std::unique_ptr<Game::GameUIController> gameUi;
    std::unique_ptr<Game::SyncManager> sync;
    TestSupport::ScriptedPurchaseStore* store = nullptr;
    std::unique_ptr<Game::GamePurchasingService> service;
    Engine::EventSubscription completions;
    std::vector<Core::PurchasingResult> results;
    Game::BankLibItem bank;
    Core::BillingProduct product;
};

TEST_F(GamePurchasingServiceTest, APurchaseWritesItsPendingPaymentAtOnceAndTwoFollowTheStoreOnce)
{
    const std::vector<std::size_t> before = HubCounts();
    // Gives the service a known server time, which must reappear as the payment's timestamp below;
    // the session number set next is checked the same way.
    Game::Server::PingController::OnPing_Done(1'700'000'123'456);
    player->GetData()->sessionId = 7;

    service->InitiatePurchase(product);
    Game::BankLibItem other;
    other.id = 14;
    other.identificator = "com.quillmere.coins_14";
    // Started while the first purchase is still open. Both reach the store, but the save holds a
    // single pending payment, and the later one, bank id 14, takes its place.
    service->InitiatePurchase(Game::GameBillingProduct::Builder().WithBankLibItem(other).SetType(0).product);

    std::vector<std::size_t> once = before;
    for (std::size_t& count : once)
        ++count;
    EXPECT_EQ(HubCounts(), once) << "one more handler on each, not two";
    EXPECT_TRUE(service->IsFollowingPurchase());
    EXPECT_EQ(store->purchases, (std::vector<std::string>{"com.quillmere.coins_12", "com.quillmere.coins_14"}));
    // Written by the call itself, not at the next save check.
    const Game::PlayerData stored = Stored();
    ASSERT_TRUE(stored.billing.pendingPayment.has_value());
    const Core::PendingPayment& payment = *stored.billing.pendingPayment;
    EXPECT_EQ(payment.bankId, 14);
    EXPECT_EQ(payment.storeId, "com.quillmere.coins_14");
    EXPECT_EQ(payment.price, 0) << "no price is looked up";
    EXPECT_EQ(payment.state, EPaymentState::Pending);
    EXPECT_EQ(payment.serverTimestamp, 1'700'000'123'456u);
    EXPECT_EQ(payment.session, 7);
    ASSERT_TRUE(service->GetPendingPayment().has_value());
    EXPECT_EQ(service->GetPendingPayment()->bankId, 14);
    EXPECT_TRUE(OverlayShowing());

    // One end reaches each handler once: the overlay hides once, the
    // handlers go, and a later report reaches none of them.
    store->Answer(Outcome::Error);
    // Two purchases were started, yet one answer gives one result, because the handlers were
    // subscribed once.
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(HubCounts(), before);
    EXPECT_FALSE(service->IsFollowingPurchase());
    store->Answer(Outcome::Success);
    EXPECT_EQ(player->GetData()->billing.pendingPayment->state, EPaymentState::Pending)
        << "a report outside a purchase marks nothing";
}

// Holds one way a purchase can end: the store's answer, the reason and restored flag the result
// must carry, and the state in which the payment stays in the player's data.
struct EndCase {
    Outcome outcome;
    EFailureReason reason;
    bool restored;
    EPaymentState staysAs;
};

TEST_F(GamePurchasingServiceTest, EveryEndHidesTheOverlayForcesASyncAndLetsTheStoreGo)
{
    const std::vector<EndCase> cases = {
        {Outcome::Error, EFailureReason::Error, false, EPaymentState::Pending},
        {Outcome::Cancel, EFailureReason::Canceled, false, EPaymentState::Pending},
        {Outcome::Pending, EFailureReason::None, false, EPaymentState::Pending},
        {Outcome::Restore, EFailureReason::None, true, EPaymentState::Pending},
        // No window took the reward: the success stays in the save.
        {Outcome::Success, EFailureReason::None, false, EPaymentState::Success},
    };
    const std::vector<std::size_t> before = HubCounts();
    for (const EndCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The rounds share one fixture, so old results are dropped and the sync flag is set to
        // success again. Without that, a false flag at the end could come from the round before.
        results.clear();
        SyncedUnforced();
        service->InitiatePurchase(product);
        // The overlay is checked after some frames have run, both for showing and, after the
        // answer, for hiding.
        Frames(10);
        ASSERT_TRUE(OverlayShowing());

        store->Answer(c.outcome, "receipt-of-" + std::to_string(static_cast<int>(c.outcome)));
        Frames(30);

        EXPECT_FALSE(OverlayShowing());
        EXPECT_FALSE(sync->IsLastUpdatingSuccess()) << "a forced update tried to send";
        EXPECT_EQ(HubCounts(), before);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].FailureReason, c.reason);
        EXPECT_EQ(results[0].IsRestoredProcessCompleted, c.restored);
        ASSERT_TRUE(player->GetData()->billing.pendingPayment.has_value());
        EXPECT_EQ(player->GetData()->billing.pendingPayment->state, c.staysAs);
    }
}

TEST_F(GamePurchasingServiceTest, APendingReportKeepsTheStoresDetailsWithThePayment)
{
    service->InitiatePurchase(product);
    store->Answer(Outcome::Pending, "pending-receipt");
    // The report is kept with its receipt, and the ASSERT guards the dereferences that follow.
    ASSERT_TRUE(service->PendingProductInfo().has_value());
    EXPECT_EQ(service->PendingProductInfo()->StoreId, "com.quillmere.coins_12");
    EXPECT_EQ(service->PendingProductInfo()->Receipt, "pending-receipt");
    // The next purchase starts without them.
    service->InitiatePurchase(product);
    EXPECT_FALSE(service->PendingProductInfo().has_value());
    EXPECT_EQ(player->GetData()->billing.pendingPayment->state, EPaymentState::Pending);
}

TEST_F(GamePurchasingServiceTest, ASuccessTheWindowRewardsLeavesNoPaymentAndWarnsOnce)
{
    // The selling window, subscribed for its purchase, gives the reward.
    Engine::EventSubscription window = service->OnCompleted_PurchaseProcess.Subscribe(
        [this](const Core::PurchasingResult& result) {
            // None means no failure, not a completed sale: the cases above show that pending and
            // restored ends carry it too. The check is enough here because this store answers with
            // Success.
            if (result.FailureReason == EFailureReason::None)
                player->NotifyCompleteBilling(bank, result.ProductInfo);
        });
    service->InitiatePurchase(product);
    store->Answer(Outcome::Success);

    // The reward removes the payment while the result is being delivered. When the service then
    // tries to mark it as successful there is none left, which is what the warning below reports.
    EXPECT_FALSE(player->GetData()->billing.pendingPayment.has_value());
    EXPECT_FALSE(service->GetPendingPayment().has_value());
    // Warnings are written only in builds with the game's log on.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Can't set pendingState, pending payment not exists"),
              Core::Debug::LOG_ENABLED ? 1 : 0);
    EXPECT_EQ(store->confirmed, std::vector<std::string>{"com.quillmere.coins_12"});
    EXPECT_EQ(player->GetData()->billing.items.size(), 1u);
}

TEST_F(GamePurchasingServiceTest, WithoutAReadyStoreNothingStartsAndPricesAreUnknown)
{
    store->initialized = false;
    service->InitiatePurchase(product);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "PurchasingService. IAP not initialized"),
              Core::Debug::LOG_ENABLED ? 1 : 0);
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_FALSE(player->GetData()->billing.pendingPayment.has_value());
    // The overlay was not even created, so the refusal comes before anything is shown, saved or
    // sent to the store.
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(service->IsFollowingPurchase());
    // There are two different fallbacks: "$0" while the store is not ready, and "unavailable" when
    // it is ready but does not list the product.
    EXPECT_EQ(service->GetLocalizedPriceString(bank.identificator), "$0");

    store->initialized = true;
    store->listed[bank.identificator] = {bank.identificator, "4,99 €", 4.99};
    EXPECT_EQ(service->GetLocalizedPriceString(bank.identificator), "4,99 €");
    EXPECT_EQ(service->GetLocalizedPriceString("com.quillmere.unknown"), "unavailable");

    // This build's own store never initialises.
    Game::GamePurchasingService platform;
    platform.Initialize({product});
    EXPECT_FALSE(platform.IsInitialized());
    EXPECT_EQ(platform.GetLocalizedPriceString(bank.identificator), "$0");
}

TEST_F(GamePurchasingServiceTest, TheLoadingOverlayShowsTheBankSpinnerOverTheScreen)
{
    service->InitiatePurchase(product);
    Frames(20);
    ASSERT_TRUE(OverlayShowing());
    const Engine::Transform* art = Overlay()->Content().Find("Art");
    ASSERT_NE(art, nullptr);
    const Engine::Image* spinner = art->GetGameObject().GetComponent<Engine::Image>();
    ASSERT_NE(spinner, nullptr);
    ASSERT_NE(spinner->GetSprite(), nullptr);
    EXPECT_EQ(spinner->GetSprite()->Name(), "ui-bank-spinner");
    // The sprite checks come before the picture is taken, so they run on machines without a
    // renderer too. The check that the overlay hides comes after the skip and needs one.
    const auto shot = Shot("bank-loading-overlay.png");
    if (!shot)
        GTEST_SKIP() << "no offscreen renderer";
    store->Answer(Outcome::Cancel);
    Frames(30);
    EXPECT_FALSE(OverlayShowing());
}

TEST(GooglePurchaseDataTest, AReceiptGivesItsPurchaseAndSignatureOrTwoEmptyTexts)
{
    struct Case {
        const char* receipt;
        const char* data;
        const char* signature;
    };
    // A receipt is JSON inside JSON: Payload is a text that parses to an object, whose json field
    // is again a text and is handed on unparsed. Input that breaks at any of the tried points,
    // such as a payload cut short, one that is a number or an empty receipt, gives two empty
    // texts.
    const std::vector<Case> cases = {
        {R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"GPA.1\\\"}\",\"signature\":\"c2ln\"}"})",
         R"({"orderId":"GPA.1"})", "c2ln"},
        {"not json", "", ""},
        {R"({"Payload":"{\"json\":\"{\\\"purchaseToken\\\":\\\"tok-7f3a\\\"}\",\"signature\":")", "", ""},
        {R"({"Payload":"not json either"})", "", ""},
        {R"({"Payload":42})", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receipt);
        TestSupport::LogCapture log;
        const Game::GooglePurchaseData data(c.receipt);
        EXPECT_EQ(data.inAppPurchaseData, c.data);
        EXPECT_EQ(data.inAppDataSignature, c.signature);
        // An empty expected text marks the rows that must fail, and those log exactly one error.
        // The message gives the length alone: "not json" is reported as 8 bytes.
        const bool failed = std::string(c.data).empty();
        EXPECT_EQ(log.Count(Engine::LogType::Error, "Could not parse receipt: <redacted "
                                                        + std::to_string(std::string(c.receipt).size()) + " bytes>"),
                  failed ? 1 : 0);
        // What the store wrote never reaches the log, whose errors go to the server.
        if (*c.receipt) {
            // The empty receipt is left out, as it has no text to look for.
            EXPECT_EQ(log.Count(Engine::LogType::Error, c.receipt), 0);
        }
    }
    // The time 1,700,000,000,123 is far above the 32-bit limit, so the field has to be 64 bits
    // wide to read it unchanged.
    const auto purchase = Engine::Json::FromJson<Game::GoogleInAppPurchase>(
        R"({"orderId":"GPA.1","productId":"com.quillmere.coins_12","purchaseTime":1700000000123})");
    EXPECT_EQ(purchase.orderId, "GPA.1");
    EXPECT_EQ(purchase.purchaseTime, 1'700'000'000'123);
}

// Answers from two public flags, so a test can set up each combination without a real offer or
// session.
class PlaceTagOffer final : public Game::StandInSpecialOfferController {
public:
    bool IsReadyToShow(int) const override { return true; }
    bool IsShowedEver() const override { return showedEver; }
    bool SpecialWindowWasShownInCurrentSession() const override { return shownThisSession; }
    bool showedEver = false;
    bool shownThisSession = false;
};

TEST(SpecialOfferPlaceTagTest, TheFirstShowWinsOverEveryOtherPlace)
{
    struct Case {
        bool showedEver, shownThisSession, remind;
        const char* tag;
    };
    // The rows fix the order of the decision. An offer never shown before gives "first" whatever
    // else is set; one not yet shown in this session gives "start" even in a remind sequence;
    // after that the sequence gives "auto", and without it the tag is empty.
    const std::vector<Case> cases = {
        {false, false, true, "first"}, {false, true, true, "first"}, {true, false, true, "start"},
        {true, true, true, "auto"},    {true, true, false, ""},
    };
    for (const Case& c : cases) {
        PlaceTagOffer offer;
        offer.showedEver = c.showedEver;
        offer.shownThisSession = c.shownThisSession;
        offer.IsGoingToShowInRemindSequence = c.remind;
        // An old value is put in first, so the last row proves that the tag is cleared and not
        // just left alone.
        offer.PlaceForLogging = "stale";
        Game::SpecialOfferExtensions::AddPlaceTag(offer);
        EXPECT_EQ(offer.PlaceForLogging, c.tag) << c.showedEver << c.shownThisSession << c.remind;
    }
}

} // namespace

} // namespace GamePurchasingServiceTests
