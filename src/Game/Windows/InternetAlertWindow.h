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

// No connection: "title", "subtitle" and "okBtn" with the locale's
// internetAlert texts. OK closes it; the opening's callback runs once it has closed.
class InternetAlertWindow : public Window {
public:
    static constexpr const char* PREFAB = "InternetAlertWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    ~InternetAlertWindow() override;

    void Load(std::function<void()> callback);

    Engine::Button* OkButton();
    std::string TitleText();
    std::string SubtitleText();

protected:
    void Bind();
    void SetTexts(const Game::Locale::InternetAlert& texts);

    std::function<void()> _callback;

private:
    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _subtitle = nullptr;
    Engine::Button* _okBtn = nullptr;
    Engine::EventSubscription _okSubscription;
    Engine::EventSubscription _closedSubscription;
};

// Purchases are not ready: the same look with the locale's iapAlert texts
// and the purchase picture. OK runs the callback while the alert is still on
// screen, then closes it. place only tags the asking screen.
class IAPAlertWindow : public InternetAlertWindow {
public:
    static constexpr const char* PREFAB = "IAPAlertWindow";

    void Load(const std::string& place, std::function<void()> callback);
    void Close() override;

    const std::string& Place() const { return _place; }

private:
    std::string _place;
};

} // namespace Norvellan::Game
