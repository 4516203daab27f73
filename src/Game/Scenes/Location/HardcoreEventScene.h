#pragma once

#include "Game/Scenes/BaseScene.h"

namespace Norvellan::Game {

// The hardcore event's scene, "HardcoreEvent". The scene itself comes with
// the event scenes; this is the type the scene controller's slot holds.
class HardcoreEventScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "HardcoreEvent";

protected:
    HardcoreEventScene() : BaseScene(SCENE_NAME) {}
};

} // namespace Norvellan::Game
