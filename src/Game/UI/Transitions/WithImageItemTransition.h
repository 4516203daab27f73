#pragma once

#include "Core/Event.h"
#include "Game/UI/Transitions/UiTransition.h"

#include <functional>
#include <string>

namespace Norvellan::Game {

// One item of the with-image offer: besides showing and hiding it turns over
// ("rotate") when its part is taken and plays its last state ("final") when
// the whole offer is complete. The clips' end events "OnCompleteRotate" and
// "OnCompleteFinal" reach the two completion callbacks.
class WithImageItemTransition final : public UiTransition {
public:
    static constexpr const char* COMPLETE_ROTATE_EVENT = "OnCompleteRotate";
    static constexpr const char* COMPLETE_FINAL_EVENT = "OnCompleteFinal";

    void Rotate(const std::string& stateName);
    void Final(const std::string& stateName);

    // Targets of the clips' end events; each calls its callback when set.
    void OnCompleteRotate();
    void OnCompleteFinal();

    std::function<void()> OnCompleteRotating;
    std::function<void()> OnCompleteFinalize;
    Engine::Event<> OnEnterRotateState;
    Engine::Event<> OnEnterFinalState;

protected:
    void RegisterListeners() override;
    void RemoveListeners() override;

private:
    void PlayState(const std::string& stateName);

    Engine::Animator* _listenedAnimator = nullptr;
    Engine::EventHandle _eventsHandle = 0;
};

} // namespace Norvellan::Game
