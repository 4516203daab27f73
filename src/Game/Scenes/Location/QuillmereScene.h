#pragma once

#include "Game/Scenes/Location/LocationScene.h"

namespace Norvellan::Game {

// The main location, location 1.
class QuillmereScene final : public LocationScene {
public:
    static constexpr const char* COMPONENT_TYPE = "QuillmereScene";

    QuillmereScene() : LocationScene(1) {}
};

} // namespace Norvellan::Game
