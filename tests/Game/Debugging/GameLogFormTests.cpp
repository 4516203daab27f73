/*
 * Fills a started player with known progress, lets the debug logger build an error form from it,
 * and checks the form's fields and then its JSON. The fixture's player supplies the ids and the
 * data, and the logger reads them afresh for each report. This is why the test can change an id
 * between two calls and see the next form follow.
 */
#include "Game/Debugging/GameDebugLogger.h"

#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Settings/SettingsController.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/PlayerWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace GameLogFormTests {

namespace {

using namespace Norvellan;

// The player's part of a report, with the player as the start-up leaves it.
class GameLogFormTest : public TestSupport::PlayerWorld {
protected:
    // The logger's object stays in the scene after a test, so the scene is reset before the
    // player's world is torn down.
    void TearDown() override
    {
        Engine::SceneManager::Reset();
        PlayerWorld::TearDown();
    }

    // The new game object holds the component; the caller only borrows the reference until the
    // scene is reset.
    Game::DebugLogger& MakeLogger()
    {
        return *Engine::GameObject::Create("DebugLogger")->AddComponent<Game::DebugLogger>();
    }
};

TEST_F(GameLogFormTest, AReportNamesThePlayerAndItsProgress)
{
    Game::Player& player = Start();
    Game::PlayerData& data = *player.GetData();
    data.sessionId = 7;
    data.registerStamp = 1'690'000'000'123;
    data.levels.currentLevelOrder = 42;
    data.quests.completedQuests = {{1, Game::QuestData::QuestState::After}, {2, Game::QuestData::QuestState::After}};
    Game::DebugLogger& logger = MakeLogger();

    // Without a server id the installation's id names the player.
    player.Settings()->SetSocialId("");
    player.Settings()->SetMobileId("");
    const std::string internalId = player.Settings()->InternalId();
    ASSERT_FALSE(internalId.empty());
    // The time prefix in brackets is cut from the message, so "[1.00s] broken" is reported as
    // "broken".
    Game::GameLogForm form = logger.PerformAddErrorMessage("[1.00s] broken", "trace", "Error");
    EXPECT_EQ(form.errorMessage, "broken");
    EXPECT_EQ(form.uid, internalId);
    EXPECT_EQ(form.social_id, "none");
    EXPECT_EQ(form.session_id, 7u);
    EXPECT_EQ(form.level, 42u);
    EXPECT_EQ(form.quest, 2u);
    EXPECT_EQ(form.register_, 1'690'000'000'123);
    EXPECT_EQ(form.event_level_id, 0u);
    // The test clock stands at 1'700'000'000 seconds, and the player's timeHack is added on top.
    EXPECT_EQ(form.clientStamp, 1'700'000'000 + data.timeHack);

    // The uid falls back in steps: social id first, then mobile id, then internal id. Setting them
    // in reverse order shows each one displacing the one below it.
    player.Settings()->SetMobileId("m-77");
    EXPECT_EQ(logger.PerformAddErrorMessage("x", "", "Error").uid, "m-77");
    player.Settings()->SetSocialId("s-5");
    form = logger.PerformAddErrorMessage("x", "", "Error");
    EXPECT_EQ(form.uid, "s-5");

    const nlohmann::json doc = nlohmann::json::parse(form.ToJson());
    // The iid stays the installation's id even when the uid is the social id.
    EXPECT_EQ(doc["mobile"]["iid"], internalId);
    EXPECT_EQ(doc["mobile"]["build_lib"], Game::GameLibraryController::GetCurrentVersionInfo().first.value_or(""));
    EXPECT_EQ(doc["mobile"]["error"]["level"], 42);
    EXPECT_EQ(doc["user"]["uid"], "s-5");
    // The document's keys in the order the log service reads them.
    std::vector<std::string> keys;
    // A plain nlohmann::json object sorts its keys by name, so only ordered_json can show the
    // order in which they were written.
    const nlohmann::ordered_json ordered = nlohmann::ordered_json::parse(form.ToJson());
    for (const auto& item : ordered["mobile"].items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"iid", "build_type", "build_lib", "buildStamp", "error", "syslog",
                                              "requestLog", "server"}));
}

} // namespace

} // namespace GameLogFormTests
