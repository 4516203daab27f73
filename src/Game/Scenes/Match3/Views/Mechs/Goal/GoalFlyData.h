#pragma once

#include "Game/Scenes/Match3/Views/Mechs/IGfxObjectGoalFlyView.h"

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;
class M3GfxObject;

// One goal copy on its way to the panel.
struct GoalFlyData {
    M3GfxObject* gfxObject = nullptr;
    M3GfxImage* shadowImage = nullptr;
    // A trail riding on the copy.
    M3GfxAnimation* effect = nullptr;
    // The copy is a goal element image.
    bool spriteMode = false;
    IGfxObjectGoalFlyView::FadeHandler fadeHandler;
};

} // namespace Norvellan::Game
