#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <string>

namespace Engine {
class Button;
} // namespace Engine

namespace Norvellan::Game {

// A notice of "title", "description" and "picture" whose one button (named
// by the subclass, none for a notice closed only by its frame) closes it.
// Parts and the button are bound at the first Load and kept; the close action
// belongs to the opening that gave it and runs once, when it has closed.
class NoticeWindow : public Window {
public:
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    ~NoticeWindow() override;

    // The notice's button; none when the template or the class has none.
    Engine::Button* Button();
    std::string TitleText();
    std::string DescriptionText();

protected:
    explicit NoticeWindow(const char* buttonName) : _buttonName(buttonName) {}

    void Bind();
    // The button keeps its label when label is null.
    void SetTexts(const std::string& title, const std::string& description, const std::string* label);

    std::function<void()> _onClose;

private:
    const char* _buttonName = nullptr;
    bool _bound = false;
    SystemWindowParts::MessageParts _parts;
    Engine::Button* _button = nullptr;
    Engine::EventSubscription _buttonSubscription;
    Engine::EventSubscription _closedSubscription;
};

} // namespace Norvellan::Game
