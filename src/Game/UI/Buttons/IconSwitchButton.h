#pragma once

#include "Game/UI/Buttons/BaseButton.h"

#include <memory>
#include <string>

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// An on/off button drawn with one of two icons; a click flips it.
class IconSwitchButton : public BaseButton {
public:
    struct Template {
        Engine::Image* icon = nullptr;
        std::shared_ptr<const Engine::Sprite> iconFalse;
        std::shared_ptr<const Engine::Sprite> iconTrue;
        Engine::Text* label = nullptr;
    };

    // The switch of a template's button, made at the first call: its "icon"
    // child shows the on sprite as drawn, an inactive "iconOff" holds the off one.
    static IconSwitchButton* OfTemplate(Engine::Button* button);

    void SetTemplate(Template refs) { _refs = std::move(refs); }
    void SetState(bool enabled);
    bool Enabled() const { return _enabled; }
    void SetLabel(const std::string& text);
    void SetNativeSize();

protected:
    void PerformOnClick() override;

private:
    void ShowState();

    bool _enabled = false;
    Template _refs;
};

} // namespace Norvellan::Game
