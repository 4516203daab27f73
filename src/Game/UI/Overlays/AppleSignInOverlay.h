#pragma once

#include "Game/UI/Overlays/Overlay.h"

namespace Norvellan::Game {

// The layer over the sign-in flow: a tap on its dimmer never closes it, only
// its own call to Hide does.
class AppleSignInOverlay : public Overlay {
protected:
    void OnAnimateShowDone() override {}
};

} // namespace Norvellan::Game
