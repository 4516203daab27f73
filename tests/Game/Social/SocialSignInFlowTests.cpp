#include "Game/Analytics/ConsentMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Settings/SettingsController.h"
#include "Game/Social/Services/AppleSignInService.h"
#include "Game/Social/Services/FacebookSocialService.h"
#include "Game/Social/SocialSignInFlow.h"
#include "Game/Windows/FbSubscriptionErrorWindow.h"
#include "Platform/Platform.h"
#include "Support/AnalyticsRecorder.h"
#include "Support/GameSessionWorld.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedFacebookSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SocialSignInFlowTests {

namespace {

using namespace Norvellan::Game;
using QmTest::TestServer;

// The sign-in against the loopback server, the Facebook service over a scripted SDK.
class SocialSignInFlowTest : public TestSupport::GameSessionWorld {
protected:
    void SetUp() override
    {
        GameSessionWorld::SetUp();
        auto scripted = std::make_unique<TestSupport::ScriptedFacebookSdk>();
        sdk = scripted.get();
        FacebookSocialService::ResetForTests(std::move(scripted));
        AppleSignInService::ResetForTests();
        Start();
        BeginSession();
        sync->Activate();
        TestSupport::AnalyticsRecorder::Install([this](Norvellan::Core::EventData& data) {
            if (auto* checkIn = dynamic_cast<CheckInMeta*>(&data))
                checkIns.push_back(checkIn->status);
        });
    }
    void TearDown() override
    {
        Engine::Platform::SetRuntimeForTests({});
        GameAnalyticsController::Reset();
        FacebookSocialService::ResetForTests(CreateFacebookSdk());
        AppleSignInService::ResetForTests();
        GameSessionWorld::TearDown();
    }
    std::vector<std::string> OpenedWindows() const
    {
        std::vector<std::string> names;
        for (const auto& request : windows->Opened())
            names.push_back(request.window);
        return names;
    }
    // Starts the flow and waits until the init request has answered.
    void StartAndWaitForInit(bool invitation)
    {
        SocialSignInFlow::Options options;
        options.invitation = invitation;
        options.onLoginReported = [this] { ++reported; };
        SocialSignInFlow::Start(std::move(options));
        EXPECT_FALSE(sync->IsActive()) << "the sync stops while the sign-in runs";
        ASSERT_TRUE(PumpUntil([this] { return !sdk->pendingLogins.empty() || !windows->Opened().empty(); }));
    }

    TestSupport::ScriptedFacebookSdk* sdk = nullptr;
    std::vector<std::string> checkIns;
    int reported = 0;
};

// A failed init: the sync runs again, the no-connection alert opens (queued
// for the invitation, which has closed, at once for the settings), no login
// starts. The second start is refused at once, as the init failed just before.
TEST_F(SocialSignInFlowTest, AFailedInitRestartsTheSyncAndOpensTheInternetAlert)
{
    server->SetFault("initV3", TestServer::EFault::Http500);
    for (const bool invitation : {false, true}) {
        SCOPED_TRACE(invitation ? "the invitation" : "the settings");
        sync->Activate();
        const std::size_t opened = windows->Opened().size();
        SocialSignInFlow::Options options;
        options.invitation = invitation;
        options.onLoginReported = [this] { ++reported; };
        SocialSignInFlow::Start(std::move(options));
        if (!invitation) {
            EXPECT_FALSE(sync->IsActive()) << "the sync stops while the init request runs";
        }
        ASSERT_TRUE(PumpUntil([this, opened] { return windows->Opened().size() > opened; }));
        EXPECT_TRUE(sync->IsActive());
        ASSERT_EQ(windows->Opened().size(), opened + 1);
        EXPECT_EQ(windows->Opened().back().window, GameWindowManager::INTERNET_ALERT_WINDOW);
        EXPECT_EQ(windows->Opened().back().useQueue, invitation);
        EXPECT_TRUE(sdk->pendingLogins.empty());
    }
    EXPECT_EQ(Methods(), std::vector<std::string>{"initV3"});
    EXPECT_EQ(reported, 0);
}

// A login that fails or is cancelled restarts the sync it stopped; a failure
// that has an answer logs it with the raw payload redacted and opens the
// error window; a cancelled one logs nothing.
TEST_F(SocialSignInFlowTest, AFailedOrCancelledLoginRestartsTheSyncAndLogsThePayloadRedacted)
{
    const struct {
        const char* what;
        bool cancelled;
        bool invitation;
        int loggedLines;
    } cases[] = {
        {"a failure from the settings", false, false, 1},
        {"a cancel from the invitation", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sync->Activate();
        const std::size_t opened = windows->Opened().size();
        checkIns.clear();
        StartAndWaitForInit(c.invitation);
        ASSERT_EQ(sdk->pendingLogins.size(), 1u);
        EXPECT_EQ(sdk->permissions.back(), FacebookSocialService::READ_PERMISSION);
        sdk->details = {true, c.cancelled, "access denied", "{\"token\":\"SECRET-TOKEN-42\"}"};
        TestSupport::LogCapture log;
        sdk->AnswerLogin(std::nullopt);
        EXPECT_TRUE(sync->IsActive()) << "the game goes on unsigned, with its sync";
        EXPECT_EQ(log.Count(Engine::LogType::Error, "FB LoginResult Error=access denied"), c.loggedLines);
        EXPECT_EQ(log.Count(Engine::LogType::Error, "FB LoginResult RawResult=<redacted 27 bytes>"), c.loggedLines);
        EXPECT_FALSE(log.Mentions("SECRET-TOKEN-42"));
        EXPECT_EQ(log.Mentions("OnSocialLoginDone"), c.invitation);
        ASSERT_EQ(windows->Opened().size(), opened + 1);
        EXPECT_EQ(windows->Opened().back().window, FbSubscriptionErrorWindow::PREFAB);
        EXPECT_EQ(windows->Opened().back().useQueue, c.invitation);
        EXPECT_EQ(checkIns, c.invitation ? std::vector<std::string>{"error"} : std::vector<std::string>{});
    }
    EXPECT_EQ(reported, 2);
    EXPECT_EQ(Methods(), std::vector<std::string>{"initV3"}) << "the second sign-in reuses the done init";
}

// A signed-in player: nothing reopens the sync (the restart of the game does),
// no error window; the invitation logs its reward step.
TEST_F(SocialSignInFlowTest, ASignedInPlayerKeepsTheSyncStoppedForTheRestart)
{
    StartAndWaitForInit(true);
    sdk->AnswerLogin("1000123456789");
    EXPECT_FALSE(sync->IsActive());
    EXPECT_TRUE(windows->Opened().empty());
    EXPECT_EQ(checkIns, std::vector<std::string>{"reward"});
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(SocialSignInFlow::IsSignedIn(ESocialService::Facebook));
}

// The invitation asks for Facebook alone: on an Apple player already signed in
// with Apple, a failed Facebook login is a failure (error window, no restart),
// while the settings' sign-in counts either account.
TEST_F(SocialSignInFlowTest, TheInvitationCountsOnlyFacebookOnAPlayerSignedInWithApple)
{
    auto& client = const_cast<ControlClient&>(*ControlLibrary::Instance()->Client());
    client.appleAuthorizeButtonsEnabled = true;
    Engine::Platform::Runtime runtime;
    runtime.platform = Engine::Platform::RuntimePlatform::IPhonePlayer;
    Engine::Platform::SetRuntimeForTests(runtime);
    Player::Instance()->Settings()->SetSocialId("apple-000123");
    AppleSignInService::Instance().SetLoggedInFlagForTests(true);
    ASSERT_TRUE(AppleSignInService::Instance().IsLoggedIn());
    EXPECT_TRUE(SocialSignInFlow::IsSignedIn(ESocialService::Apple));

    StartAndWaitForInit(true);
    ASSERT_EQ(sdk->pendingLogins.size(), 1u);
    sdk->details = {true, false, "access denied", "{}"};
    sdk->AnswerLogin(std::nullopt);
    EXPECT_TRUE(sync->IsActive()) << "no restart comes: the sync runs again";
    ASSERT_EQ(OpenedWindows(), std::vector<std::string>{FbSubscriptionErrorWindow::PREFAB});
    EXPECT_EQ(checkIns, std::vector<std::string>{"error"});
}

// One device, two accounts: the device's own ("p1") and a Facebook account
// played on another device. Signing in offers the choice between the local
// save and the account's; signing out again offers it for the device's
// account too, also when the game was closed once between its init and its
// authorisation, and taking that account's copy back brings in nothing of the
// other's: not its progress, not its purchases.
TEST_F(SocialSignInFlowTest, SigningInAndOutLeavesEachAccountsSaveToThePlayersChoice)
{
    RunStartup();
    ASSERT_EQ(player->Settings()->MobileId(), "p1");
    player->GetData()->levels.lastPlayedSeed = 11;
    player->SaveData();
    bool uploaded = false;
    sync->UpdateData(true, [&uploaded](bool ok) { uploaded = ok; });
    ASSERT_TRUE(PumpUntil([&uploaded] { return uploaded; }));
    const auto copyOf
        = [this](const char* account) { return PlayerData::FromJson(server->AccountOf(account)->syncData); };
    ASSERT_EQ(copyOf("p1").levels.lastPlayedSeed, 11);

    PlayerData social = copyOf("p1");
    social.levels.lastPlayedSeed = 22;
    BillingData::BillingItem purchase;
    purchase.timestamp = 555;
    purchase.bankId = 7;
    purchase.price = 9.99;
    social.billing.AddItem(purchase);
    TestServer::Account account;
    account.userId = 50;
    account.platformId = "1000123456789";
    account.syncData = social.ToJson();
    account.lastSyncDevice = "another-device";
    account.lastSyncStamp = 1700000000000LL;
    server->PutAccount(account);

    std::vector<std::string> choices;
    windows->SetResponder(
        [&choices](const GameWindowManager::WindowRequest& request, GameWindowManager::Answer answer) {
            choices.push_back(request.window);
            answer(GameWindowManager::CHOICE_SERVER_COPY);
        });
    // A later run of the game: its start-up up to the choice, or (authorise
    // false) closed once its init request has answered.
    const auto nextRun = [this](bool authorise) {
        EndSession();
        Restart();
        BeginSession();
        if (authorise) {
            RunStartup();
            return;
        }
        auto init = controller->InitProcess();
        ASSERT_TRUE(RunOnline(*init));
    };
    const auto settle = [this] {
        bool settled = false;
        sync->Finalize([&settled] { settled = true; });
        ASSERT_TRUE(PumpUntil([&settled] { return settled; }));
    };

    StartAndWaitForInit(false);
    sdk->AnswerLogin("1000123456789");
    nextRun(true);
    ASSERT_TRUE(sync->VersionControlData().has_value());
    settle();
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 22);
    EXPECT_EQ(copyOf("1000123456789").levels.lastPlayedSeed, 22);

    FacebookSocialService::Instance().Logout();
    nextRun(false);
    ASSERT_EQ(player->Settings()->Id(), 1u) << "the device's account again";
    nextRun(true);
    EXPECT_TRUE(sync->VersionControlData().has_value()) << "the device's account's save is offered, not overwritten";
    EXPECT_EQ(copyOf("p1").levels.lastPlayedSeed, 11);
    settle();
    EXPECT_EQ(choices, std::vector<std::string>(2, GameWindowManager::VERSION_CONTROL_WINDOW));
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 11);
    EXPECT_TRUE(player->GetData()->billing.items.empty());
    const PlayerData device = copyOf("p1");
    EXPECT_EQ(device.levels.lastPlayedSeed, 11);
    EXPECT_TRUE(device.billing.items.empty());
    EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, player->Settings()->Hash());
}

} // namespace

} // namespace SocialSignInFlowTests
