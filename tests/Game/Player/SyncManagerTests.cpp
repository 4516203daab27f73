#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/EventLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Windows/AlertWindow.h"
#include "Game/Windows/VersionAlertWindow.h"
#include "Game/Windows/VersionControlItem.h"
#include "Game/Windows/VersionControlWindow.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/DoggyBankOffer.h"
#include "Support/GameSessionWorld.h"
#include "Support/ShippedPackages.h"
#include "Support/TempDir.h"
#include "Tween/TweenDriver.h"
#include "Ui/Button.h"
#include "Ui/InputField.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

namespace SyncManagerTests {

namespace {

using namespace Norvellan;
using Game::BillingData;
using Game::PlayerData;
using QmTest::TestServer;

BillingData::BillingItem Purchase(std::int64_t timestamp, std::int32_t bankId)
{
    BillingData::BillingItem item;
    item.timestamp = timestamp;
    item.bankId = bankId;
    item.price = 1.99;
    return item;
}

// Frames of one device second each, the device clock moving with them.
void PlayDeviceSeconds(Engine::App& app, TestSupport::ManualClock& clock, int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        clock.nowMs += 1000;
        app.StepFrame(1.0f);
    }
}

class SyncManagerTest : public TestSupport::GameSessionWorld {
protected:
    // The first installation: a new player registered and uploaded as "p1".
    void StartFirstInstallation()
    {
        Start();
        BeginSession();
        RunStartup();
        ASSERT_EQ(player->Settings()->MobileId(), "p1");
        firstHash = player->Settings()->Hash();
        sync->Activate();
    }

    // A second installation signed in to the same account, through its
    // start-up: init and authorise, which settles the server copy.
    void StartSecondInstallation(bool dirty)
    {
        SwitchInstallation(second.Path());
        player->Settings()->SetMobileId("p1");
        player->Settings()->SetIsDirty(dirty);
        BeginSession();
        RunStartup();
    }

    // The server copy as the first installation left it, changed by edit.
    void EditServerCopy(const std::function<void(PlayerData&)>& edit, const std::string& device)
    {
        TestServer::Account account = *server->AccountOf("p1");
        PlayerData record = PlayerData::FromJson(account.syncData);
        edit(record);
        account.syncData = record.ToJson();
        account.lastSyncDevice = device;
        account.lastSyncStamp = 1700000000000LL;
        server->PutAccount(account);
    }

    // The init request, then "authorize" with the save marked as given: its
    // reply settles the server copy.
    void InitThenAuthorise(bool dirty)
    {
        bool initOk = false;
        controller->TrySendInitRequest(std::function<void(bool)>([&initOk](bool ok) { initOk = ok; }));
        ASSERT_TRUE(PumpUntil([&] { return initOk; }));
        player->Settings()->SetIsDirty(dirty);
        bool authorised = false;
        controller->TrySendAuthorizeRequest([&authorised] { authorised = true; });
        ASSERT_TRUE(PumpUntil([&] { return authorised; }));
    }

    PlayerData ServerCopy() const { return PlayerData::FromJson(server->AccountOf("p1")->syncData); }

    // The save as it stands goes up and the server holds its reply; done is
    // set when the upload ends. False when the server never got it.
    bool UploadWithTheReplyHeld(bool& done)
    {
        server->SetFault("sync.setData", TestServer::EFault::Delay);
        const std::size_t sent = server->Requests().size();
        sync->Sync([&done] { done = true; });
        return server->WaitForRequests(sent + 1);
    }

    bool UpdateNow(bool force = true)
    {
        std::optional<bool> outcome;
        sync->UpdateData(force, [&outcome](bool ok) { outcome = ok; });
        EXPECT_TRUE(PumpUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }

    static Game::ControlClient& Control() { return Game::ControlLibrary::Instance()->Data()->client; }

    TestSupport::TempDir second;
    TestSupport::TempDir third;
    std::string firstHash;
};

TEST_F(SyncManagerTest, AFreshAccountGetsTheLocalRecordUploadedWithoutAMerge)
{
    Start();
    player->Settings()->SetMobileId("p5");
    TestServer::Account account;
    account.platformId = "p5";
    server->PutAccount(account);
    BeginSession();
    // Clean, the authorise reply's empty copy is only merged.
    InitThenAuthorise(false);
    player->GetData()->sessionId = 41;
    player->SaveData();
    sync->Activate();
    EXPECT_TRUE(UpdateNow());
    EXPECT_EQ(Methods(), (std::vector<std::string>{"initV3", "authorize", "sync.getData", "sync.setData"}));
    const auto stored = server->AccountOf("p5");
    EXPECT_EQ(stored->lastSyncDevice, player->Settings()->Hash());
    EXPECT_EQ(PlayerData::FromJson(stored->syncData).sessionId, 41);
    EXPECT_FALSE(player->Settings()->IsDirty());
    EXPECT_TRUE(sync->IsFirstSyncCompleted());
}

TEST_F(SyncManagerTest, TheSameInstallationMergesItsPurchasesWithoutDuplicatesAndKeepsTheLargerSession)
{
    StartFirstInstallation();
    player->GetData()->billing.AddItem(Purchase(100, 1));
    player->GetData()->sessionId = 4;
    player->SaveData();
    EditServerCopy(
        [](PlayerData& copy) {
            copy.billing.items.clear();
            copy.billing.AddItem(Purchase(100, 1));
            copy.billing.AddItem(Purchase(200, 2));
            copy.sessionId = 9;
            copy.type = "admin";
        },
        firstHash);
    sync->Activate();
    EXPECT_TRUE(UpdateNow());
    ASSERT_EQ(player->GetData()->billing.items.size(), 2u);
    EXPECT_EQ(player->GetData()->billing.items[1].timestamp, 200);
    EXPECT_EQ(player->GetData()->sessionId, 9);
    // The server decides the role of its own copy.
    EXPECT_EQ(player->GetData()->type, "admin");
    EXPECT_EQ(ServerCopy().billing.items.size(), 2u);
}

TEST_F(SyncManagerTest, AnotherInstallationsCopyReplacesACleanRecordKeepingLocalPurchasesAndTheServersRole)
{
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 17;
    player->SaveData();
    ASSERT_TRUE(UpdateNow());
    ASSERT_EQ(ServerCopy().levels.lastPlayedSeed, 17);
    EditServerCopy([](PlayerData& copy) { copy.type = "user"; }, firstHash);

    SwitchInstallation(second.Path());
    player->Settings()->SetMobileId("p1");
    player->GetData()->billing.AddItem(Purchase(300, 3));
    player->GetData()->payerluckyCouponEventItem.isItemPurchased = true;
    // A forged role in the local record.
    player->GetData()->type = "admin";
    player->ForcedSave();
    BeginSession();
    // The init reply marks the save; clean, the other copy wins.
    InitThenAuthorise(false);

    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 17);
    EXPECT_EQ(player->GetData()->billing.items.size(), 1u);
    EXPECT_TRUE(player->GetData()->payerluckyCouponEventItem.isItemPurchased);
    EXPECT_EQ(player->GetData()->type, "user");
    const auto account = server->AccountOf("p1");
    EXPECT_EQ(account->lastSyncDevice, player->Settings()->Hash());
    EXPECT_NE(account->lastSyncDevice, firstHash);
    EXPECT_EQ(ServerCopy().type, "user");
    EXPECT_EQ(ServerCopy().billing.items.size(), 1u);
}

// The record was last uploaded to another account of this device (a social
// sign-in since): that account's copy is not this record's own even though it
// names this device, and a clean record takes it without bringing the other
// account's progress or purchases in.
TEST_F(SyncManagerTest, ACopyOfAnotherAccountNamingThisDeviceReplacesACleanRecordWithNothingOfTheOther)
{
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 17;
    player->GetData()->billing.AddItem(Purchase(300, 3));
    player->SaveData();
    ASSERT_TRUE(UpdateNow());
    TestServer::Account social;
    social.userId = 9;
    social.platformId = "1000987654321";
    PlayerData copy = ServerCopy();
    copy.levels.lastPlayedSeed = 33;
    copy.billing.items.clear();
    social.syncData = copy.ToJson();
    social.lastSyncDevice = firstHash;
    social.lastSyncStamp = 1700000000000LL;
    server->PutAccount(social);

    EndSession();
    player->Settings()->SetSocialId(social.platformId);
    BeginSession();
    InitThenAuthorise(false);
    EXPECT_FALSE(sync->VersionControlData().has_value());
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 33);
    EXPECT_TRUE(player->GetData()->billing.items.empty());
    const PlayerData uploaded = PlayerData::FromJson(server->AccountOf(social.platformId)->syncData);
    EXPECT_EQ(uploaded.levels.lastPlayedSeed, 33);
    EXPECT_TRUE(uploaded.billing.items.empty());
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 17) << "the first account's copy is left as it was";
}

TEST_F(SyncManagerTest, TakingAServerCopyDuringPlayRebindsEverySubcontroller)
{
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 23;
    player->SaveData();
    ASSERT_TRUE(UpdateNow());
    SwitchInstallation(second.Path());
    player->Settings()->SetMobileId("p1");
    BeginSession();
    RunStartup();
    // The server copy moves on elsewhere while this installation plays, clean.
    EditServerCopy([](PlayerData& copy) { copy.levels.lastPlayedSeed = 30; }, "another-device");
    player->Settings()->SetIsDirty(false);
    sync->Activate();
    // Only a dirty record reads the copy.
    player->Settings()->SetIsDirty(true);
    player->Settings()->SetIsDirty(false);
    sync->Merge(Game::Server::ResponseGame{"another-device", 1, std::make_shared<PlayerData>(ServerCopy()), 1},
                nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !player->Settings()->IsDirty(); }));
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 30);
    ASSERT_TRUE(player->Lives);
    EXPECT_EQ(player->Lives->Record(), player->GetData());
}

// Rebinding goes controller by controller, and a controller's set-up may read
// another's slice: the replaced record must still be there while it does.
TEST_F(SyncManagerTest, TakingAServerCopyWhileAnOfferRunsLeavesEveryControllerOnTheNewRecord)
{
    Game::BankLibItem bank;
    const auto offerIsOnTheRecord = [this] {
        const Game::BaseSpecialOfferController* offer = player->SpecialOffers->GetOffer(Game::BankType::DoggyBank);
        return offer && offer->Data() == &player->GetData()->specialOfferData.GetOffer(Game::BankType::DoggyBank);
    };

    // Lives that came back while the copy lay on the server: their set-up
    // logs, and the log reads the running offer.
    const auto livesLongAgo = [](PlayerData& copy) {
        copy.levels.lastPlayedSeed = 30;
        copy.lives.count = 1;
        copy.lives.lastAutoIncrementStamp = 1;
    };

    // Clean during play, another installation's copy is taken.
    StartFirstInstallation();
    TestSupport::RunDoggyBank(*player, bank, 10);
    EditServerCopy(livesLongAgo, "another-device");
    player->Settings()->SetIsDirty(false);
    bool merged = false;
    sync->Merge(Game::Server::ResponseGame{"another-device", 1, std::make_shared<PlayerData>(ServerCopy()), 1},
                [&merged] { merged = true; });
    ASSERT_TRUE(PumpUntil([&merged] { return merged; }));
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 30);
    EXPECT_TRUE(offerIsOnTheRecord());

    // At the next start of another installation the player takes the server copy.
    EditServerCopy(livesLongAgo, "another-device");
    StartSecondInstallation(true);
    ASSERT_TRUE(sync->VersionControlData().has_value());
    TestSupport::RunDoggyBank(*player, bank, 10);
    windows->SetResponder([](const auto&, Game::GameWindowManager::Answer answer) {
        answer(Game::GameWindowManager::CHOICE_SERVER_COPY);
    });
    bool finalized = false;
    sync->Finalize([&finalized] { finalized = true; });
    ASSERT_TRUE(PumpUntil([&finalized] { return finalized; }));
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 30);
    EXPECT_TRUE(offerIsOnTheRecord());
}

// Taking the copy sets the events up again: what they decide from the
// player's level comes from the copy, not from the record it replaced.
TEST_F(SyncManagerTest, TakingAServerCopyDuringPlaySetsTheEventsUpOnTheCopysLevel)
{
    StartFirstInstallation();
    // A newcomer's one-off double keys run for players up to level 5, then the daily one.
    const auto events = Game::LibrariesData::FromJson(R"({"event": [
        {"id": 20, "targeting": [{"data": {"level": {"min": -1, "max": 5}}}],
         "event": {"type": "doubleKeys", "begin": 0, "end": 0, "duration": 600, "iteration": -1, "oneOff": true}},
        {"id": 21, "targeting": [],
         "event": {"type": "doubleKeys", "begin": 1767225600000, "end": 0, "duration": 86400, "iteration": 0}}]})");
    Game::EventLibrary::Instance()->Load(*events);
    player->GetData()->levels.currentLevelOrder = 40;
    EditServerCopy(
        [](PlayerData& copy) {
            copy.levels.currentLevelOrder = 2;
            copy.doubleKeysEventItem = {};
            copy.completedNewbieEvents.clear();
        },
        "another-device");
    player->Settings()->SetIsDirty(false);
    bool merged = false;
    sync->Merge(Game::Server::ResponseGame{"another-device", 1, std::make_shared<PlayerData>(ServerCopy()), 1},
                [&merged] { merged = true; });
    ASSERT_TRUE(PumpUntil([&merged] { return merged; }));
    ASSERT_EQ(player->GetData()->levels.currentLevelOrder, 2u);
    EXPECT_TRUE(player->GetData()->completedNewbieEvents.empty());
    EXPECT_EQ(player->GetData()->doubleKeysEventItem.bankId, 20);
}

TEST_F(SyncManagerTest, AnotherInstallationsCopyClashingWithLocalChangesIsKeptAndOfferedAtTheNextStart)
{
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 12;
    player->SaveData();
    ASSERT_TRUE(UpdateNow());
    const std::size_t before = server->Requests().size();

    StartSecondInstallation(true);
    EXPECT_TRUE(sync->VersionControlData().has_value());
    EXPECT_NE(player->GetData()->levels.lastPlayedSeed, 12);
    const auto sent = Methods();
    EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()),
              (std::vector<std::string>{"initV3", "authorize"}));
    EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, firstHash);

    // A timer round while the conflict is kept uploads nothing either.
    sync->Activate();
    EXPECT_TRUE(UpdateNow());
    EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, firstHash);

    player->SetAbLibraryMode(5, "ab5", "t", "n");
    windows->SetResponder([](const Game::GameWindowManager::WindowRequest& request, Game::GameWindowManager::Answer answer) {
        EXPECT_EQ(request.window, Game::GameWindowManager::VERSION_CONTROL_WINDOW);
        EXPECT_EQ(request.texts.at("title"), "Which game?");
        EXPECT_EQ(request.texts.at("serverDate"), std::to_string(1700000000123LL));
        answer(Game::GameWindowManager::CHOICE_SERVER_COPY);
    });
    bool finalized = false;
    ASSERT_TRUE(controller->InitResponseControl());
    ASSERT_TRUE(controller->InitResponseControl()->window);
    ASSERT_TRUE(controller->InitResponseControl()->window->versionControl);
    ASSERT_TRUE(sync->VersionControlData());
    sync->Finalize([&finalized] { finalized = true; });
    ASSERT_TRUE(PumpUntil([&] { return finalized; }));
    EXPECT_EQ(windows->Opened().size(), 1u);
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 12);
    EXPECT_FALSE(sync->VersionControlData().has_value());
    EXPECT_EQ(player->GetCurrentLibraryMode(), Game::LibraryMode::Main);
    EXPECT_EQ(controller->InitResponseCurrentLibrary().version, controller->InitResponseMainLibrary().version);
    EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, player->Settings()->Hash());
}

// The windows on a windows layer of the shipped UI package, as the game shows them.
class SyncManagerShownWindowsTest : public SyncManagerTest {
protected:
    void ShowWindows()
    {
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        TestSupport::CopyShippedPackages();
        ui = TestSupport::LoadShippedMainUi([this] { app->StepFrames(1, 1.0f / 30.0f); });
        ASSERT_NE(ui, nullptr);
        windows.reset();
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
        windows = std::make_unique<Game::GameWindowManager>(layer, ui.get());
    }
    void TearDown() override
    {
        windows.reset();
        Engine::SceneManager::Reset();
        ui.reset();
        tweens.reset();
        scenes.reset();
        SyncManagerTest::TearDown();
    }
    void Frames() { app->StepFrames(20, 1.0f / 30.0f); }
    static void Press(Engine::Component& window, const char* button)
    {
        Engine::PointerEventData data;
        window.GetTransform().Find(button)->GetGameObject().GetComponent<Engine::Button>()->OnPointerClick(data);
    }
    template <typename T>
    static T* Shown(const char* templateName)
    {
        Engine::GameObject* object = Game::GameWindowManager::CachedWindowAsset(templateName);
        return object && object->ActiveSelf() ? object->GetComponent<T>() : nullptr;
    }

    std::unique_ptr<Engine::SceneDriver> scenes;
    std::unique_ptr<Engine::TweenDriver> tweens;
    std::shared_ptr<Core::AssetFactory> ui;
    Engine::Transform* layer = nullptr;
};

TEST_F(SyncManagerShownWindowsTest, TheSaveChoiceAndTheSessionErrorAreAnsweredThroughTheirButtons)
{
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 12;
    player->SaveData();
    ASSERT_TRUE(UpdateNow());
    StartSecondInstallation(true);
    ASSERT_TRUE(sync->VersionControlData().has_value());
    ShowWindows();
    if (HasFatalFailure())
        return;

    bool finalized = false;
    sync->Finalize([&finalized] { finalized = true; });
    Frames();
    auto* choice = Shown<Game::VersionControlWindow>(Game::VersionControlWindow::PREFAB);
    ASSERT_NE(choice, nullptr);
    const auto* title = choice->GetTransform().Find("title")->GetGameObject().GetComponent<Engine::Text>();
    EXPECT_EQ(title->GetText(), "Which game?") << "the init reply's texts";
    // The server copy is dated by the device's day.
    EXPECT_EQ(choice->RemoteItem()->DateText(),
              Game::VersionControlWindow::FormatDate(choice->RemoteTimestamp(), true));
    Press(*choice, Game::VersionControlWindow::REMOTE_BUTTON);
    Frames();
    auto* confirm = Shown<Game::VersionAlertWindow>(Game::VersionAlertWindow::PREFAB);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->PartText("title"), "Sure?");
    confirm->Input()->SetText("JA");
    Press(*confirm, Game::VersionAlertWindow::CONFIRM_BUTTON);
    ASSERT_TRUE(PumpUntil([&] { return finalized; }));
    Frames();
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 12) << "the server's copy was taken";
    EXPECT_FALSE(sync->VersionControlData().has_value());
    EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, player->Settings()->Hash());
    EXPECT_EQ(Shown<Game::VersionControlWindow>(Game::VersionControlWindow::PREFAB), nullptr);

    // The server ends the session: its alert's button quits the game.
    server->SetFault("sync.getData", TestServer::EFault::SessionCode6);
    player->Settings()->SetIsDirty(true);
    sync->UpdateData(true, [](bool) {});
    ASSERT_TRUE(PumpUntil([&] { return Shown<Game::AlertWindow>(Game::AlertWindow::PREFAB) != nullptr; }));
    Frames();
    auto* sessionError = Shown<Game::AlertWindow>(Game::AlertWindow::PREFAB);
    ASSERT_NE(sessionError, nullptr);
    EXPECT_FALSE(app->IsQuitting());
    Press(*sessionError, Game::AlertWindow::OK_BUTTON);
    EXPECT_TRUE(app->IsQuitting());
}

TEST_F(SyncManagerTest, AFailedReadOrUploadLeavesTheLocalSaveAsItWas)
{
    StartFirstInstallation();
    sync->Activate();
    for (const char* method : {"sync.getData", "sync.setData"}) {
        SCOPED_TRACE(method);
        player->GetData()->levels.lastPlayedSeed += 1;
        player->ForcedSave();
        player->Settings()->SetIsDirty(true);
        const auto saved = StoredSave();
        server->SetFault(method, TestServer::EFault::Http500);
        EXPECT_FALSE(UpdateNow());
        server->SetFault(method, TestServer::EFault::None);
        EXPECT_EQ(StoredSave(), saved);
        EXPECT_TRUE(player->Settings()->IsDirty());
    }

    // The game ends while the read is held: nothing of a reply was written.
    player->ForcedSave();
    const auto saved = StoredSave();
    server->SetFault("sync.getData", TestServer::EFault::Delay);
    const std::size_t sent = server->Requests().size();
    sync->UpdateData(nullptr, true);
    ASSERT_TRUE(server->WaitForRequests(sent + 1));
    EndSession();
    player.reset();
    server->ReleaseDelayed();
    EXPECT_EQ(StoredSave(), saved);
}

// An upload carries the save as it stood when sent: a change made while the
// upload was on its way keeps the save marked, and the next round sends it.
TEST_F(SyncManagerTest, AChangeMadeWhileAnUploadIsOnItsWayGoesWithTheNextRound)
{
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 10;
    player->Settings()->SetIsDirty(true);
    bool done = false;
    ASSERT_TRUE(UploadWithTheReplyHeld(done));
    player->GetData()->levels.lastPlayedSeed = 99;
    player->Settings()->SetIsDirty(true);
    server->SetFault("sync.setData", TestServer::EFault::None);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_TRUE(sync->IsLastUpdatingSuccess());
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 10);
    EXPECT_TRUE(player->Settings()->IsDirty());
    EXPECT_TRUE(UpdateNow());
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 99);
    EXPECT_FALSE(player->Settings()->IsDirty());
}

// An upload held past the watchdog counts as failed though the server kept
// it: the save stays marked, and the next round's newer copy goes after it
// and stays the server's.
TEST_F(SyncManagerTest, AnUploadThatTimesOutGoesAgainAndItsLateReplyChangesNothing)
{
    settings.requestTimeout = 600.0f;
    settings.watchdogTimeout = 5.0f;
    StartFirstInstallation();
    player->GetData()->levels.lastPlayedSeed = 10;
    player->Settings()->SetIsDirty(true);
    bool done = false;
    ASSERT_TRUE(UploadWithTheReplyHeld(done));
    app->StepFrames(6, 1.0f);
    ASSERT_TRUE(done);
    EXPECT_FALSE(sync->IsLastUpdatingSuccess());
    EXPECT_TRUE(player->Settings()->IsDirty());
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 10);

    server->SetFault("sync.setData", TestServer::EFault::None);
    player->GetData()->levels.lastPlayedSeed = 20;
    player->Settings()->SetIsDirty(true);
    EXPECT_TRUE(UpdateNow());
    server->ReleaseDelayed();
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 20);
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 20);
    EXPECT_FALSE(player->Settings()->IsDirty());
}

// The player's own save requests mark the save too, not only the
// sub-controllers' dispatches: a purchase credited mid-upload is not lost.
TEST_F(SyncManagerTest, APurchaseSavedWhileAnUploadIsOnItsWayGoesWithTheNextRound)
{
    StartFirstInstallation();
    player->ForcedSave();
    bool done = false;
    ASSERT_TRUE(UploadWithTheReplyHeld(done));
    player->AddBilling(Purchase(500, 7));
    server->SetFault("sync.setData", TestServer::EFault::None);
    server->ReleaseDelayed();
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_TRUE(player->Settings()->IsDirty());
    EXPECT_TRUE(UpdateNow());
    const PlayerData copy = ServerCopy();
    ASSERT_EQ(copy.billing.items.size(), 1u);
    EXPECT_EQ(copy.billing.items[0].bankId, 7);
}

// The server names another installation but holds no record of it: there is
// nothing to clash with, and the local changes go up.
TEST_F(SyncManagerTest, ChangesAreUploadedWhenTheServerNamesAnotherDeviceButHoldsNoRecord)
{
    StartFirstInstallation();
    TestServer::Account account = *server->AccountOf("p1");
    account.syncData.clear();
    account.lastSyncDevice = "another-device";
    account.lastSyncStamp = 1700000000000LL;
    server->PutAccount(account);
    player->GetData()->levels.lastPlayedSeed = 31;
    player->SaveData();
    EXPECT_TRUE(UpdateNow());
    ASSERT_FALSE(server->AccountOf("p1")->syncData.empty());
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 31);
    EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, firstHash);
    EXPECT_FALSE(player->Settings()->IsDirty());
    EXPECT_FALSE(sync->VersionControlData().has_value());
}

// A copy that is an empty object holds no save either: read as a record it
// would be all defaults, not even a new player's, and would replace the
// progress of a clean installation or be offered as the server's choice.
TEST_F(SyncManagerTest, AnotherInstallationsEmptyCopyLeavesTheLocalProgressAsItWas)
{
    StartFirstInstallation();
    for (const bool dirty : {false, true}) {
        SCOPED_TRACE(dirty ? "dirty" : "clean");
        TestServer::Account account = *server->AccountOf("p1");
        account.syncData = "{}";
        account.lastSyncDevice = firstHash;
        account.lastSyncStamp = 1700000000000LL;
        server->PutAccount(account);

        SwitchInstallation(dirty ? third.Path() : second.Path());
        player->Settings()->SetMobileId("p1");
        player->GetData()->levels.lastPlayedSeed = 44;
        player->ForcedSave();
        BeginSession();
        InitThenAuthorise(dirty);

        EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, 44);
        EXPECT_FALSE(sync->VersionControlData().has_value());
        if (dirty) {
            EXPECT_EQ(server->AccountOf("p1")->lastSyncDevice, player->Settings()->Hash());
            EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, 44);
        }
    }
}

TEST_F(SyncManagerTest, DirtyIsClearedOnlyWithAMobileIdAndTheTimerRunsEveryAutoSyncPeriod)
{
    struct Case {
        std::int32_t autoSyncTime;
        int period;
    };
    Start();
    for (const Case c : {Case{0, 30}, Case{-4, 30}, Case{12, 12}}) {
        Control().autoSyncTime = c.autoSyncTime;
        Game::SyncManager probe;
        EXPECT_EQ(probe.AutoSyncTime(), c.period);
    }
    Control().autoSyncTime = 0;
    // A server that names no player id.
    server->SetReply("initV3", nlohmann::json{{"game", {{"apiUrl", server->Host()}, {"pid", "1"}}},
                                              {"libraryList", {{{"version", "m"}}, {{"version", "c"}}, {{"version", "n"}}}}}
                                   .dump());
    BeginSession();
    // Known to nobody: no mobile id yet, so every upload leaves the mark.
    player->SaveData();
    sync->Activate();
    app->StepFrames(29, 1.0f);
    EXPECT_TRUE(server->Requests().empty());
    app->StepFrames(2, 1.0f);
    ASSERT_TRUE(PumpUntil([&] { return Methods().size() >= 2 && !sync->IsUpdating(); }));
    EXPECT_EQ(Methods().back(), "sync.setData");
    EXPECT_TRUE(player->Settings()->IsDirty());
    EXPECT_TRUE(sync->IsFirstSyncCompleted());
}

TEST_F(SyncManagerTest, GoingOnlineStartsARoundThroughTheMonitorsEventOnTheMainThread)
{
    StartFirstInstallation();
    sync->Activate();
    reachable->store(false);
    online->ProbeNow();
    app->StepFrame(0.0f);
    player->SaveData();
    const std::size_t before = server->Requests().size();
    std::vector<bool> seen;
    online->OnStatusChanged().Add([&seen](bool value) { seen.push_back(value); });
    reachable->store(true);
    online->ProbeNow();
    EXPECT_TRUE(seen.empty());
    app->StepFrame(0.0f);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    ASSERT_TRUE(PumpUntil([&] { return !sync->IsUpdating(); }));
    EXPECT_GT(server->Requests().size(), before);
}

// The server goes away mid-session before the online check sees it, the
// player plays on offline for hours, quits, plays again, and the connection
// comes back: nothing goes out while offline, and the progress of both runs
// reaches the server, which does not hand back its older copy.
TEST_F(SyncManagerTest, ProgressMadeOfflineAcrossAQuitIsUploadedWhenTheConnectionReturns)
{
    StartFirstInstallation();
    Game::Server::PingController& ping = Game::Server::PingController::Instance();
    ping.Initialize();
    ASSERT_TRUE(PumpUntil([&] { return ping.ApproximateServerTimeMs() != 0; }));
    const std::int32_t uploadedSeed = ServerCopy().levels.lastPlayedSeed;

    server->Stop();
    player->GetData()->levels.lastPlayedSeed = uploadedSeed + 1;
    player->SaveData();
    // The timer's round meets the stopped server and keeps the mark.
    PlayDeviceSeconds(*app, clock, 31);
    ASSERT_TRUE(PumpUntil([&] { return !sync->IsUpdating(); }));
    EXPECT_TRUE(player->Settings()->IsDirty());
    reachable->store(false);
    online->ProbeNow();
    app->StepFrame(0.0f);

    // Back, but unseen by the game: whatever it sent would arrive.
    server->Start();
    const std::size_t sentBefore = server->Requests().size();
    PlayDeviceSeconds(*app, clock, 2 * 3600);
    EXPECT_EQ(ping.GetTimeStamp(true), static_cast<std::uint64_t>(clock.nowMs / 1000));
    ping.Dispose();
    EndSession();
    Restart();
    BeginSession();
    sync->Activate();
    Game::Server::PingController& nextPing = Game::Server::PingController::Instance();
    nextPing.Initialize();
    player->GetData()->levels.lastPlayedSeed = uploadedSeed + 2;
    player->SaveData();
    PlayDeviceSeconds(*app, clock, 3600);
    EXPECT_EQ(server->Requests().size(), sentBefore);

    reachable->store(true);
    online->ProbeNow();
    app->StepFrame(0.0f);
    ASSERT_TRUE(PumpUntil([&] { return !sync->IsUpdating(); }));
    const std::vector<std::string> methods = Methods();
    const std::vector<std::string> after(methods.begin() + static_cast<std::ptrdiff_t>(sentBefore), methods.end());
    EXPECT_EQ(std::ranges::count(after, "initV3"), 1);
    EXPECT_EQ(std::ranges::count(after, "sync.getData"), 1);
    EXPECT_GE(std::ranges::count(after, "sync.setData"), 1);
    EXPECT_EQ(ServerCopy().levels.lastPlayedSeed, uploadedSeed + 2);
    EXPECT_EQ(player->GetData()->levels.lastPlayedSeed, uploadedSeed + 2);
    EXPECT_FALSE(player->Settings()->IsDirty());
    // The server's word on the time replaces the device's.
    EXPECT_EQ(nextPing.GetTimeStamp(true), server->ServerTime() / 1000);
}

// A server that fails every request while the online check says it is
// there is asked again on the timers' periods, not on every frame.
TEST_F(SyncManagerTest, AServerFailingEveryRequestIsAskedAgainOnlyOnTheTimersPeriods)
{
    StartFirstInstallation();
    Game::Server::PingController::Instance().Initialize();
    ASSERT_TRUE(PumpUntil([&] { return !sync->IsUpdating(); }));
    for (const char* method : {"initV3", "authorize", "sync.getData", "sync.setData", "ping"})
        server->SetFault(method, TestServer::EFault::Http500);
    const std::size_t sentBefore = server->Requests().size();
    player->SaveData();
    // Ten minutes in frames of a tenth of a second.
    for (int i = 0; i < 6000; ++i) {
        if (i % 10 == 0)
            clock.nowMs += 1000;
        app->StepFrame(0.1f);
        ASSERT_TRUE(PumpUntil([&] { return !sync->IsUpdating(); }));
    }
    std::map<std::string, int> counts;
    const std::vector<std::string> methods = Methods();
    for (std::size_t i = sentBefore; i < methods.size(); ++i)
        ++counts[methods[i]];
    // One round of the sync and at most one ping every 30 seconds.
    EXPECT_LE(counts["sync.getData"], 20);
    EXPECT_GE(counts["sync.getData"], 19);
    EXPECT_LE(counts["ping"], 21);
    EXPECT_LE(counts.size(), 2u);
    EXPECT_TRUE(player->Settings()->IsDirty());
}

} // namespace

} // namespace SyncManagerTests
