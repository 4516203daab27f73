#include "CommonCore/Purchasing/Events.h"
#include "CommonCore/Purchasing/PurchasingService.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/FakeMailLibrary.h"
#include "Game/Library/Items/PlatformActionLibItem.h"
#include "Game/Platform/OperatingSystem.h"
#include "Game/Platform/PrivacyPolicyPage.h"
#include "Game/Platform/WebView.h"
#include "Game/Player/Controllers/Letter.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Processes/QuillmereUiProcess.h"
#include "Game/Windows/AlertWindow.h"
#include "Game/Windows/FbSubscriptionErrorWindow.h"
#include "Game/Windows/FbSubscriptionSuccessWindow.h"
#include "Game/Windows/FbSubscriptionWindow.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/MailWindow/MailInboxItem.h"
#include "Game/Windows/MailWindow/MailWindow.h"
#include "Game/Windows/PrivacyPolicyWindow.h"
#include "Game/Windows/ReferalWindow.h"
#include "Game/Windows/RestorePurchaseWindow.h"
#include "Game/Windows/SignInAppleWindow.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"
#include "Storage/DataPaths.h"
#include "Storage/File.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/FileSizeLimit.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedFacebookSdk.h"
#include "Support/ScriptedPurchaseStore.h"
#include "Support/ShippedUiWorld.h"
#include "Support/TempDir.h"
#include "Support/TestApp.h"
#include "Ui/Button.h"
#include "Ui/CanvasGroup.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace AccountWindowsTests {

namespace {

using namespace Norvellan::Game;

// The privacy, sign-in, restore, referral, Facebook and mail windows on the
// shipped templates and texts, over a started player.
class AccountWindowsTest : public TestSupport::ShippedWindowsWorld {
protected:
    void SetUp() override
    {
        ShippedWindowsWorld::SetUp();
        if (HasFatalFailure())
            return;
        WebView::ResetOpenedForTests();
        OperatingSystem::ResetOpenedForTests();
    }
    void TearDown() override
    {
        Engine::Platform::SetRuntimeForTests({});
        GameAnalyticsController::Reset();
        WebView::ResetOpenedForTests();
        OperatingSystem::ResetOpenedForTests();
        ShippedWindowsWorld::TearDown();
    }
    static std::string Label(Engine::Button* button)
    {
        return button->GetTransform().Find("label")->GetGameObject().GetComponent<Engine::Text>()->GetText();
    }
    // The privacy window opened as the welcome screen opens it, counting its
    // accept and close actions; null when it did not open.
    PrivacyPolicyWindow* OpenPrivacyWindow()
    {
        windows->OpenPrivacyPolicyWindow(false, nullptr, [this] { ++privacyCloses; }, [this] { ++privacyAccepts; });
        Frames(20);
        auto* window = Cached<PrivacyPolicyWindow>(PrivacyPolicyWindow::PREFAB);
        return window && window->State() == WindowState::Open ? window : nullptr;
    }
    // Once the window was declined: the welcome screen went on, nothing is
    // stored, and the privacy alert is open (null when it is not).
    AlertWindow* PrivacyAlertAfterDecline()
    {
        Frames(30);
        EXPECT_EQ(privacyCloses, 1) << "the welcome screen goes on";
        EXPECT_FALSE(player->GetData()->privacyAccept);
        auto* alert = Cached<AlertWindow>(AlertWindow::PREFAB);
        return alert && alert->State() == WindowState::Open ? alert : nullptr;
    }
    // Once the alert has closed: the window is back, and its Accept stores
    // the answer, runs the accept action once and closes it.
    void ExpectBackAndAccepted(PrivacyPolicyWindow& window)
    {
        Frames(40);
        ASSERT_EQ(window.State(), WindowState::Open) << "the alert brings it back";
        Click(window.AcceptButton());
        Frames(20);
        EXPECT_TRUE(player->GetData()->privacyAccept);
        EXPECT_EQ(privacyAccepts, 1);
        EXPECT_EQ(window.State(), WindowState::Closed);
    }
    int privacyAccepts = 0;
    int privacyCloses = 0;
};

// Accept stores the answer, runs the accept action and closes; cancel opens
// the privacy alert, whose close brings the window back with the same accept.
TEST_F(AccountWindowsTest, PrivacyAcceptStoresItAndCancelComesBackThroughTheAlert)
{
    auto* window = OpenPrivacyWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ClosedByHiderClick());
    EXPECT_EQ(window->DescriptionText(), "Please read and accept our privacy policy to go on playing.");
    EXPECT_EQ(Label(window->AcceptButton()), "Accept");
    EXPECT_EQ(Label(window->CancelButton()), "Cancel");
    EXPECT_EQ(Label(window->PrivacyButton()), "Privacy");
    EXPECT_NE(Shot("PrivacyPolicyWindow.png"), nullptr);

    // Offline (no online check runs here) its button shows the shipped page.
    Engine::File::WriteAllText(Engine::DataPaths::ContentFile(PrivacyPolicyPage::PAGE_FILE),
                               Engine::File::ReadAllText(std::filesystem::path(QM_SOURCE_DIR) / "content"
                                                         / PrivacyPolicyPage::PAGE_FILE));
    Click(window->PrivacyButton());
    EXPECT_EQ(WebView::OpenedUrls(),
              std::vector<std::string>{"file://" + std::filesystem::absolute(PrivacyPolicyPage::StoredPage()).string()});
    EXPECT_TRUE(OperatingSystem::OpenedUrls().empty());
    EXPECT_EQ(window->State(), WindowState::Open);

    Click(window->CancelButton());
    auto* alert = PrivacyAlertAfterDecline();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->TitleText(), "Privacy policy");
    EXPECT_NE(Shot("PrivacyPolicyAlertWindow.png"), nullptr);
    Click(alert->OkButton());
    ExpectBackAndAccepted(*window);
    EXPECT_EQ(privacyCloses, 1) << "the second opening had no close action";
}

// The back key cannot pass the policy by: it asks again as Cancel does.
TEST_F(AccountWindowsTest, TheBackKeyOnThePrivacyWindowAsksAgainAsCancelDoes)
{
    auto* window = OpenPrivacyWindow();
    ASSERT_NE(window, nullptr);

    windows->CloseCurrent(false);
    ASSERT_NE(PrivacyAlertAfterDecline(), nullptr);

    windows->CloseCurrent(false);
    ExpectBackAndAccepted(*window);
}

// The policy's button: online the maker's page; offline the shipped page,
// copied to the data folder on first use and copied again whenever the
// stored copy differs from it.
TEST_F(AccountWindowsTest, ThePolicyOpensOnlineOrAsTheShippedPageCopiedAgainWhenChanged)
{
    // The shipped page in the test's copy of the content folder.
    const std::string shipped = Engine::File::ReadAllText(std::filesystem::path(QM_SOURCE_DIR) / "content"
                                                          / PrivacyPolicyPage::PAGE_FILE);
    Engine::File::WriteAllText(Engine::DataPaths::ContentFile(PrivacyPolicyPage::PAGE_FILE), shipped);
    ASSERT_NE(shipped.find("Privacy policy"), std::string::npos);
    const std::filesystem::path stored = PrivacyPolicyPage::StoredPage();
    ASSERT_FALSE(Engine::File::Exists(stored));
    const std::string fileUrl = "file://" + std::filesystem::absolute(stored).string();
    // The system's handler, as a display has one.
    std::vector<std::string> shown;
    Engine::Platform::SetUrlHandler([&shown](const std::string& url) {
        shown.push_back(url);
        return true;
    });
    const struct {
        const char* what;
        const char* storedBefore; // none: no stored copy
    } cases[] = {{"first use", nullptr}, {"the same copy", ""}, {"a changed copy", "<html>changed</html>"}};
    for (const auto& c : cases) {
        if (c.storedBefore && *c.storedBefore)
            Engine::File::WriteAllText(stored, c.storedBefore);
        WebView::ResetOpenedForTests();
        ASSERT_TRUE(PrivacyPolicyPage::OpenOffline()) << c.what;
        EXPECT_EQ(Engine::File::ReadAllText(stored), shipped) << c.what;
        EXPECT_EQ(WebView::OpenedUrls(), std::vector<std::string>{fileUrl}) << c.what;
    }
    EXPECT_EQ(shown.size(), std::size(cases));
    // What is beside the page that begins with its name: only temporary files would.
    const auto besidePage = [&stored] {
        std::set<std::string> names;
        for (const std::string& name : TestSupport::FileNames(stored.parent_path()))
            if (name.starts_with(stored.filename().string() + "."))
                names.insert(name);
        return names;
    };
    EXPECT_TRUE(besidePage().empty());

    // Another writer's temporary copy beside it (a second copy of the game
    // writing the page) is not taken from under it.
    const std::filesystem::path theirs = stored.string() + ".part";
    Engine::File::WriteAllText(theirs, "<html>half writ");
    Engine::File::WriteAllText(stored, "<html>changed</html>");
    ASSERT_TRUE(PrivacyPolicyPage::OpenOffline());
    EXPECT_EQ(Engine::File::ReadAllText(stored), shipped);
    ASSERT_TRUE(Engine::File::Exists(theirs));
    EXPECT_EQ(Engine::File::ReadAllText(theirs), "<html>half writ");
    std::filesystem::remove(theirs);

    // Nothing to show it on (no display) or a system that would not: not shown.
    for (const bool display : {false, true}) {
        Engine::Platform::SetUrlHandler(display ? Engine::Platform::UrlHandler([](const std::string&) { return false; })
                                                : nullptr);
        TestSupport::LogCapture log;
        EXPECT_FALSE(PrivacyPolicyPage::OpenOffline()) << display;
        EXPECT_TRUE(log.Mentions("the offline page cannot be shown")) << display;
    }
    Engine::Platform::SetUrlHandler(nullptr);

    // A copy that cannot be written opens nothing.
    Engine::File::Delete(stored);
    std::filesystem::create_directory(stored);
    WebView::ResetOpenedForTests();
    {
        TestSupport::LogCapture log;
        EXPECT_FALSE(PrivacyPolicyPage::OpenOffline());
        EXPECT_TRUE(log.Mentions("the offline page cannot be shown"));
    }
    EXPECT_TRUE(WebView::OpenedUrls().empty());
    EXPECT_TRUE(besidePage().empty());
    std::filesystem::remove(stored);

    // Nor does one the full disk cuts short, which leaves the stored copy and no partial file.
    Engine::File::WriteAllText(stored, "<html>changed</html>");
    {
        TestSupport::LogCapture log;
        const TestSupport::FileSizeLimit full(shipped.size() - 1);
        EXPECT_FALSE(PrivacyPolicyPage::OpenOffline());
    }
    EXPECT_TRUE(WebView::OpenedUrls().empty());
    EXPECT_EQ(Engine::File::ReadAllText(stored), "<html>changed</html>");
    EXPECT_TRUE(besidePage().empty());
    std::filesystem::remove(stored);
}

// The restore window grants and shows its goods once, whatever presses follow.
TEST_F(AccountWindowsTest, TheRestorePickUpActsOnce)
{
    DropData drop;
    drop.id = 1;
    drop.data.currency = std::vector<DropCurrencyEntry>{{2, 40}};
    int callbacks = 0;
    const std::int32_t before = Coins();
    windows->OpenAdminDropWindow("Your purchase", "It has arrived", {drop}, -1, [&callbacks] { ++callbacks; }, false);
    Frames(20);
    auto* window = Cached<RestorePurchaseWindow>(RestorePurchaseWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(window->TitleText(), "Your purchase");
    EXPECT_EQ(window->DescriptionText(), "It has arrived");
    EXPECT_EQ(Label(window->TakeButton()), "Take");
    EXPECT_NE(Shot("RestorePurchaseWindow.png"), nullptr);
    Click(window->TakeButton());
    Click(window->TakeButton());
    window->OnCloseTriggered();
    Frames(30);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(Coins() - before, 40);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(window->TakeButton()->Interactable());

    // A new opening is pressable again.
    windows->OpenAdminDropWindow("Again", "More", {drop}, -1, {}, false);
    Frames(20);
    EXPECT_TRUE(window->TakeButton()->Interactable());
    Click(window->TakeButton());
    Frames(30);
    EXPECT_EQ(Coins() - before, 80);

    // Two openings at once (a chain's reward and a gift): the second waits,
    // then each shows, gives and answers its own.
    int first = 0;
    int second = 0;
    windows->OpenAdminDropWindow(
        "One", "1", {drop}, -1, [&first] { ++first; }, true);
    windows->OpenAdminDropWindow(
        "Two", "2", {drop}, -1, [&second] { ++second; }, true);
    Frames(20);
    EXPECT_EQ(window->TitleText(), "One");
    Click(window->TakeButton());
    Frames(30);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(window->TitleText(), "Two");
    EXPECT_EQ(first, 1);
    Click(window->TakeButton());
    Frames(30);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Coins() - before, 160);
}

class RestoreOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return true; }
};

// A store payment given at the location is settled as its goods are
// credited: a restart while their overlay shows (its callback gone with it)
// keeps the goods once and leaves no payment pending to give them again.
TEST_F(AccountWindowsTest, ARestartWhileARestoredPurchaseShowsLeavesItGivenOnce)
{
    RestoreOnline online;
    TestSupport::TestApp root;
    auto made = std::make_unique<TestSupport::ScriptedPurchaseStore>();
    TestSupport::ScriptedPurchaseStore& store = *made;
    Norvellan::Core::PurchasingService purchasing(std::move(made));
    purchasing.Initialize({});
    root.internalData.purchasingService = &purchasing;
    const BankLibItem* item = BankLibrary::Instance()->GetFirstItemById(1);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->GetDrops().GetMoneyDropByCurrencyId(CurrencyLibrary::HARD_ID)->value, 80);
    Norvellan::Core::PendingPayment payment;
    payment.bankId = item->id;
    payment.storeId = item->identificator;
    player->SetPendingPayment(payment);
    Norvellan::Core::PurchaseEventArgs pending;
    pending.ProductInfo.StoreId = payment.storeId;
    pending.ProductInfo.PurchaseToken = "token";
    Norvellan::Core::Events::OnPending_Purchase.Raise(pending);
    const std::int32_t before = Coins();
    const std::size_t payments = player->GetData()->billing.items.size();

    std::unique_ptr<GameUIController> game = CreateGameUi();
    game->Activate();
    auto chain = std::make_shared<QuillmereUiProcess>();
    int stepsDone = 0;
    chain->TryGivePendingPurchase([&stepsDone] { ++stepsDone; });
    Frames(20);
    auto* window = Cached<RestorePurchaseWindow>(RestorePurchaseWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    Click(window->TakeButton());
    ASSERT_EQ(Coins() - before, 80) << "credited as the overlay shows";
    ASSERT_EQ(stepsDone, 0) << "the overlay still shows";
    EXPECT_EQ(store.confirmed, std::vector<std::string>{payment.storeId});
    const std::optional<std::string> text = StoredSave();
    ASSERT_TRUE(text.has_value());
    const PlayerData stored = PlayerData::FromJson(*text);
    // A settled payment is kept as one of bank id 0.
    const auto pendingBank
        = [](const PlayerData& data) { return data.billing.pendingPayment ? data.billing.pendingPayment->bankId : 0; };
    EXPECT_EQ(pendingBank(stored), 0) << "the store is told: the save says so at once";
    EXPECT_EQ(stored.billing.items.size(), payments + 1);

    // The restart: the interface and the chain go, the player is read again.
    game->Dispose();
    game.reset();
    chain.reset();
    Restart();
    game = CreateGameUi();
    game->Activate();
    chain = std::make_shared<QuillmereUiProcess>();
    chain->TryGivePendingPurchase([&stepsDone] { ++stepsDone; });
    EXPECT_EQ(stepsDone, 1) << "nothing is left to give";
    Frames(20);
    EXPECT_EQ(window->State(), WindowState::Closed);
    EXPECT_EQ(Coins() - before, 80);
    EXPECT_EQ(pendingBank(*player->GetData()), 0);
    EXPECT_EQ(player->GetData()->billing.items.size(), payments + 1);
    game->Dispose();
}

// macOS offers only Apple; an iPhone both, each closing the window first;
// the close action runs after every close.
TEST_F(AccountWindowsTest, TheSignInChoiceShowsTheButtonsOfThePlayer)
{
    auto* sdk = new TestSupport::ScriptedFacebookSdk();
    FacebookSocialService::ResetForTests(std::unique_ptr<IFacebookSdk>(sdk));
    const struct {
        Engine::Platform::RuntimePlatform platform;
        bool facebookShown;
        bool facebookActs;
    } cases[] = {
        {Engine::Platform::RuntimePlatform::IPhonePlayer, true, true},
        {Engine::Platform::RuntimePlatform::OSXPlayer, false, false},
        {Engine::Platform::RuntimePlatform::LinuxPlayer, true, false},
    };
    for (const auto& c : cases) {
        Engine::Platform::Runtime runtime;
        runtime.platform = c.platform;
        Engine::Platform::SetRuntimeForTests(runtime);
        std::vector<ESocialService> done;
        int closes = 0;
        windows->OpenSignInAppleWindow([&done](ESocialService s) { done.push_back(s); }, [&closes] { ++closes; }, false,
                                       nullptr);
        Frames(20);
        auto* window = Cached<SignInAppleWindow>(SignInAppleWindow::PREFAB);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->State(), WindowState::Open);
        EXPECT_EQ(window->TitleText(), "Sign in");
        EXPECT_EQ(Label(window->AppleButton()), "Sign in with Apple");
        EXPECT_EQ(window->FacebookButton()->GetGameObject().ActiveSelf(), c.facebookShown);
        EXPECT_TRUE(window->CanvasGroup() == nullptr || window->CanvasGroup()->Interactable());
        if (c.platform == Engine::Platform::RuntimePlatform::IPhonePlayer) {
            EXPECT_NE(Shot("SignInAppleWindow.png"), nullptr);
        }
        const std::size_t logins = sdk->pendingLogins.size();
        Click(window->FacebookButton());
        EXPECT_EQ(sdk->pendingLogins.size(), logins + (c.facebookActs ? 1u : 0u));
        if (!c.facebookActs)
            Click(window->AppleButton());
        Frames(20);
        EXPECT_EQ(window->State(), WindowState::Closed);
        EXPECT_EQ(closes, 1);
        if (c.facebookActs) {
            sdk->AnswerLogin(std::nullopt);
            EXPECT_EQ(done, std::vector<ESocialService>{ESocialService::Facebook});
        }
    }
    FacebookSocialService::ResetForTests(CreateFacebookSdk());
}

// The Facebook reward counts as received only with its grant on OK: it
// flies 100 coins an icon over 0.68 s at 150 x 150, logged at "fb_auth".
TEST_F(AccountWindowsTest, TheFacebookRewardIsMarkedAndGrantedTogetherOnOk)
{
    std::vector<std::string> drops;
    TestSupport::AnalyticsRecorder::Install([&drops](Norvellan::Core::EventData& data) {
        if (auto* drop = dynamic_cast<DropChangedMetaData*>(&data))
            drops.push_back(drop->place + ":" + drop->type + ":" + std::to_string(drop->hard_update));
    });
    ASSERT_EQ(FbSubscriptionSuccessWindow::FbRewardAmount(), 20);
    player->GetData()->fbRewardReceived = false;
    int callbacks = 0;
    windows->OpenFbSubscriptionSuccessWindow(false, [&callbacks] { ++callbacks; }, false, nullptr);
    Frames(20);
    auto* window = Cached<FbSubscriptionSuccessWindow>(FbSubscriptionSuccessWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    EXPECT_EQ(window->TitleText(), "Connected!");
    EXPECT_EQ(window->RewardText(), "20");
    EXPECT_FALSE(player->GetData()->fbRewardReceived) << "a kill now keeps the reward to give";
    EXPECT_NE(Shot("FbSubscriptionSuccessWindow.png"), nullptr);
    const std::int32_t before = Coins();
    player->Hooks().hudDropFlights.clear();
    Click(window->Button());
    Frames(20);
    EXPECT_TRUE(player->GetData()->fbRewardReceived);
    EXPECT_EQ(Coins() - before, 20);
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(player->Hooks().hudDropFlights.size(), 1u);
    const PlayerHooks::HudDropFlight& flight = player->Hooks().hudDropFlights.front();
    EXPECT_EQ(flight.dropCountPerPart, 100);
    EXPECT_FLOAT_EQ(flight.duration, 0.68f);
    EXPECT_EQ(flight.previewType, PreviewType::size150x150);
    EXPECT_FALSE(flight.fadeImmediately);
    EXPECT_FALSE(flight.extendStartPositions);
    EXPECT_FALSE(flight.hardCurrencySound);
    EXPECT_EQ(drops, std::vector<std::string>{"fb_auth:fb_connection:20"});
}

// The invitation shows the reward and slides its character in; the error
// window runs its callback once it closes.
TEST_F(AccountWindowsTest, TheInvitationAndTheErrorWindowShowTheirTexts)
{
    windows->OpenFbSubscriptionWindow(false, nullptr);
    Frames(40);
    auto* invitation = Cached<FbSubscriptionWindow>(FbSubscriptionWindow::PREFAB);
    ASSERT_NE(invitation, nullptr);
    ASSERT_EQ(invitation->State(), WindowState::Open);
    EXPECT_EQ(invitation->TitleText(), "Connect Facebook");
    EXPECT_EQ(invitation->RewardText(), "20");
    EXPECT_EQ(Label(invitation->OkButton()), "Connect");
    ASSERT_NE(invitation->Character(), nullptr);
    EXPECT_NEAR(invitation->Character()->AnchoredPosition().x, FbSubscriptionWindow::CHARACTER_SHOWN_X, 0.5f);
    EXPECT_NE(Shot("FbSubscriptionWindow.png"), nullptr);
    invitation->OnCloseTriggered();
    Frames(40);
    EXPECT_EQ(invitation->State(), WindowState::Closed);
    // It slides back while the window hides.
    EXPECT_LT(invitation->Character()->AnchoredPosition().x, FbSubscriptionWindow::CHARACTER_SHOWN_X - 100.0f);

    int callbacks = 0;
    windows->OpenFbSubscriptionErrorWindow([&callbacks] { ++callbacks; }, false, nullptr);
    Frames(20);
    auto* error = Cached<FbSubscriptionErrorWindow>(FbSubscriptionErrorWindow::PREFAB);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->TitleText(), "Not connected");
    EXPECT_NE(Shot("FbSubscriptionErrorWindow.png"), nullptr);
    Click(error->Button());
    Frames(20);
    EXPECT_EQ(error->State(), WindowState::Closed);
    EXPECT_EQ(callbacks, 1);

    windows->OpenReferalWindow(false, nullptr, {});
    Frames(20);
    auto* referal = Cached<ReferalWindow>(ReferalWindow::PREFAB);
    ASSERT_NE(referal, nullptr);
    Click(referal->Button());
    Frames(20);
    EXPECT_EQ(referal->State(), WindowState::Closed);
}

// The mail window lists inbox items; a gift within the drop list's limit is
// counted, its friend remembered and granted; past the limit it is refused.
TEST_F(AccountWindowsTest, TheMailGiftIsGrantedWithinItsLimitOnly)
{
    int closes = 0;
    windows->OpenMailWindow([&closes] { ++closes; }, false, nullptr);
    Frames(20);
    auto* window = Cached<MailWindow>(MailWindow::PREFAB);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), WindowState::Open);
    FakeMailLibItem mail;
    mail.textBody = "A gift from me";
    mail.textButton = "Thanks";
    PlatformActionLibItem action;
    action.action.type = "invite";
    PlatformActionLibItem::Param param;
    DropData drop;
    drop.id = 1;
    drop.data.currency = std::vector<DropCurrencyEntry>{{2, 15}};
    param.dropList.push_back({1, {drop}});
    action.action.param = {param};
    Letter letter;
    letter.User.Uid = "friend-1";
    letter.User.FirstName = "Mira";
    letter.Info = {&mail, &action};
    MailInboxItem* item = window->AddItem(letter, *ui);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->HasGift());
    EXPECT_NE(Shot("MailWindow.png"), nullptr);
    int landed = 0;
    Engine::EventSubscription subscription = item->OnCompleteApplyDrops.Subscribe([&landed](MailInboxItem*) { ++landed; });
    OkGiftData& gifts = player->GetData()->okGiftData;
    gifts = {};
    const std::int32_t before = Coins();
    item->ApplyViralityDrop();
    item->ApplyViralityDrop();
    EXPECT_EQ(Coins() - before, 30) << "limit 1: taken at counts 0 and 1";
    EXPECT_EQ(gifts.currentGiftCount, 2);
    EXPECT_EQ(gifts.exceptedUids, std::vector<std::string>{"friend-1"});
    EXPECT_EQ(landed, 2);
    TestSupport::LogCapture log;
    item->ApplyViralityDrop();
    EXPECT_EQ(Coins() - before, 30);
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Can't apple drop, reached limit, _targetDropItem.limit=1, currentGiftCount=2"),
              1);
    window->RemoveItem(item);
    window->RemoveItem(nullptr);
    EXPECT_TRUE(window->Items().empty());
    window->OnCloseTriggered();
    Frames(20);
    EXPECT_EQ(closes, 1);
}

} // namespace

} // namespace AccountWindowsTests
