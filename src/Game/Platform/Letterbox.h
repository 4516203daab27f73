#pragma once

#include "Core/Rect.h"

namespace Norvellan::Game {

// Keeps the picture at one aspect on any window: the game draws in the
// largest centred rectangle of that aspect (the cameras are fitted by the
// screen aspect controller); the bars around it stay empty.
class Letterbox {
public:
    // A zero side switches the letterbox off.
    static void SetAspectRatio(int x, int y);
    static bool IsActive();
    static int AspectX();
    static int AspectY();
    // The normalised rectangle drawn in on the current screen; the whole
    // screen when off.
    static Engine::Rect DrawRect();
    static void Dispose();
};

} // namespace Norvellan::Game
