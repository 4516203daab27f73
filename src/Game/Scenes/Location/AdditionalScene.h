#pragma once

#include "Game/Scenes/Location/LocationScene.h"

namespace Norvellan::Game {

// The scene component of every location but the main one.
class AdditionalScene final : public LocationScene {
public:
    static constexpr const char* COMPONENT_TYPE = "AdditionalScene";

    AdditionalScene() = default;
};

} // namespace Norvellan::Game
