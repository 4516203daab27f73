#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/LocalAssetBundleLoader.h"
#include "Game/GameEvents/SeasonEventElementLoader.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Render/Sprite.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Storage/DataPaths.h"
#include "Support/PlayerWorld.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace SeasonEventElementLoaderTests {

namespace {

using namespace Norvellan;
using Game::SeasonEventElementLoader;

class RunningSeason final : public Game::SeasonEventController {
public:
    bool IsReadyToShow() const override { return true; }
};

// The season's UI package, shipped in the content folder: the element of
// the "Badge" widget and the season sprite of the "Coin" image.
void WriteSeasonPackage(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder / "sprites");
    std::filesystem::create_directories(folder / "prefabs");
    Engine::Texture2D texture("coin", 8, 4);
    std::string error;
    ASSERT_TRUE(texture.SavePng((folder / "sprites" / "coin.png").string(), &error)) << error;
    std::ofstream(folder / "prefabs" / "badge.json") << R"({"name": "BadgeElement"})";
    std::ofstream(folder / "manifest.json") << R"({"name": "season_ui", "version": 1, "assets": [
        {"name": "CoinSprite", "type": "sprite", "file": "sprites/coin.png", "pixelsPerUnit": 1},
        {"name": "season", "type": "spriteAtlas", "sprites": ["CoinSprite"]},
        {"name": "BadgeElement", "type": "prefab", "file": "prefabs/badge.json"}]})";
}

class SeasonEventElementLoaderTest : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        WriteSeasonPackage(Engine::DataPaths::ContentPath() / "bundles_season_ui");
        // The components' Start and the frees run with the frames.
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        parent = Engine::GameObject::Create("Panel");
    }
    void TearDown() override
    {
        Engine::SceneManager::Reset();
        factory.reset();
        scenes.reset();
        PlayerWorld::TearDown();
    }

    // The season event with its UI package, whose load finishes on a later frame.
    void BeginSeason()
    {
        auto season = std::make_unique<RunningSeason>();
        factory = Core::AssetFactory::Create(Core::LocalAssetBundleLoader::Create("season/ui-01"));
        season->SetUiBundleFactory(factory);
        player->EventsController->SetSeasonEvent(std::move(season));
    }
    SeasonEventElementLoader* AddLoader(const char* name)
    {
        auto* object = Engine::GameObject::Create(name);
        auto* loader = object->AddComponent<SeasonEventElementLoader>();
        loader->parentTransform = &parent->GetTransform();
        return loader;
    }
    std::vector<std::string> Elements() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
            names.push_back(parent->GetChildAt(i)->Name());
        return names;
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            app->StepFrame(0.02f);
    }

    std::unique_ptr<Engine::SceneDriver> scenes;
    std::shared_ptr<Core::AssetFactory> factory;
    Engine::GameObject* parent = nullptr;
};

TEST_F(SeasonEventElementLoaderTest, TheElementAppearsOnceThePlayerAndTheSeasonsPackageAreReady)
{
    // Before the player has finished initialising; the season event comes
    // with the player's events, ahead of the loaders' turn.
    Start(false);
    Game::Player::HandleInitialize([this] { BeginSeason(); });
    AddLoader("Badge");
    AddLoader("Missing");
    finalization = player->CreateFinalizationProcess();
    ASSERT_TRUE(Run(*finalization));
    ASSERT_TRUE(factory);
    // Until the package is ready there is nothing to create.
    EXPECT_EQ(Elements().empty(), !factory->BundleIsReady());
    Frames(3);
    ASSERT_TRUE(factory->BundleIsReady());
    // The package has no "MissingElement": nothing, and no error.
    EXPECT_EQ(Elements(), (std::vector<std::string>{"BadgeElement"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "MissingElement"), 0);

    // With the package ready a new loader creates its element before its first frame.
    AddLoader("Badge");
    Frames(1);
    EXPECT_EQ(Elements().size(), 2u);

}

TEST_F(SeasonEventElementLoaderTest, WithoutASeasonEventNothingIsCreated)
{
    Start();
    SeasonEventElementLoader* loader = AddLoader("Badge");
    Frames(2);
    EXPECT_TRUE(Elements().empty());
    EXPECT_FALSE(SeasonEventElementLoader::CanCreate());
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Can't create element without event controller"), 1);
    // A loader destroyed while it waits is never called back.
    BeginSeason();
    Engine::Object::Destroy(loader);
    Frames(3);
    EXPECT_TRUE(Elements().empty());
}

TEST_F(SeasonEventElementLoaderTest, SeasonSpritesDressImagesByTheirNames)
{
    Start();
    BeginSeason();
    Frames(3);
    auto* coin = Engine::GameObject::CreateWith<Engine::RectTransform>("Coin")->AddComponent<Engine::Image>();
    auto* other = Engine::GameObject::CreateWith<Engine::RectTransform>("Star")->AddComponent<Engine::Image>();
    std::vector<bool> answers;
    SeasonEventElementLoader::SetSprite(coin, true, [&answers](bool found) { answers.push_back(found); });
    SeasonEventElementLoader::SetSprite(other, true, [&answers](bool found) { answers.push_back(found); });
    SeasonEventElementLoader::SetSprite(nullptr, true, [&answers](bool found) { answers.push_back(found); });
    // A missing image answers at once, the others once the atlases are in.
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    Frames(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    ASSERT_NE(coin->GetSprite(), nullptr);
    EXPECT_EQ(coin->GetSprite()->Texture(), factory->GetSprite("CoinSprite")->Texture());
    EXPECT_EQ(static_cast<Engine::RectTransform&>(coin->GetTransform()).SizeDelta(), (Engine::Vector2{8.0f, 4.0f}));
    EXPECT_EQ(other->GetSprite(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Sprite for 'Star' not found"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "SeasonEventElementLoader: Can't SetSprite - image is null"), 1);

    // CreateOneElement names the element after its parent, from the preloaded package.
    bool preloaded = false;
    Engine::EventSubscription waiting = player->SeasonEvent()->HandleOnBundlePreloaded(
        Game::SeasonEventController::UI_BUNDLE, [&preloaded] { preloaded = true; });
    Frames(3);
    ASSERT_TRUE(preloaded);
    Engine::GameObject* badge = Engine::GameObject::Create("Badge");
    EXPECT_NE(SeasonEventElementLoader::CreateOneElement<Engine::Transform>(&badge->GetTransform()), nullptr);
    EXPECT_EQ(SeasonEventElementLoader::CreateOneElement<Engine::Transform>(nullptr), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Warning, "Can't create element, parentTransform is null"), 1);
}

} // namespace

} // namespace SeasonEventElementLoaderTests
