#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace Norvellan::Game {

// The web build's save-data alert: "title", "description", "alertIcon",
// "loadingIcon" and "checkBtn". Check locks the button and shows the loading
// icon while the caller's request runs; its answer true closes the window,
// false lets the player check again. Only a true answer or the caller close it.
class WebGLAlertWindow : public Window {
public:
    static constexpr const char* PREFAB = "WebGLAlertWindow";
    static constexpr const char* CHECK_BUTTON = "checkBtn";

    using RequestCallback = std::function<void(std::function<void(bool)>)>;

    ~WebGLAlertWindow() override;

    void Load(std::function<void()> callback, RequestCallback requestCallback);

    Engine::Button* CheckButton();
    bool IsLoading();

private:
    void Bind();
    void OnCheck();
    void ShowLoading(bool loading);

    bool _bound = false;
    Engine::Button* _checkBtn = nullptr;
    Engine::GameObject* _alertIcon = nullptr;
    Engine::GameObject* _loadingIcon = nullptr;
    Engine::EventSubscription _checkSubscription;
    Engine::EventSubscription _closedSubscription;
    std::function<void()> _callback;
    RequestCallback _requestCallback;
    // Bumped at every opening: a late answer of an earlier one is ignored.
    int _opening = 0;
};

// The web build's wait for a save: "title" and "description", no buttons;
// its caller closes it, and onClose runs once it has closed.
class WebGLWaitForResponseWindow : public Window {
public:
    static constexpr const char* PREFAB = "WebGLWaitForResponseWindow";

    ~WebGLWaitForResponseWindow() override;

    void Load(std::function<void()> onClose);

private:
    Engine::EventSubscription _closedSubscription;
    std::function<void()> _onClose;
};

} // namespace Norvellan::Game
