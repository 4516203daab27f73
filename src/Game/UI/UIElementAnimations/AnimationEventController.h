#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Scene/Component.h"

#include <string>

namespace Norvellan::Game {

// Turns a clip's animation events into code events: the animator of its
// object calls "OnAnimationStart" and "OnAnimationEnd". Destroyed, it fires
// nothing more.
class AnimationEventController : public Engine::Component {
public:
    static constexpr const char* START_EVENT = "OnAnimationStart";
    static constexpr const char* END_EVENT = "OnAnimationEnd";

    Engine::Event<>& OnAnimationStartEvent() { return _onAnimationStart; }
    Engine::Event<>& OnAnimationEndEvent() { return _onAnimationEnd; }

    void OnAnimationStart() { _onAnimationStart.Raise(); }
    void OnAnimationEnd() { _onAnimationEnd.Raise(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClipEvent(const std::string& name);

    Engine::Event<> _onAnimationStart;
    Engine::Event<> _onAnimationEnd;
    Engine::EventSubscription _clipEvents;
};

} // namespace Norvellan::Game
