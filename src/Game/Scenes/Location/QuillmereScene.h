#pragma once

#include "Game/Scenes/Location/LocationScene.h"

namespace Norvellan::Game {

// The scene component of the main location, location 1.
class QuillmereScene : public LocationScene {
public:
    static constexpr const char* COMPONENT_TYPE = "QuillmereScene";

    QuillmereScene() = default;

    // The loaded main location's scene; null while it is not loaded.
    static QuillmereScene* Instance();
};

} // namespace Norvellan::Game
