/*
 * Checks how GameWindowManager records the windows it is asked to open and passes the player's
 * answers back. A responder stands in for the player: it receives a request with an answer
 * function, which the test keeps and calls later with a choice. The record holds the window name,
 * texts and queue flag of a request, and is limited in length.
 */
#include "Game/Player/Data/PlayerData.h"
#include "Game/Server/Responses/ResponseGame.h"
#include "Game/Windows/GameWindowManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace GameWindowManagerTests {

namespace {

using Norvellan::Game::GameWindowManager;

TEST(GameWindowManagerTest, EachOpenerRecordsItsWindowAndItsButtonAnswersOnce)
{
    GameWindowManager windows;
    // A second manager cannot be built while the first one lives; its constructor throws.
    EXPECT_THROW(GameWindowManager(), std::logic_error);
    std::vector<GameWindowManager::Answer> answers;
    // Storing the answers instead of calling them at once separates opening from answering, so the
    // test can show that no callback runs in between.
    windows.SetResponder([&answers](const GameWindowManager::WindowRequest&, GameWindowManager::Answer answer) {
        answers.push_back(std::move(answer));
    });
    int appVersion = 0, sessionError = 0, internetAlert = 0;
    std::vector<bool> versionControl;
    windows.OpenAppVersionErrorWindow("t", "d", "ok", [&] { ++appVersion; }, true);
    windows.OpenSessionErrorWindow([&] { ++sessionError; }, true);
    windows.OpenInternetAlertWindow([&] { ++internetAlert; }, false);
    Norvellan::Game::Server::InitConnectionResponse::InitControlData control;
    // Both the window and its versionControl part are optional, so each is created before the
    // title can be set.
    control.window.emplace().versionControl.emplace().title = "Which game?";
    Norvellan::Game::Server::ResponseGame remote;
    remote.lastSyncStamp = 42;
    windows.OpenVersionControlWindow(control, Norvellan::Game::PlayerData{}, remote,
                                     [&](bool local) { versionControl.push_back(local); });
    windows.OpenVersionControlWindow(control, Norvellan::Game::PlayerData{}, remote,
                                     [&](bool local) { versionControl.push_back(local); });

    const auto& opened = windows.Opened();
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[0].window, GameWindowManager::APP_VERSION_ERROR_WINDOW);
    EXPECT_EQ(opened[0].texts.at("okBtn"), "ok");
    EXPECT_TRUE(opened[0].useQueue);
    EXPECT_EQ(opened[1].window, GameWindowManager::SESSION_ERROR_WINDOW);
    EXPECT_EQ(opened[2].window, GameWindowManager::INTERNET_ALERT_WINDOW);
    EXPECT_FALSE(opened[2].useQueue);
    EXPECT_EQ(opened[3].texts.at("title"), "Which game?");
    // The stamp set on the remote response, 42, is handed to the window as text.
    EXPECT_EQ(opened[3].texts.at("serverDate"), "42");
    // Nothing runs before the player answers.
    EXPECT_EQ(appVersion + sessionError + internetAlert, 0);

    // The second round presses the same buttons again. An answer is used up by its first call, so
    // the counters below stay at 1 and the version list at two entries.
    for (int press = 0; press < 2; ++press) {
        answers[0](GameWindowManager::CHOICE_OK);
        answers[1](GameWindowManager::CHOICE_OK);
        answers[2](GameWindowManager::CHOICE_OK);
        answers[3](GameWindowManager::CHOICE_LOCAL_COPY);
        answers[4](GameWindowManager::CHOICE_SERVER_COPY);
    }
    EXPECT_EQ(appVersion, 1);
    EXPECT_EQ(sessionError, 1);
    EXPECT_EQ(internetAlert, 1);
    // The local copy arrives as true and the server copy as false, in the order of the presses.
    EXPECT_EQ(versionControl, (std::vector<bool>{true, false}));
}

// A session opens windows for as long as it is played: the record keeps the
// newest of them, not every one since the start.
TEST(GameWindowManagerTest, TheRecordOfOpenedWindowsKeepsTheNewestOnes)
{
    GameWindowManager windows;
    // Three times the limit makes sure that old entries have to be dropped. The button text
    // carries the number of the opening, which later identifies it.
    const int opened = static_cast<int>(GameWindowManager::OPENED_LIMIT) * 3;
    for (int i = 0; i < opened; ++i)
        windows.OpenAppVersionErrorWindow(
            "t", "d", std::to_string(i), [] {}, false);

    const auto& record = windows.Opened();
    // The limit is an upper bound: the manager may hold fewer entries, so the checks below work
    // from the actual size.
    EXPECT_LE(record.size(), GameWindowManager::OPENED_LIMIT);
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.back().texts.at("okBtn"), std::to_string(opened - 1));
    // The kept ones are the latest, in order.
    const int first = opened - static_cast<int>(record.size());
    for (std::size_t i = 0; i < record.size(); ++i)
        ASSERT_EQ(record[i].texts.at("okBtn"), std::to_string(first + static_cast<int>(i)));
}

} // namespace

} // namespace GameWindowManagerTests
