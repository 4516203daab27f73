/*
 * Checks how services that reach out of the game behave when the platform offers little: letterbox
 * geometry, alert dialogs, the Facebook login and the store. Each test drives one service through
 * its public calls and looks at what comes back to the caller, usually by counting callbacks in a
 * local variable. The common rule is that a caller waiting for an answer gets it even if the
 * native side is absent, late or failing. Screen, Letterbox, the alert's message box and the
 * Facebook instance are shared statics, so the letterbox and message box tests put back what they
 * changed.
 */
#include "CommonCore/Purchasing/PurchasingService.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/NativeModules/Purchasing/GamePurchasingService.h"
#include "Game/Platform/AlertDialog.h"
#include "Game/Platform/Letterbox.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Platform/Screen.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace PlatformServicesTests {

namespace {

using namespace Norvellan;

TEST(LetterboxTest, TheDrawRectIsTheLargestCentredRectangleOfTheAspect)
{
    struct Case {
        int width;
        int height;
        Engine::Rect expected;
    };
    // The numbers are fractions of the screen. At 1280x1024 a 16:9 picture is 1280 * 9 / 16 = 720
    // high, 720 / 1024 = 0.703125, and half of the remaining 0.296875 is the top bar. At 2560x1080
    // it is 1920 wide, 1920 / 2560 = 0.75, with 0.125 on either side.
    const std::vector<Case> cases = {
        {1280, 720, {0.0f, 0.0f, 1.0f, 1.0f}},
        // Taller than 16:9: bars above and below.
        {1280, 1024, {0.0f, 0.1484375f, 1.0f, 0.703125f}},
        // Wider: bars at the sides.
        {2560, 1080, {0.125f, 0.0f, 0.75f, 1.0f}},
    };
    // The resolution is global state, so the one found here is kept and set again at the end for
    // the tests that follow.
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    Game::Letterbox::SetAspectRatio(16, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height, false);
        const Engine::Rect rect = Game::Letterbox::DrawRect();
        EXPECT_FLOAT_EQ(rect.x, c.expected.x);
        EXPECT_FLOAT_EQ(rect.y, c.expected.y);
        EXPECT_FLOAT_EQ(rect.width, c.expected.width);
        EXPECT_FLOAT_EQ(rect.height, c.expected.height);
    }
    Game::Letterbox::Dispose();
    EXPECT_FALSE(Game::Letterbox::IsActive());
    EXPECT_FLOAT_EQ(Game::Letterbox::DrawRect().height, 1.0f);
    Engine::Screen::SetResolution(width, height, false);
}

TEST(AlertDialogTest, WithNoNativeDialogTheAlertIsLoggedAndItsButtonRunsAtOnce)
{
    TestSupport::LogCapture log;
    int pressed = 0;
    Game::AlertDialog::Show("Not enough space", "Clear up some space and restart the game.", "Try again",
                            [&pressed] { ++pressed; });
    // The count is already 1 when Show returns, so a caller must be ready for its button's action
    // to run inside the call.
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Not enough space: Clear up some space and restart the game."), 1);

    // A window's message box shows it before the button's action runs.
    std::vector<std::string> shown;
    // The handler appends the press count of the moment it is called. The expected text ends in 1,
    // the count left by the first alert, which shows that the second press had not yet happened.
    Game::AlertDialog::SetMessageBox([&shown, &pressed](const std::string& title, const std::string& message) {
        shown.push_back(title + ": " + message + " " + std::to_string(pressed));
    });
    Game::AlertDialog::Show("Not enough space", "Clear up some space.", "Try again", [&pressed] { ++pressed; });
    // The handler refers to locals of this test and is stored statically, so it must be removed
    // before they go out of scope.
    Game::AlertDialog::SetMessageBox(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Not enough space: Clear up some space. 1"});
    EXPECT_EQ(pressed, 2);
}

// An SDK that starts later, or fails to start.
class SlowFacebookSdk final : public Game::IFacebookSdk {
public:
    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void()> onInitComplete) override
    {
        // Throwing comes before the callback is stored, so a failing start never leaves anything
        // in pending and the service has to report by itself.
        if (throws)
            throw std::runtime_error("no activity");
        pending = std::move(onInitComplete);
    }
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::string& permission,
                                  std::function<void(std::optional<std::string>)> onResult) override
    {
        permissions.push_back(permission);
        // An empty result is a login that did not succeed, answered inside the call.
        onResult(std::nullopt);
    }
    void LogOut() override {}
    void SetAutoLogAppEventsEnabled(bool) override {}

    bool initialized = false;
    bool throws = false;
    std::function<void()> pending;
    std::vector<std::string> permissions;
};

TEST(FacebookSocialServiceTest, InitialisationReportsBackOnceWhetherTheSdkStartsLaterOrNotAtAll)
{
    auto owned = std::make_unique<SlowFacebookSdk>();
    // The service takes ownership, and this plain pointer lets the test go on steering the SDK. It
    // must not be used after the service is gone.
    SlowFacebookSdk* sdk = owned.get();
    Game::FacebookSocialService service(std::move(owned));
    int done = 0;
    service.Initialize([&done] { ++done; });
    EXPECT_EQ(done, 0);
    // The flag goes up before the callback, as with an SDK that is ready by the time it says so.
    sdk->initialized = true;
    sdk->pending();
    EXPECT_EQ(done, 1);
    // Already up: at once.
    service.Initialize([&done] { ++done; });
    EXPECT_EQ(done, 2);

    auto failing = std::make_unique<SlowFacebookSdk>();
    failing->throws = true;
    Game::FacebookSocialService broken(std::move(failing));
    TestSupport::LogCapture log;
    // The exception from Init must stay inside the service and still lead to one report, taking
    // the shared count from 2 to 3.
    broken.Initialize([&done] { ++done; });
    EXPECT_EQ(done, 3);

    // A login that fails still reports, with Facebook; nobody is signed in.
    std::vector<Game::ESocialService> logins;
    service.Login([&logins](Game::ESocialService kind) { logins.push_back(kind); });
    EXPECT_EQ(logins, std::vector<Game::ESocialService>{Game::ESocialService::Facebook});
    EXPECT_EQ(sdk->permissions, std::vector<std::string>{"public_profile"});
    EXPECT_FALSE(service.IsLoggedIn());
    EXPECT_EQ(service.LoginResult(), std::nullopt);
}

TEST(FacebookSocialServiceTest, ThisPlatformsServiceStartsAtOnceAndSignsNobodyIn)
{
    // Instance is shared, so it is rebuilt here around the SDK that this platform creates.
    Game::FacebookSocialService::ResetForTests(Game::CreateFacebookSdk());
    Game::FacebookSocialService& service = Game::FacebookSocialService::Instance();
    int done = 0;
    service.Initialize([&done] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_FALSE(service.IsLoggedIn());
}

// Counts the purchases the service lets through to its subclass.
class CountingPurchasingService final : public Core::PurchasingService {
public:
    CountingPurchasingService() : PurchasingService(Core::CreatePurchaseStore()) {}
    int purchases = 0;

protected:
    // This hook is reached after the base class has accepted a purchase, so a count of 0 means the
    // base class stopped it.
    void InitiateAppPurchase(const Core::BillingProduct&) override { ++purchases; }
};

TEST(PurchasingServiceTest, WithoutAStoreNoPurchaseStartsAndASecondCatalogueIsRefused)
{
    Game::BankLibItem item;
    item.id = 12;
    item.identificator = "com.quillmere.coins_12";
    // The builder turns the bank item's identificator into the store id and its id into
    // ClientBankId, which ties a store product back to the bank.
    const Core::BillingProduct product = Game::GameBillingProduct::Builder().WithBankLibItem(item).product;
    EXPECT_EQ(product.StoreId, "com.quillmere.coins_12");
    EXPECT_EQ(product.ClientBankId, 12);
    EXPECT_EQ(product.Type, Core::EProductType::Consumable);

    CountingPurchasingService service;
    service.Initialize({product});
    // The second list is empty. Had it replaced the first, the size below would be 0 instead of 1.
    service.Initialize({});
    EXPECT_EQ(service.Products().size(), 1u);
    service.InitiatePurchase(product);
    EXPECT_EQ(service.purchases, 0);

    Game::GamePurchasingService game;
    EXPECT_FALSE(game.IsInitialized());
    EXPECT_FALSE(game.HasInApp());
}

} // namespace

} // namespace PlatformServicesTests
