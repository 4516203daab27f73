#pragma once

#include "App/App.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Windows/BaseWindow.h"
#include "Scene/GameObject.h"
#include "Scene/SceneDriver.h"
#include "Scene/SceneManager.h"
#include "Tween/TweenDriver.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasGroup.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace TestSupport {

// A window whose content loads and whose animations end when the test says
// (or at once), counting its hooks.
class TestWindow : public Norvellan::Game::BaseWindow {
public:
    bool deferLoad = false;
    bool deferShow = false;
    bool deferHide = false;
    Done pendingShow;
    Done pendingHide;
    int prepareContent = 0;
    int reloadContent = 0;
    int prepareForAnimation = 0;
    int beginShow = 0;
    int animateShow = 0;
    int animateHide = 0;
    int performClosed = 0;

    // Ends a deferred load.
    void FinishLoad()
    {
        IsPrepared = true;
        OnLoaded.Raise(this);
    }
    void FinishShow() { std::exchange(pendingShow, nullptr)(); }
    void FinishHide() { std::exchange(pendingHide, nullptr)(); }

protected:
    void PrepareContent() override
    {
        ++prepareContent;
        if (!deferLoad)
            BaseWindow::PrepareContent();
    }
    void ReloadContent() override
    {
        ++reloadContent;
        if (!deferLoad)
            BaseWindow::ReloadContent();
    }
    void PrepareForAnimation() override { ++prepareForAnimation; }
    void PerformClosed() override { ++performClosed; }
    void BeginShow() override { ++beginShow; }
    void AnimateShow(Done onDone) override
    {
        ++animateShow;
        if (deferShow)
            pendingShow = std::move(onDone);
        else
            onDone();
    }
    void AnimateHide(Done onDone) override
    {
        ++animateHide;
        if (deferHide)
            pendingHide = std::move(onDone);
        else
            onDone();
    }
};

// A headless app with the frame driver and the tweens, and a windows layer.
class WindowWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        Norvellan::Core::Juggler::ResetForTests();
        app = std::make_unique<Engine::App>();
        juggler = std::make_unique<Norvellan::Core::Juggler>(*app);
        tweens = std::make_unique<Engine::TweenDriver>(*app);
        // The components' Start, Update and frees run with the frames.
        scenes = std::make_unique<Engine::SceneDriver>(*app);
        Norvellan::Core::Juggler::Execute();
        layer = &Engine::GameObject::CreateWith<Engine::RectTransform>("WindowsLayer")->GetTransform();
    }

    void TearDown() override
    {
        // The tweens are the process's: one a test leaves running would move
        // (or report the loss of) its parts in the next test's frames.
        Engine::Tweens::KillAll();
        Engine::SceneManager::Reset();
        scenes.reset();
        tweens.reset();
        juggler.reset();
        app.reset();
        Norvellan::Core::Juggler::ResetForTests();
        Engine::SceneManager::Reset();
    }

    // A window on the scene root (the manager places it), built active.
    TestWindow* MakeWindow(const std::string& name)
    {
        Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(name);
        object->AddComponent<Engine::CanvasGroup>();
        return object->AddComponent<TestWindow>();
    }

    void Frames(int count = 1, float seconds = 1.0f / 60.0f) { app->StepFrames(count, seconds); }

    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Norvellan::Core::Juggler> juggler;
    std::unique_ptr<Engine::TweenDriver> tweens;
    std::unique_ptr<Engine::SceneDriver> scenes;
    Engine::Transform* layer = nullptr;
};

} // namespace TestSupport
