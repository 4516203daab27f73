#pragma once

#include "../../Support/WindowTestKit.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/LoaderOverlayManager.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Scene/GameObject.h"
#include "Ui/EventSystem.h"
#include "Ui/RectTransform.h"

#include <memory>
#include <vector>

namespace TestSupport {

// The game's interface on a headless app: a canvas with the lower, windows
// and upper layers, the event system "EventSystem" on a scripted input, the
// game window manager (its windows answered by the test) and the game UI
// controller, initialised and active.
class GameUiWorld : public WindowWorld {
protected:
    void SetUp() override
    {
        WindowWorld::SetUp();
        // The loader is built over the UI of the world that first asked for
        // it; one left by an earlier world lies on layers that are gone.
        Norvellan::Game::LoaderOverlayManager::Dispose();
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        canvas = static_cast<Engine::RectTransform*>(&canvasObject->GetTransform());
        lower = Layer("UILowerLayer");
        windowsLayer = Layer("WindowsLayer");
        upper = Layer("UIUpperLayer");
        Engine::GameObject::Create(Norvellan::Game::GameUIController::EVENT_SYSTEM_NAME, canvas)
            ->AddComponent<Engine::EventSystem>(input);
        windows = std::make_unique<Norvellan::Game::GameWindowManager>(windowsLayer, nullptr);
        windows->SetResponder([this](const Norvellan::Game::GameWindowManager::WindowRequest& request,
                                     Norvellan::Game::GameWindowManager::Answer answer) {
            requests.push_back(request.window);
            answers.push_back(std::move(answer));
        });
        ui = std::make_unique<Norvellan::Game::GameUIController>(nullptr, canvas, lower, upper);
        ui->Init(std::make_unique<Norvellan::Game::PanelManager>(), std::make_unique<Norvellan::Game::OverlayManager>());
        ui->Activate();
    }
    void TearDown() override
    {
        Norvellan::Game::LoaderOverlayManager::Dispose();
        ui->Dispose();
        ui.reset();
        windows->Dispose();
        windows.reset();
        WindowWorld::TearDown();
    }

    Engine::RectTransform* Layer(const char* name)
    {
        Engine::RectTransform* layer = Norvellan::Game::LevelConditionItem::MakeRect(name, *canvas, {}, {});
        layer->SetAnchorMin({0.0f, 0.0f});
        layer->SetAnchorMax({1.0f, 1.0f});
        return layer;
    }
    // The back key goes down for one frame.
    void PressBack()
    {
        input.BeginFrame();
        input.Feed(Engine::InputEvent::Key(Engine::EInputEventType::KeyDown, "Escape"));
        Frames(1);
        input.BeginFrame();
        input.Feed(Engine::InputEvent::Key(Engine::EInputEventType::KeyUp, "Escape"));
        Frames(1);
        input.BeginFrame();
    }
    // Long enough for any dimmer or panel animation to end.
    void Settle() { Frames(40); }
    Norvellan::Game::OverlayManager& Overlays() { return ui->OverlayManager(); }
    Norvellan::Game::PanelManager& Panels() { return ui->PanelManager(); }

    Engine::Input input;
    Engine::RectTransform* canvas = nullptr;
    Engine::RectTransform* lower = nullptr;
    Engine::RectTransform* windowsLayer = nullptr;
    Engine::RectTransform* upper = nullptr;
    std::unique_ptr<Norvellan::Game::GameWindowManager> windows;
    std::unique_ptr<Norvellan::Game::GameUIController> ui;
    // The windows asked for through the game window manager, and their buttons.
    std::vector<std::string> requests;
    std::vector<Norvellan::Game::GameWindowManager::Answer> answers;
};

} // namespace TestSupport
