#pragma once

#include "Game/Scenes/BaseScene.h"

namespace Norvellan::Game {

// The showroom event's scene, "ShowroomEvent". The scene itself comes with
// the event scenes; this is the type the scene controller's slot holds.
class ShowroomEventScene : public BaseScene {
public:
    static constexpr const char* SCENE_NAME = "ShowroomEvent";

protected:
    ShowroomEventScene() : BaseScene(SCENE_NAME) {}
};

} // namespace Norvellan::Game
