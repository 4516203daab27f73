#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/SystemWindowParts.h"
#include "Game/Windows/Window.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The alert with one button: "title", "description", "picture", "okBtn" and,
// where the template has it, "closeArea" (acts as OK). What one Load binds
// (the OK action, the close action) serves that opening only.
class AlertWindow : public Window {
public:
    static constexpr const char* PREFAB = "AlertWindow";
    static constexpr const char* OK_BUTTON = "okBtn";
    static constexpr const char* CLOSE_AREA = "closeArea";
    static constexpr const char* CLOSE_BUTTON = "closeButton";

    ~AlertWindow() override;

    // A null description or sprite keeps what the window shows.
    void Load(const std::string& title, const std::string* description, const std::string& okLabel,
              std::function<void()> okClick, std::shared_ptr<const Engine::Sprite> sprite, bool closeByHiderClick,
              std::function<void()> onClose, bool closeByTriggered, bool hideQuillmereUItoOkClick);

    // Set: OK runs its action and the window stays.
    bool ShowAfterClose = false;

    Engine::Button* OkButton();
    std::string TitleText();
    std::string DescriptionText();
    Engine::Image* Picture();

protected:
    virtual void AfterLoad() {}
    virtual void OnClick_OkBtn(Engine::Button* button);

private:
    void Bind();
    void OnClose();

    bool _bound = false;
    SystemWindowParts::MessageParts _parts;
    Engine::Button* _okBtn = nullptr;
    Engine::Button* _closeBtn = nullptr;
    Engine::EventSubscription _okSubscription;
    Engine::EventSubscription _closeAreaSubscription;
    Engine::EventSubscription _closedSubscription;
    std::function<void()> _onOkClick;
    std::function<void()> _onClose;
    bool _hideQuillmereUItoOkClick = false;
};

} // namespace Norvellan::Game
