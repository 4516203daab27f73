/*
 * Checks how the Facebook, Apple and Google sign-in services report a login and how they touch the
 * player's social id. The Facebook and Apple services are shared instances that outlive a test, so
 * the fixture resets both before and after each one. Facebook logins go to a scripted SDK that
 * holds them until the test answers, which lets a test act between the request and its result. The
 * social id in the player's settings is the shared state: a successful Facebook login sets it, and
 * a logout clears it.
 */
#include "Game/Settings/SettingsController.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/Social/Services/GoogleSocialService.h"
#include "Support/PlayerWorld.h"
#include "Support/ScriptedFacebookSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SocialServicesTests {

namespace {

using namespace Norvellan;
using Game::ESocialService;
using Game::FacebookSocialService;

// A started player; the Facebook service over a scripted SDK.
class SocialServicesTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        auto scripted = std::make_unique<TestSupport::ScriptedFacebookSdk>();
        // The plain pointer has to be taken before the move, because ownership goes to the
        // service. It must not be used once the service is given another SDK.
        sdk = scripted.get();
        FacebookSocialService::ResetForTests(std::move(scripted));
        Game::AppleSignInService::ResetForTests();
    }
    void TearDown() override
    {
        // The platform's own SDK goes back in, so that no later test meets this one's script or
        // URL opener.
        FacebookSocialService::ResetForTests(Game::CreateFacebookSdk());
        Game::AppleSignInService::ResetForTests();
        FacebookSocialService::SetUrlOpener(nullptr);
        PlayerWorld::TearDown();
    }
    // Needs a player, so it cannot be called after a test has reset it.
    const std::string& SocialId() const { return player->Settings()->SocialId(); }

    TestSupport::ScriptedFacebookSdk* sdk = nullptr;
};

TEST_F(SocialServicesTest, OnlyTheLastLoginIsAnsweredAndOnlyASignedInResultSetsTheId)
{
    FacebookSocialService& service = FacebookSocialService::Instance();
    std::vector<std::string> answered;
    service.Login([&answered](ESocialService s) { answered.push_back("first " + std::to_string(static_cast<int>(s))); });
    service.Login([&answered](ESocialService s) { answered.push_back("second " + std::to_string(static_cast<int>(s))); });
    // The second login goes to the SDK as well, although the first is still unanswered.
    EXPECT_EQ(sdk->permissions, (std::vector<std::string>{"public_profile", "public_profile"}));

    // The SDK answers both; only the second callback waits, and a failed
    // login still reports Facebook and leaves the id alone.
    player->Settings()->SetSocialId("earlier-id");
    sdk->AnswerLogin(std::nullopt);
    // The 2 is the numeric value of ESocialService::Facebook. The first callback was replaced by
    // the second login and is never called.
    EXPECT_EQ(answered, std::vector<std::string>{"second 2"});
    EXPECT_EQ(SocialId(), "earlier-id");
    EXPECT_FALSE(service.IsLoggedIn());
    sdk->AnswerLogin(std::nullopt);
    EXPECT_EQ(answered.size(), 1u) << "the callback is used once";

    service.Login([&answered](ESocialService) { answered.push_back("third"); });
    sdk->AnswerLogin("1000123456789");
    EXPECT_EQ(answered.back(), "third");
    EXPECT_TRUE(service.IsLoggedIn());
    EXPECT_EQ(SocialId(), "1000123456789");
    EXPECT_EQ(service.LoginResult(), std::optional<std::string>("1000123456789"));

    service.Logout();
    // The logout clears the id in the settings as well as calling the SDK.
    EXPECT_EQ(SocialId(), "");
    EXPECT_EQ(sdk->logouts, 1);
    EXPECT_FALSE(service.IsLoggedIn());
}

TEST_F(SocialServicesTest, ThisPlatformsSdkSignsNobodyInButStillAnswersWithFacebook)
{
    FacebookSocialService::ResetForTests(Game::CreateFacebookSdk());
    FacebookSocialService& service = FacebookSocialService::Instance();
    std::optional<ESocialService> answered;
    service.Login([&answered](ESocialService s) { answered = s; });
    // Nothing is pumped in between, so the answer has to arrive within the Login call itself.
    EXPECT_EQ(answered, ESocialService::Facebook);
    EXPECT_FALSE(service.IsLoggedIn());
    EXPECT_EQ(SocialId(), "");
}

TEST_F(SocialServicesTest, AppleIsLoggedInOnlyWithASocialIdAndLogoutClearsIt)
{
    Game::AppleSignInService& apple = Game::AppleSignInService::Instance();
    EXPECT_FALSE(apple.IsLoggedIn()) << "nothing on this platform sets the flag";
    // The flag alone is not enough: a login also needs a player with a non-empty social id.
    apple.SetLoggedInFlagForTests(true);
    EXPECT_FALSE(apple.IsLoggedIn()) << "no social id";
    player->Settings()->SetSocialId("apple-id");
    EXPECT_TRUE(apple.IsLoggedIn());
    apple.Logout();
    EXPECT_EQ(SocialId(), "");
    EXPECT_FALSE(apple.IsLoggedIn());

    // Without a player nobody is signed in.
    apple.SetLoggedInFlagForTests(true);
    player->Settings()->SetSocialId("apple-id");
    // Flag and social id were both set again first, so the missing player is the only thing left
    // that can make the answer false.
    player.reset();
    EXPECT_FALSE(apple.IsLoggedIn());
}

TEST_F(SocialServicesTest, AppleInitialisesOnceAndPumpsItsManagerEachFrame)
{
    // Counts into the test's own variable, since the manager itself is handed over to the service.
    struct CountingManager final : Game::IAppleAuthManager {
        explicit CountingManager(int& n) : updates(n) {}
        void Update() override { ++updates; }
        int& updates;
    };
    int updates = 0;
    Game::AppleSignInService& apple = Game::AppleSignInService::Instance();
    apple.SetAuthManager(std::make_unique<CountingManager>(updates));
    bool called = false;
    apple.Initialize([&called] { called = true; });
    apple.Initialize([&called] { called = true; });
    EXPECT_TRUE(apple.IsInitialized());
    app->StepFrames(3, 0.02f);
    // Two registrations would give 6 updates for the 3 frames.
    EXPECT_EQ(updates, 3) << "registered once";
    EXPECT_FALSE(called);
}

TEST_F(SocialServicesTest, AGroupOpensInTheAppOrOnTheWebsite)
{
    std::vector<std::string> opened;
    FacebookSocialService::SetUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    FacebookSocialService::Instance().OpenGroupId("quillmere");
    EXPECT_EQ(opened, std::vector<std::string>{"https://www.facebook.com/groups/quillmere"});
    EXPECT_EQ(FacebookSocialService::GroupUrl("123", true), "fb://group/123");
    EXPECT_EQ(FacebookSocialService::GroupUrl("a/../b?x", false).find('/', 32), std::string::npos)
        << "an id stays one path segment";
}

TEST(GoogleSocialServiceTest, AnExternalSignInReportsGoogleWhenSomeoneWaits)
{
    Game::GoogleSocialService google;
    // With no callback set, the result goes to nobody, and it is not delivered later when one is
    // attached.
    google.OnCompleted_Login(true, "");
    std::vector<ESocialService> reported;
    google.SetOnCompletedAuthExternal([&reported](ESocialService s) { reported.push_back(s); });
    google.OnCompleted_Login(false, "cancelled");
    // A cancelled sign-in reports Google too, so the callback says which service answered, not
    // whether it worked.
    EXPECT_EQ(reported, std::vector<ESocialService>{ESocialService::Google});
    EXPECT_FALSE(google.IsLoggedIn());
}

} // namespace

} // namespace SocialServicesTests
