#pragma once

#include "Core/EventSubscription.h"
#include "Scene/Component.h"
#include "Tween/Sequence.h"

#include <functional>

namespace Engine {
class Animator;
}

namespace Norvellan::Game {

class AnimationEventController;

// One animated part of a curtain (a door, a grid half, an arch half): plays
// its animator's "open" or "close" and reports the end once, by the
// animation's end event or a fallback timer in unscaled time, whichever
// comes first. An open while opened, or a close while closed, is ignored.
class LoaderOverlayAnimatorController : public Engine::Component {
public:
    using Done = std::function<void()>;
    enum class State { None = 0, Opening = 1, Closing = 2, Opened = 3, Closed = 4 };

    static constexpr float FALLBACK_SECONDS = 2.0f;
    static constexpr const char* OPEN_STATE = "open";
    static constexpr const char* CLOSE_STATE = "close";

    void Open(Done onDone) { Open(std::move(onDone), FALLBACK_SECONDS); }
    void Open(Done onDone, float delay);
    void Close(Done onDone);
    // Drops both callbacks and the end-of-animation listening.
    void Dispose();
    State CurrentState() const { return _currentState; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Resolve();
    void Begin(State state, float fallback, const char* animatorState);
    void Report();

    Done _openCallback;
    Done _closeCallback;
    Engine::SequencePtr _callbackTween;
    Engine::Animator* _animator = nullptr;
    AnimationEventController* _animationEventController = nullptr;
    Engine::EventSubscription _endSubscription;
    State _currentState = State::None;
};

} // namespace Norvellan::Game
