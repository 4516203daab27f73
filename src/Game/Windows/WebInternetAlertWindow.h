#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The web build's alert of a lost connection: "title", "subtitle" and
// "okBtn", which reads "Retry(N)" with the retries left and the OK text once
// none are left. A press while online closes it; offline it uses a retry.
// Only its button or its caller close it.
class WebInternetAlertWindow : public Window {
public:
    static constexpr const char* PREFAB = "WebInternetAlertWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr int RETRY_LIMIT = 3;

    ~WebInternetAlertWindow() override;

    void Load(std::function<void()> callback);

    // Set on the web build: the press does not close it first.
    bool ShowAfterClose = false;

    int RetriesLeft() const { return _currentRetryCount; }
    Engine::Button* OkButton();
    std::string OkText();

protected:
    // The press; the base closes unless ShowAfterClose.
    virtual void OnClick_OkBtn();
    // The texts "{0}({1})" with the retry word and the retries left, or the OK text at none.
    void RefreshButton();
    void BindWebAlert();
    void SetRetries(int retries) { _currentRetryCount = retries; }
    // The window has closed: the callback runs once.
    virtual void OnAlertClosed();

    std::function<void()> _callback;

private:
    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _subtitle = nullptr;
    Engine::Button* _okBtn = nullptr;
    Engine::EventSubscription _okSubscription;
    Engine::EventSubscription _closedSubscription;
    int _currentRetryCount = RETRY_LIMIT;
};

// The web build's alert of a level file that could not be fetched: the same
// look and texts; with retries left a press closes it and the callback
// fetches again, with none the callback is dropped and the OK text shows.
class WebLevelAlertWindow : public WebInternetAlertWindow {
public:
    static constexpr const char* PREFAB = "WebLevelAlertWindow";

    void Load(std::function<void()> okClick, int currentRetryCount);

protected:
    void OnClick_OkBtn() override;
    void OnAlertClosed() override;
};

} // namespace Norvellan::Game
