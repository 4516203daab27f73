#pragma once

#include "Scene/Component.h"
#include "Tween/Tween.h"

#include <memory>
#include <string>

namespace Engine {
class Graphic;
}

namespace Norvellan::Game {

// A show and hide animation of one interface element. Its owner prepares it
// (the element then waits, hidden, in its start pose), then shows and hides it.
class BaseUIElementAnimation : public Engine::Component {
public:
    virtual void Prepare(float duration) = 0;
    void Show() { AnimateShow(); }
    void Hide() { AnimateHide(); }

    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    float Duration() const { return _duration; }

protected:
    virtual void AnimateShow() = 0;
    virtual void AnimateHide() = 0;

    // Starts the graphic's fade to alpha, replacing the tween before (none
    // without a graphic); the tag names it.
    static void FadeGraphic(Engine::TweenPtr& tween, Engine::Graphic* graphic, const std::string& tag, float alpha,
                            float duration, float delay);
    // Ends the tween or sequence (if any) where it stands.
    template <class TTween>
    static void StopTween(std::shared_ptr<TTween>& tween)
    {
        if (tween)
            tween->Kill();
        tween.reset();
    }
    // Ends the graphic's fade and sets its alpha to 0, colour kept.
    static void ClearGraphic(Engine::TweenPtr& tween, Engine::Graphic* graphic);

    // Seconds before the show animation starts.
    float _delay = 0.0f;
    float _duration = 0.0f;
};

} // namespace Norvellan::Game
