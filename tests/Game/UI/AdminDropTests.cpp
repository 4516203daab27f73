/*
 * Follows admin rewards from grant to confirmation, using a player signed in against a loopback
 * server. The fixture catches each reward window's title and answer callback, so a test decides
 * when a window closes. Rewards are put straight into the controller's list or arrive in an
 * "authorize" reply; TryShowAdminDropWindow then credits the coins, sends "takeRewards" and opens
 * the window. The tests compare the coin balance, the ids still listed by AdminRewardTakes and the
 * server's request log, which together tell a reward that is credited from one that is also
 * confirmed.
 */
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/SyncManager.h"
#include "Game/Server/AdminRewardTakes.h"
#include "Game/UI/GameUIController.h"
#include "Support/GameSessionWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace AdminDropTests {

namespace {

using namespace Norvellan;
using Game::Server::AdminRewardTakes;
using QmTest::TestServer;

// A known player, authorised against the loopback server, whose reward
// windows the test answers.
class AdminDropTest : public TestSupport::GameSessionWorld {
protected:
    void SetUp() override
    {
        GameSessionWorld::SetUp();
        Start();
        // The mobile id matches the account's platformId and is set before BeginSession, so the
        // session starts as the player with userId 7.
        player->Settings()->SetMobileId("p7");
        TestServer::Account account;
        account.platformId = "p7";
        account.userId = 7;
        server->PutAccount(account);
        BeginSession();
        RunStartup();
        // The answer callback is stored instead of being called, so a reward window stays open
        // until the test calls answers[i]. Other windows are only noted by id and get no answer.
        windows->SetResponder([this](const Game::GameWindowManager::WindowRequest& request,
                                     Game::GameWindowManager::Answer answer) {
            if (request.window != Game::GameWindowManager::ADMIN_DROP_WINDOW) {
                others.push_back(request.window);
                return;
            }
            shown.push_back(request.texts.at("title"));
            answers.push_back(std::move(answer));
        });
        ui = std::make_unique<Game::GameUIController>();
    }
    void TearDown() override
    {
        // The controller goes before the session world it was built on.
        ui.reset();
        GameSessionWorld::TearDown();
    }
    static Game::Server::AuthorizeResponse::ResponseReward Reward(std::int32_t id, std::int32_t coins)
    {
        // Only the first amount of the money drop is set. Reward(11, 30) is titled "Gift 11" and
        // raises Coins() by 30.
        return {id, "Gift " + std::to_string(id), "From us", Game::Drops::CreateMoneyDrop(coins, 0, 0, 0).ConvertToDropDataList()};
    }
    int Coins() const
    {
        // A player without a soft currency entry counts as having 0. The tests take the balance
        // first and compare differences, so the starting amount doesn't matter.
        for (const auto& entry : player->GetData()->moneyData.currencyCounts)
            if (entry.currencyId == Game::CurrencyLibrary::SOFT_ID)
                return entry.count;
        return 0;
    }
    int Takes() const
    {
        // Counts requests that arrived, whatever the reply was, so a take answered with an error
        // is included.
        const auto received = server->Requests();
        return static_cast<int>(std::count_if(received.begin(), received.end(),
                                              [](const TestServer::Received& r) { return r.method == "takeRewards"; }));
    }

    std::unique_ptr<Game::GameUIController> ui;
    std::vector<std::string> shown;
    // Runs parallel to shown: answers[i] closes the window whose title is shown[i].
    std::vector<Game::GameWindowManager::Answer> answers;
    std::vector<std::string> others;
};

TEST_F(AdminDropTest, TwoRewardsShowInTurnWithOneTakeEachAndOnDoneOnce)
{
    // Filling the list directly stands in for an "authorize" reply, so this test covers only the
    // showing and the taking.
    controller->rewards = {Reward(11, 30), Reward(12, 20)};
    const int coins = Coins();
    int done = 0;
    ui->TryShowAdminDropWindow([&done] { ++done; });
    // The first is credited and out of the list before its window opens.
    EXPECT_EQ(shown, (std::vector<std::string>{"Gift 11"}));
    EXPECT_EQ(controller->rewards.size(), 1u);
    EXPECT_EQ(Coins(), coins + 30);
    // No frame has been pumped yet, so the id is recorded as unconfirmed within the call itself,
    // not when a reply comes.
    EXPECT_EQ(AdminRewardTakes::Unconfirmed(), (std::vector<std::int32_t>{11}));
    // Both conditions are needed: the server may have received the take while its reply has not
    // been handled here yet.
    PumpUntil([this] { return Takes() == 1 && AdminRewardTakes::Unconfirmed().empty(); });
    EXPECT_TRUE(AdminRewardTakes::Unconfirmed().empty());
    answers[0](Game::GameWindowManager::CHOICE_OK);
    // The second window opens inside the first answer, with no pumping between. The callback still
    // waits, because a window is open.
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_TRUE(controller->rewards.empty());
    EXPECT_EQ(done, 0);
    answers[1](Game::GameWindowManager::CHOICE_OK);
    EXPECT_EQ(done, 1);
    // 30 from the first reward and 20 from the second.
    EXPECT_EQ(Coins(), coins + 50);
    PumpUntil([this] { return Takes() == 2; });
    EXPECT_EQ(Takes(), 2);
    // One transaction per credited reward. The first is still pending although its take has been
    // confirmed, so confirming a take does not clear it.
    EXPECT_EQ(player->Drop->PendingTransactions().size(), 2u);
}

TEST_F(AdminDropTest, AFailedTakeGoesAgainAtTheNextSyncAndTheRewardIsCreditedOnce)
{
    // Set before the window is shown, because the take is sent as part of showing it.
    server->SetFault("takeRewards", TestServer::EFault::Http500);
    controller->rewards = {Reward(21, 40)};
    const int coins = Coins();
    int done = 0;
    ui->TryShowAdminDropWindow([&done] { ++done; });
    PumpUntil([this] { return Takes() == 1; });
    answers[0](Game::GameWindowManager::CHOICE_OK);
    // The callback depends on the window being closed, not on the take succeeding.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Coins(), coins + 40);
    // The take failed: the id stays in the save.
    app->StepFrames(5, 0.0f);
    EXPECT_EQ(AdminRewardTakes::Unconfirmed(), (std::vector<std::int32_t>{21}));

    // The next "authorize" grants it again: not credited, no window, the take again.
    controller->rewards = {Reward(21, 40)};
    ui->TryShowAdminDropWindow([&done] { ++done; });
    // With its only reward filtered out, the call runs the callback at once, taking done from 1 to
    // 2.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Coins(), coins + 40);

    server->SetFault("takeRewards", TestServer::EFault::None);
    bool synced = false;
    sync->Sync([&synced] { synced = true; });
    // The sync callback alone is not enough: the id leaves the store only when the take is
    // confirmed.
    PumpUntil([&synced] { return synced && AdminRewardTakes::Unconfirmed().empty(); });
    EXPECT_TRUE(AdminRewardTakes::Unconfirmed().empty());
    // One take from the first showing, one from the repeated grant and at least one with the sync.
    // A lower bound allows for further attempts.
    EXPECT_GE(Takes(), 3);
    EXPECT_EQ(Coins(), coins + 40);
}

// The take of the first may be confirmed, and its id gone from the store,
// before the player closes its window: a reply that lists one reward twice
// still grants it once.
TEST_F(AdminDropTest, ARewardListedTwiceInOneReplyIsCreditedOnce)
{
    // Converting to JSON gives the reply the same fields as the reward struct, so the duplicate
    // passes through the real parsing of "authorize".
    const nlohmann::json reward = Reward(31, 30);
    server->SetReply("authorize", nlohmann::json{{"user", {{"type", "user"}}}, {"rewards", {reward, reward}}}.dump());
    bool authorised = false;
    controller->TrySendAuthorizeRequest([&authorised] { authorised = true; });
    ASSERT_TRUE(PumpUntil([&authorised] { return authorised; }));
    const int coins = Coins();
    int done = 0;
    ui->TryShowAdminDropWindow([&done] { ++done; });
    PumpUntil([this] { return Takes() == 1 && AdminRewardTakes::Unconfirmed().empty(); });
    // The size is read again on each pass, so a window opened by an answer would be answered too
    // and would show up in the title check below.
    for (std::size_t answered = 0; answered < answers.size(); ++answered)
        answers[answered](Game::GameWindowManager::CHOICE_OK);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Gift 31"}));
    EXPECT_EQ(Coins(), coins + 30);
}

// The game restarts while the take is on its way: the next start's
// "authorize" grants the reward again, and it is neither credited nor shown
// twice; the take of the new start confirms it.
TEST_F(AdminDropTest, ARewardWhoseTakeIsUnansweredAtARestartIsNotCreditedAgain)
{
    // The server receives the take but holds its reply until ReleaseDelayed.
    server->SetFault("takeRewards", TestServer::EFault::Delay);
    controller->rewards = {Reward(41, 25)};
    const int coins = Coins();
    // The log already holds the start-up requests, so the wait is for one more than those.
    const std::size_t sent = server->Requests().size();
    ui->TryShowAdminDropWindow(nullptr);
    ASSERT_TRUE(server->WaitForRequests(sent + 1));
    answers.at(0)(Game::GameWindowManager::CHOICE_OK);
    EXPECT_EQ(Coins(), coins + 25);

    // The old controller is dropped before its session ends; a new one is built once the next
    // session has started.
    ui.reset();
    EndSession();
    server->SetFault("takeRewards", TestServer::EFault::None);
    const nlohmann::json reward = Reward(41, 25);
    server->SetReply("authorize", nlohmann::json{{"user", {{"type", "user"}}}, {"rewards", {reward}}}.dump());
    // Marks where the second run begins in the log, so that requests of the first run can't
    // satisfy the searches below.
    const std::size_t beforeRestart = server->Requests().size();
    BeginSession();
    RunStartup();
    // The take went again with the start's upload, after "authorize" had granted the reward.
    const std::vector<std::string> methods = Methods();
    const auto restart = methods.begin() + static_cast<std::ptrdiff_t>(beforeRestart);
    const auto authorize = std::find(restart, methods.end(), "authorize");
    ASSERT_NE(authorize, methods.end());
    // Searching from the "authorize" position checks the order as well as the presence of the
    // take.
    EXPECT_NE(std::find(authorize, methods.end(), "takeRewards"), methods.end());
    ui = std::make_unique<Game::GameUIController>();
    int done = 0;
    ui->TryShowAdminDropWindow([&done] { ++done; });
    EXPECT_EQ(done, 1);
    // The list of titles lives in the fixture and outlasts the restart, so 1 is the first run's
    // window alone.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Coins(), coins + 25);
    ASSERT_TRUE(PumpUntil([] { return AdminRewardTakes::Unconfirmed().empty(); }));

    // The first run's reply, released now, reaches nobody.
    server->ReleaseDelayed();
    // A whole sync runs after the release, giving the late reply time to do harm before the
    // balance is checked again.
    bool synced = false;
    sync->Sync([&synced] { synced = true; });
    ASSERT_TRUE(PumpUntil([&synced] { return synced; }));
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_TRUE(AdminRewardTakes::Unconfirmed().empty());
}

} // namespace

} // namespace AdminDropTests
