#pragma once

#include "Game/UI/Overlays/LoaderOverlayAnimatorController.h"
#include "Scene/Component.h"

#include <functional>

namespace Norvellan::Game {

class ArchOverlay;

// A curtain over the whole screen between scenes: closing covers the
// screen, opening reveals the new scene.
class LoaderOverlayBase : public Engine::Component {
public:
    using Done = std::function<void()>;
    using State = LoaderOverlayAnimatorController::State;

    // Reveals the screen; onDone once revealed.
    virtual void OpenAll(Done onDone) = 0;
    // Covers the screen; onDone, then secondOnDone, once covered.
    virtual void CloseAll(Done onDone, Done secondOnDone) = 0;

    State CurrentState() const { return _currentState; }
    ArchOverlay* Arch() const { return _archOverlay; }
    void SetArch(ArchOverlay* arch) { _archOverlay = arch; }

protected:
    State _currentState = State::None;
    ArchOverlay* _archOverlay = nullptr;
};

} // namespace Norvellan::Game
