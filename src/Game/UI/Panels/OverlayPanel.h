#pragma once

#include "Game/UI/Panels/BasePanel.h"

namespace Norvellan::Game {

// A HUD panel that covers part of the screen and closes on request (the back key).
class OverlayPanel : public BasePanel {
public:
    virtual void OnCloseTriggered() { Hide(nullptr); }
};

} // namespace Norvellan::Game
