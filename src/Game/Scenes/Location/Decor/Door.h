#pragma once

#include "Scene/Component.h"

namespace Norvellan::Game {

// A door of the art scenes: characters pass its trigger without effect.
class Door : public Engine::Component {
public:
    static constexpr const char* COMPONENT_TYPE = "Door";
    // The characters' physics layer.
    static constexpr const char* _charsLayer = "Chars";
};

} // namespace Norvellan::Game
