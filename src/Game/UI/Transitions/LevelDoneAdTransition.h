#pragma once

#include "App/RoutineHandle.h"
#include "App/RoutineHost.h"
#include "Game/UI/Transitions/OverlayTransition.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class Routine;
} // namespace Engine

namespace Norvellan::Game {

class UiTransition;

// The level-done advert's content: the gold and the box come in at once, the
// watch button at once, the close button only after the configured delay.
// Dimmer taps do nothing: the overlay hides through its buttons, and the hide
// ends 0.5 s after it starts, when the box has faded.
class LevelDoneAdTransition final : public OverlayTransition {
public:
    static constexpr const char* TRANSITION_ON = "TransitionOn";
    static constexpr float BUTTON_SETTLE_SECONDS = 1.0f;
    static constexpr float HIDE_SECONDS = 0.5f;

    void Bind(UiTransition* gold, UiTransition* adButton, UiTransition* box, UiTransition* closeButton,
              std::vector<Engine::Image*> boxRenderers);

    void Show() override;
    void Hide() override;
    bool NeedClickForHide() override { return false; }

    bool CloseButtonPending() const;
    bool AdButtonPending() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForCloseButton();
    Engine::Routine WaitForAdButton();
    Engine::Routine CloseCoroutine();
    void HideComponents();
    static void SetTransitionOn(UiTransition* transition, bool on);
    void StopButtonRoutines();

    UiTransition* _goldTransition = nullptr;
    UiTransition* _adButtonTransition = nullptr;
    UiTransition* _boxTransition = nullptr;
    UiTransition* _closeButtonTransition = nullptr;
    std::vector<Engine::Image*> _boxRenderers;
    Engine::RoutineHandle _closeButtonCoroutine;
    Engine::RoutineHandle _adButtonCoroutine;
    Engine::RoutineHandle _closeRoutine;
    std::unique_ptr<Engine::RoutineHost> _routines;
};

} // namespace Norvellan::Game
