/*
 * Checks which sprite the match-3 scene shows behind a level: the level's own, the season's, the
 * default or the one already there. A test arranges the level item, the fake assets or a season,
 * then calls Load, which runs the scene's loading step and reads the sprite's name back from the
 * renderer. The fake assets answer inside the call, so no frames have to pass. The scene is given
 * pointers to the fixture's item and assets, so tests change both in place between loads.
 */
#include "Game/Scenes/Match3/IScreenBackgroundAssets.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"

#include "Engines/Match3/Models/M3.h"
#include "Render/SpriteRenderer.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace ScreenBackgroundTests {

namespace {

using namespace Norvellan;

// A one-pixel sprite known by its name.
std::shared_ptr<const Engine::Sprite> NamedSprite(const std::string& name)
{
    return std::make_shared<Engine::Sprite>(std::make_shared<Engine::Texture2D>(name, 1, 1), name);
}

class FakeBackgroundAssets final : public Game::IScreenBackgroundAssets {
public:
    bool CheckLocalBundleNeedUpdate(const std::string&) const override { return needsUpdate; }
    void GetSpriteAsync(const std::string& bundleTitle, const std::string& spriteName,
                        std::function<void(std::shared_ptr<const Engine::Sprite>)> onSprite,
                        std::function<void()> onBundleError) override
    {
        asked.push_back(bundleTitle + "|" + spriteName);
        // Exactly one callback runs per request. A failing bundle wins over a missing sprite, and
        // a missing sprite is reported as a null through onSprite, not as a bundle error.
        if (bundleFails)
            onBundleError();
        else if (hasSprite)
            onSprite(NamedSprite("sprite:" + spriteName));
        else
            onSprite(nullptr);
    }
    bool needsUpdate = false;
    bool bundleFails = false;
    bool hasSprite = true;
    std::vector<std::string> asked;
};

class FakeSeason final : public Game::ISeasonEvent {
public:
    bool IsReadyToShow() const override { return true; }
    std::shared_ptr<const Engine::Sprite> GetLevelBackGround() const override { return NamedSprite("bg_winter"); }
};

class ScreenBackgroundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::SceneManager::Reset();
        bgObject = Engine::GameObject::Create("ScreenBg");
        cameraObject = Engine::GameObject::Create("BgCamera");
        references.screenBg = bgObject->AddComponent<Engine::SpriteRenderer>();
        references.bgCamera = cameraObject->AddComponent<Engine::SceneCamera>();
        scene = std::make_unique<Game::Match3Scene>(Game::ControlLibraryClient{}, [] { return nullptr; }, references);
        scene->defaultScreenBgSprite = NamedSprite("default_bg");
        scene->SetBackgroundAssets(&assets);
        scene->SetScreenViewport({2000, 1000, 1.0f, 1.0f});
        TestSupport::SetBackground(item, GARDEN);
        scene->SetLevelToPlay(&item, {}, false, nullptr);
        // Set last, so a test that still finds "previous" knows the load left the renderer alone.
        references.screenBg->SetSprite(NamedSprite("previous"));
    }
    void TearDown() override
    {
        // The scene was given pointers to assets and item, which are declared after it and so
        // would be destroyed before it; it is dropped here while both still exist.
        scene.reset();
        Engine::SceneManager::Reset();
    }

    // The sprite shown once the step completed; "(pending)" when it did not.
    std::string Load()
    {
        bool done = false;
        scene->LoadScreenBg([&] { done = true; });
        if (!done)
            return "(pending)";
        return references.screenBg->GetSprite() ? references.screenBg->GetSprite()->Name() : "(none)";
    }

    Match3::M3 engine;
    Engine::GameObject* bgObject = nullptr;
    Engine::GameObject* cameraObject = nullptr;
    Game::Match3SceneReferences references;
    std::unique_ptr<Game::Match3Scene> scene;
    FakeBackgroundAssets assets;
    // The library's bundles: the garden, and a title of another shape.
    static constexpr int GARDEN = 1;
    static constexpr int GARDEN_WITHOUT_FOLDER = 2;
    TestSupport::SceneLibrary library{
        R"({"bundle":[{"id":1,"title":"Backgrounds/garden.png"},{"id":2,"title":"garden.png"}]})"};
    Game::LevelLibItem item = TestSupport::UsualLevel();
    TestSupport::LogCapture log;
};

TEST_F(ScreenBackgroundTest, TheLevelsSpriteIsShownAndTheCameraFitted)
{
    EXPECT_EQ(Load(), "sprite:garden");
    EXPECT_EQ(assets.asked, std::vector<std::string>{"Backgrounds/garden.png|garden"});
    // 10.24 * 0.703125 is 7.2, half of that is 3.6, and 3.6 / 1.125 gives an expected size of 3.2.
    EXPECT_FLOAT_EQ(references.bgCamera->OrthographicSize(), 10.24f * 0.703125f / 2.0f / 1.125f);
}

TEST_F(ScreenBackgroundTest, EveryFailureShowsTheDefault)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* logged;
    };
    // A null logged text means the case does not look at the log.
    const Case cases[] = {
        {"bundle neither cached nor shipped", [&] { assets.needsUpdate = true; }, nullptr},
        {"bundle fails", [&] { assets.bundleFails = true; }, nullptr},
        {"sprite missing", [&] { assets.hasSprite = false; }, "There is no garden in Backgrounds/garden.png"},
        {"title of another shape", [&] { TestSupport::SetBackground(item, GARDEN_WITHOUT_FOLDER); },
         "the default background is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning over the fake resets its flags while the address the scene holds stays the
        // same.
        assets = FakeBackgroundAssets();
        TestSupport::SetBackground(item, GARDEN);
        references.screenBg->SetSprite(NamedSprite("previous"));
        c.arrange();
        EXPECT_EQ(Load(), "default_bg");
        if (c.logged) {
            // The log is kept across the cases, so a count of 1 also means that no earlier case
            // wrote this text.
            EXPECT_EQ(log.Count(Engine::LogType::Error, c.logged), 1);
        }
    }
}

TEST_F(ScreenBackgroundTest, NoBackgroundLeavesThePreviousOneAndTheSeasonsComesFirstOutsideDebug)
{
    // With id 0 the step still completes, as Load would otherwise return "(pending)".
    TestSupport::SetBackground(item, 0);
    EXPECT_EQ(Load(), "previous");

    FakeSeason season;
    TestSupport::FakePlayer player;
    player.season = &season;
    TestSupport::SetBackground(item, GARDEN);
    EXPECT_EQ(Load(), "bg_winter");
    // Passing true as the third argument turns debug on, and the season still set on the player is
    // passed over for the level's own sprite.
    scene->SetLevelToPlay(&item, {}, true, nullptr);
    EXPECT_EQ(Load(), "sprite:garden");
}

} // namespace

} // namespace ScreenBackgroundTests
