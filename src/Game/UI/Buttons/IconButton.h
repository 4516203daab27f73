#pragma once

#include "Core/Event.h"
#include "Game/UI/Buttons/BaseButton.h"
#include "Tween/Tween.h"

#include <memory>
#include <string>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A button of an icon over a background that both pop in and out, each
// button of a row a little after the one before it.
class IconButton : public BaseButton {
public:
    static constexpr float ANIM_DURATION = 0.16f;
    static constexpr float ANIM_DELAY = 0.08f;

    struct Template {
        Engine::Image* icon = nullptr;
        Engine::Image* background = nullptr;
        Engine::Text* textLabel = nullptr;
    };

    Engine::Event<> OnShow;
    Engine::Event<> OnHide;

    void SetTemplate(const Template& refs) { _refs = refs; }

    void SetSprite(std::shared_ptr<const Engine::Sprite> sprite);
    void SetSpriteIconEnable(bool enabled);
    void SetText(const std::string& text);
    // The show and hide wait delayCoeff animation delays; both parts shrink to 0.
    void PrepareForAnimation(float delayCoeff);

    float Delay() const { return _delay; }

protected:
    void PerformOnClick() override;
    void AnimateShow() override;
    void ForceAnimateShowComplete() override;
    void AnimateHide() override;
    void OnDestroy() override;

private:
    void Animate(float scale, Engine::EEase ease, const char* tag, const char* secondTag, Engine::Event<>& done);

    Template _refs;
    float _delay = 0.0f;
    Engine::TweenPtr _backgroundTween;
    Engine::TweenPtr _iconTween;
};

} // namespace Norvellan::Game
