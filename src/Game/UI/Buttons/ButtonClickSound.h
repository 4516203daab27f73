#pragma once

namespace Engine {
class Component;
}

namespace Norvellan::Game {

// The click sound of the game's buttons, played on the button's object.
class ButtonClickSound {
public:
    static constexpr const char* CLIP = "decor_swap";

    ButtonClickSound() = delete;

    static void Play(Engine::Component* button);
};

} // namespace Norvellan::Game
