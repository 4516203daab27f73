#pragma once

#include "Game/UI/Overlays/LoaderOverlayAnimatorController.h"
#include "Scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The pair of decorative arch halves at the screen's sides: the curtains
// close and open them, and so does the start-level window on its own.
class ArchOverlay : public Engine::Component {
public:
    using Done = std::function<void()>;
    using State = LoaderOverlayAnimatorController::State;

    static constexpr float WIDE_ASPECT = 1.61f;

    // The halves' controllers; deactivates the arch and moves the halves
    // apart for a narrow screen of that aspect (width / height).
    void Setup(LoaderOverlayAnimatorController* left, LoaderOverlayAnimatorController* right, float aspect);
    // How far each half moves out on a screen of that aspect: none above 1.61.
    static float ArchOffset(float aspect);

    void CloseArch(Done onDone, bool handleAllCallbacks);
    void OpenArch(Done onDone, bool handleAllCallbacks) { OpenArchWithDelay(std::move(onDone), handleAllCallbacks, LoaderOverlayAnimatorController::FALLBACK_SECONDS); }
    void OpenArchWithDelay(Done onDone, bool handleAllCallbacks, float delay);
    // Opens unless a curtain in that state is opening or closing.
    void OpenOnlyArch(State currentState);
    bool IsAllInCurrentState(State state) const;
    const std::vector<LoaderOverlayAnimatorController*>& Controllers() const { return _animatorControllers; }

protected:
    void OnDestroy() override;

private:
    void OnPartDone(const std::shared_ptr<Done>& onDone, bool handleAllCallbacks, bool opening);

    LoaderOverlayAnimatorController* _leftArchAnimator = nullptr;
    LoaderOverlayAnimatorController* _rightArchAnimator = nullptr;
    std::vector<LoaderOverlayAnimatorController*> _animatorControllers;
};

} // namespace Norvellan::Game
