#pragma once

#include "Game/UI/Buttons/SimpleTextButton.h"

namespace Engine {
class Animator;
}

namespace Norvellan::Game {

// A text button whose animator its owner drives.
class AnimatedTextButton : public SimpleTextButton {
public:
    Engine::Animator* animator = nullptr;
};

} // namespace Norvellan::Game
