#pragma once

#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Assets/AssetsHelper.h"
#include "CommonCore/Processes/Process.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Platform/Screen.h"
#include "Render/Texture2D.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Support/OffscreenShot.h"
#include "Support/PlayerWorld.h"
#include "Support/ShippedPackages.h"
#include "Tween/TweenDriver.h"
#include "Ui/Button.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasScaler.h"
#include "Ui/PointerEventData.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace TestSupport {

// A player world with the shipped packages, the shipped main UI package
// loaded and a screen of WIDTH x HEIGHT; frames step 1/30 s.
class ShippedUiWorld : public PlayerWorld {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override
    {
        PlayerWorld::SetUp();
        CopyShippedPackages();
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        ui = LoadShippedMainUi([this] { Frames(1); });
        ASSERT_NE(ui, nullptr);
        Engine::Screen::SetResolution(WIDTH, HEIGHT, false);
    }
    void TearDown() override
    {
        Engine::SceneManager::Reset();
        ui.reset();
        tweens.reset();
        scenes.reset();
        PlayerWorld::TearDown();
    }
    void Frames(int count) { app->StepFrames(count, 1.0f / 30.0f); }

    // A root canvas "UICanvas" scaled for WIDTH x HEIGHT.
    static Engine::RectTransform* CreateCanvas()
    {
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        root->AddComponent<Engine::Canvas>();
        root->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({WIDTH, HEIGHT});
        return static_cast<Engine::RectTransform*>(&root->GetTransform());
    }
    // A layer stretched over the canvas.
    static Engine::RectTransform* Layer(const char* name, Engine::RectTransform& canvas)
    {
        Engine::RectTransform* layer = Norvellan::Game::LevelConditionItem::MakeRect(name, canvas, {}, {});
        layer->SetAnchorMin({0.0f, 0.0f});
        layer->SetAnchorMax({1.0f, 1.0f});
        return layer;
    }
    // The game's interface over a new canvas with its lower and upper
    // layers, its panels and overlays from the shipped package; not active.
    std::unique_ptr<Norvellan::Game::GameUIController> CreateGameUi()
    {
        Engine::RectTransform* canvas = CreateCanvas();
        Engine::RectTransform* lower = Layer("UILowerLayer", *canvas);
        Engine::RectTransform* upper = Layer("UIUpperLayer", *canvas);
        auto game = std::make_unique<Norvellan::Game::GameUIController>(nullptr, canvas, lower, upper);
        game->Init(std::make_unique<Norvellan::Game::PanelManager>(), std::make_unique<Norvellan::Game::OverlayManager>(),
                   ui.get());
        return game;
    }
    // The started player under the game's interface, active.
    std::unique_ptr<Norvellan::Game::GameUIController> StartUnderGameUi()
    {
        Start();
        std::unique_ptr<Norvellan::Game::GameUIController> game = CreateGameUi();
        game->Activate();
        return game;
    }
    static std::shared_ptr<Engine::Texture2D> Shot(const char* name) { return OffscreenShot(WIDTH, HEIGHT, name); }

    std::unique_ptr<Engine::SceneDriver> scenes;
    std::unique_ptr<Engine::TweenDriver> tweens;
    std::shared_ptr<Norvellan::Core::AssetFactory> ui;
};

// The started player's windows on a windows layer of the shipped UI package.
class ShippedWindowsWorld : public ShippedUiWorld {
protected:
    void SetUp() override
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        Start();
        Engine::RectTransform* canvas = CreateCanvas();
        windows = std::make_unique<Norvellan::Game::GameWindowManager>(Layer("WindowsLayer", *canvas), ui.get());
    }
    void TearDown() override
    {
        windows.reset();
        ShippedUiWorld::TearDown();
    }
    static void Click(Engine::Button* button)
    {
        ASSERT_NE(button, nullptr);
        Engine::PointerEventData data;
        button->OnPointerClick(data);
    }
    // The window of a template the manager keeps; none before its first open.
    template <typename T>
    static T* Cached(const char* templateName)
    {
        Engine::GameObject* object = Norvellan::Game::GameWindowManager::CachedWindowAsset(templateName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    std::int32_t Coins() const { return player->Money->GetHardCount(); }

    std::unique_ptr<Norvellan::Game::GameWindowManager> windows;
};

// The shipped packages as start-up loads them (the interface and the match-3
// art, no match-3 scene) through the game's assets controller, over the
// started player (finalised when asked).
class ShippedAssetsWorld : public ShippedUiWorld {
protected:
    void SetUpWithAssets(bool finalize)
    {
        ShippedUiWorld::SetUp();
        if (HasFatalFailure())
            return;
        bool listed = false;
        Norvellan::Core::AssetsHelper::Init([&listed] { listed = true; });
        for (int frame = 0; frame < 120 && !listed; ++frame)
            Frames(1);
        ASSERT_TRUE(listed);
        Start(finalize);
        assets = std::make_unique<Norvellan::Game::GameAssetsController>();
        init = assets->CreateInitProcess();
        init->Execute();
        for (int frame = 0; frame < 600 && init->CurrentState() != Norvellan::Core::Process::State::Complete; ++frame)
            Frames(1);
        ASSERT_EQ(init->CurrentState(), Norvellan::Core::Process::State::Complete) << assets->StartupError();
    }
    void TearDown() override
    {
        init.reset();
        assets.reset();
        Norvellan::Core::AssetsHelper::ResetForTests();
        ShippedUiWorld::TearDown();
    }

    std::unique_ptr<Norvellan::Game::GameAssetsController> assets;
    std::unique_ptr<Norvellan::Core::Process> init;
};

} // namespace TestSupport
