#pragma once

#include "Game/Tutorial/Step.h"

#include <string>

namespace Norvellan::Game {

// One cut-out of the hider: a rectangle in canvas units from the bottom-left
// corner, the mask texture drawn there and the pointer placed at it.
struct TutorialForm {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string texture;
    TutorialPointerType pointer = TutorialPointerType::None;
};

} // namespace Norvellan::Game
