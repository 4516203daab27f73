#include "AppLevelStartRoot.h"
#include "CommonCore/Storage/UniversalFile.h"
#include "CommonCore/Utils/OnlineCheckService.h"
#include "Engines/Match3/Models/M3.h"
#include "Game/App.h"
#include "Game/Ftue/FtueLogController.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/SceneController.h"
#include "Game/States/ScenePlayingAppState.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/BlankScene.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace AppLevelStartTests {

namespace {

using namespace Norvellan::Game;

class AppLevelStartOnline final : public Norvellan::Core::OnlineCheckService {
public:
    bool IsInternetAvailable() const override { return online; }
    bool online = true;
};

class AppLevelStartTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        LevelImporterFactory::SetBuildDataPath(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels");
        Start();
        player->Lives->Slice()->count = 5;
        player->Lives->Slice()->infiniteLivesEndStamp = 0;
        lastLevel = ControlLibrary::Instance()->Client()->lastLevel;
    }

    // The one window TryShowLevelStart opened at that order, after the frames a file may take.
    std::string WindowAt(std::uint32_t order)
    {
        player->Levels->Slice()->currentLevelOrder = order;
        const std::size_t before = windows.Opened().size();
        root->TryShowLevelStart(nullptr);
        for (int frame = 0; frame < 5 && windows.Opened().size() == before; ++frame)
            app->StepFrame(0.02f);
        if (windows.Opened().size() != before + 1)
            return "windows opened: " + std::to_string(windows.Opened().size() - before);
        return windows.Opened().back().window;
    }

    // The level files import into the engine's mechs.
    Norvellan::Match3::M3 m3;
    std::unique_ptr<App> root = MakeRootWithMachine();
    GameWindowManager windows;
    AppLevelStartOnline online;
    FtueLogController ftue;
    int lastLevel = 0;
};

TEST_F(AppLevelStartTest, ExactlyOneWindowSaysWhetherAndWhyTheNextLevelStarts)
{
    ASSERT_GT(lastLevel, 1);
    const auto last = static_cast<std::uint32_t>(lastLevel);
    ASSERT_EQ(WindowAt(last), GameWindowManager::START_LEVEL_WINDOW);
    EXPECT_EQ(windows.Opened().back().texts.at("level"), std::to_string(last));
    ASSERT_EQ(WindowAt(1), GameWindowManager::START_LEVEL_WINDOW);
    EXPECT_EQ(windows.Opened().back().texts.at("level"), "1");
    // Every level played: the last-level window online, the alert offline;
    // a saved order past the signed range is as far past the last level.
    for (const std::uint32_t past : {last + 1, 3000000000u}) {
        SCOPED_TRACE(past);
        EXPECT_EQ(WindowAt(past), GameWindowManager::LAST_LEVEL_WINDOW);
        online.online = false;
        EXPECT_EQ(WindowAt(past), GameWindowManager::INTERNET_ALERT_WINDOW);
        online.online = true;
    }
    // No lives: the lives window, though the file is in the build.
    player->Lives->Slice()->count = 0;
    EXPECT_EQ(WindowAt(1), GameWindowManager::LIVES_BUY_WINDOW);
    player->Lives->Slice()->count = 1;
    // A file that is nowhere (not in the build, none of its order there, not
    // stored, and offline): reported as a missing connection.
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "AppLevelStartNoLevels";
    std::filesystem::create_directories(empty);
    LevelImporterFactory::SetBuildDataPath(empty);
    online.online = false;
    EXPECT_EQ(WindowAt(3), GameWindowManager::INTERNET_ALERT_WINDOW);
    LevelImporterFactory::SetBuildDataPath(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels");
}

TEST_F(AppLevelStartTest, AStartReservesALifeUnlessInDebugModeAndLogsTheFirstLevelsFtuePlaces)
{
    const std::vector<LevelLibItem*>& byOrder = LevelLibrary::Instance()->LevelsByOrder();
    StartLevelEventData start;
    start.level = byOrder[1];
    start.debugMode = true;
    root->TryStartLevel(start);
    EXPECT_EQ(player->Lives->Slice()->count, 5);
    EXPECT_FALSE(player->Levels->IsPlayingLevel());
    // The scene transition's own tests follow the level from here.
    EXPECT_EQ(RootStateType(*root), "match3SceneTransition");

    start.level = byOrder[2];
    start.debugMode = false;
    root->TryStartLevel(start);
    EXPECT_EQ(player->Lives->Slice()->count, 4);
    EXPECT_TRUE(player->Levels->IsPlayingLevel());

    start.level = byOrder[3];
    root->TryStartLevel(start);
    const int first = log.Count(Engine::LogType::Log, "ftue place StartDownloadFirstCoreLevel is");
    const int second = log.Count(Engine::LogType::Log, "ftue place SecondLevelStart is");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "ftue place None is"), 1);
}

// The level was started but could not be prepared: the player is back
// where they were, with the life the start reserved.
TEST_F(AppLevelStartTest, AStartWhoseLevelCannotBePreparedGivesTheLifeBack)
{
    StartLevelEventData start;
    start.level = LevelLibrary::Instance()->LevelsByOrder()[2];
    root->TryStartLevel(start);
    ASSERT_EQ(player->Lives->Slice()->count, 4);
    root->OnMatch3PreparationFailed("failed to import from file: missing.json");
    EXPECT_EQ(player->Lives->Slice()->count, 5);
    EXPECT_FALSE(player->Levels->IsPlayingLevel());
}

// The match-3 scene cannot be loaded (no scene of that name): the player is
// back on the scene the level was started from, and the start took nothing.
TEST_F(AppLevelStartTest, AStartWhoseSceneCannotBeLoadedGivesTheStartBackOnceThePlayerIsBack)
{
    Engine::SceneManager::Reset();
    SceneController::ResetForTests();
    // The scene the level is started from.
    auto* left = Engine::GameObject::Create("Left")->AddComponent<TestSupport::BlankScene>("LeftScene");
    SceneController::ActivateScene(left);
    player->Lives->Slice()->count = 3;
    player->Boosts->SetBoostCount(1, 2);
    // What the start window takes as it hands the level over.
    player->Boosts->ChangeBoostData(1, -1, false);
    StartLevelEventData start;
    start.level = LevelLibrary::Instance()->LevelsByOrder()[2];
    start.takenBoosts = {1};
    root->TryStartLevel(start);
    ASSERT_EQ(player->Lives->Slice()->count, 2);
    for (int frame = 0; frame < 5; ++frame)
        app->StepFrame(0.02f);
    EXPECT_EQ(RootStateType(*root), ScenePlayingAppState::TYPE);
    EXPECT_EQ(SceneController::CurrentScene(), left);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "match3SceneTransition: the target scene cannot be loaded"), 1);
    EXPECT_EQ(player->Lives->Slice()->count, 3);
    EXPECT_FALSE(player->Lives->HasReservedLife());
    EXPECT_EQ(player->Boosts->GetBoostCount(1), 2);
    EXPECT_FALSE(player->Levels->IsPlayingLevel());
    SceneController::ResetForTests();
}

// The root goes (the game closes) between the failed start and the frame
// that would have played the scene that was left: the frame finds no state.
TEST_F(AppLevelStartTest, AFailedStartWhoseRootHasGoneBeforeTheNextFrameTouchesNothing)
{
    StartLevelEventData start;
    start.level = LevelLibrary::Instance()->LevelsByOrder()[2];
    // No scene to leave: the transition goes back at once.
    root->TryStartLevel(start);
    ASSERT_EQ(log.Count(Engine::LogType::Error, "match3SceneTransition: no current scene to leave"), 1);
    root.reset();
    for (int frame = 0; frame < 3; ++frame)
        app->StepFrame(0.02f);
    EXPECT_EQ(player->Lives->Slice()->count, 4) << "no state left to give the start back";
}

// The level's file is on its way from the content host when a restart loads
// the library again: the answer is for a level of the game before it, whose
// record the load freed, and opens nothing in the game started since.
TEST_F(AppLevelStartTest, ALevelFileAnsweringAfterALibraryLoadOpensNothingForTheLevelBeforeIt)
{
    const std::filesystem::path empty = std::filesystem::path(testing::TempDir()) / "AppLevelStartNoLevels";
    std::filesystem::create_directories(empty);
    LevelImporterFactory::SetBuildDataPath(empty);
    const std::string text = Norvellan::Core::UniversalFile::LoadText(std::filesystem::path(QM_SOURCE_DIR)
                                                                      / "content/levels/small-7x7.json");
    // The failed file first: the one that arrives is stored.
    const struct {
        const char* what;
        const char* served;
    } cases[] = {{"the file fails", nullptr}, {"the file arrives", text.c_str()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestSupport::FakeRequestController host;
        host.deferred = true;
        player->Levels->Slice()->currentLevelOrder = 3;
        const LevelLibItem* level = LevelLibrary::Instance()->LevelsByOrder()[3];
        if (c.served)
            host.files[host.GetFullStaticUrl(level->file)] = c.served;
        const std::size_t before = windows.Opened().size();
        root->TryShowLevelStart(nullptr);
        ASSERT_EQ(host.requests.size(), 1u) << "the file is on its way";

        library->LoadDataFromLocal(*player->Settings(), [] {});
        host.Flush();
        app->StepFrames(3, 0.02f);
        EXPECT_EQ(windows.Opened().size(), before);
    }
    LevelImporterFactory::SetBuildDataPath(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels");
}

// Short of keys, the player is offered the next level: the window's Play
// opens its start window; closing the window starts nothing.
TEST_F(AppLevelStartTest, TheNotEnoughKeysWindowsPlayOpensTheNextLevelsStart)
{
    player->Levels->Slice()->currentLevelOrder = 2;
    for (const int choice : {GameWindowManager::CHOICE_OK, GameWindowManager::CHOICE_CANCEL}) {
        SCOPED_TRACE(choice);
        windows.SetResponder(
            [choice](const GameWindowManager::WindowRequest& request, GameWindowManager::Answer answer) {
                if (request.window == "NotEnoughKeysWindow")
                    answer(choice);
            });
        int done = 0;
        const std::size_t before = windows.Opened().size();
        windows.OpenNotEnoughKeysWindow([&done] { ++done; });
        for (int frame = 0; frame < 5; ++frame)
            app->StepFrame(0.02f);
        EXPECT_EQ(done, 1);
        std::vector<std::string> opened;
        for (std::size_t i = before; i < windows.Opened().size(); ++i)
            opened.push_back(windows.Opened()[i].window);
        if (choice == GameWindowManager::CHOICE_OK)
            EXPECT_EQ(opened, (std::vector<std::string>{"NotEnoughKeysWindow", GameWindowManager::START_LEVEL_WINDOW}));
        else
            EXPECT_EQ(opened, std::vector<std::string>{"NotEnoughKeysWindow"});
    }
}

} // namespace

} // namespace AppLevelStartTests
