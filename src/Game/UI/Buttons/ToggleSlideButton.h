#pragma once

#include "Game/UI/Buttons/BaseButton.h"
#include "Tween/Tween.h"

#include <memory>

namespace Engine {
class Image;
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// A sliding switch: on, its knob stands at the right guide over the "on"
// background; off, at the left guide. A click flips it before the click
// handlers read IsToggled; it makes no sound.
class ToggleSlideButton : public BaseButton {
public:
    static constexpr float TOGGLE_ANIM_DURATION = 0.1f;

    struct Template {
        Engine::Image* background = nullptr;
        Engine::Image* toggle = nullptr;
        std::shared_ptr<const Engine::Sprite> enabledBackground;
        std::shared_ptr<const Engine::Sprite> disabledBackground;
        Engine::Transform* leftGuiding = nullptr;
        Engine::Transform* rightGuiding = nullptr;
    };

    void SetTemplate(Template refs) { _refs = std::move(refs); }
    bool IsToggled() const { return _isToggled; }
    void SetIsToggled(bool value);

protected:
    void PerformOnClick() override;
    void OnDestroy() override;

private:
    void SetEnabledState();
    void SetDisabledState();
    void Slide(const std::shared_ptr<const Engine::Sprite>& background, Engine::Transform* guide, const char* tag);

    bool _isToggled = true;
    Template _refs;
    Engine::TweenPtr _tween;
};

} // namespace Norvellan::Game
