#pragma once

#include "Scene/Component.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class UiTransition;

// A window's frame: its title, the title's animation and its close button,
// each absent when the frame has none. The window base uses only the close
// button; the rest is for the windows that fill their frame.
class WindowDummy : public Engine::Component {
public:
    Engine::Button* closeButton = nullptr;
    Engine::Text* title = nullptr;
    UiTransition* animatedTitle = nullptr;
};

} // namespace Norvellan::Game
