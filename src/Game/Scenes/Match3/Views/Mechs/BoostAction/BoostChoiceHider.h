#pragma once

namespace Engine {
class Input;
}

namespace Norvellan::Game {

// The level hider of a boost panel: once a boost is chosen it covers the
// board and hands the boost-action view the next press to go down. A quick
// click's press and release may come in one frame: the press whose release
// made the choice is not the next one.
class BoostChoiceHider {
public:
    void Show();
    void Hide() { _shown = false; }
    bool Shown() const { return _shown; }
    // Once a frame, after the frame's input has come.
    void Update(const Engine::Input& input);

private:
    // The input of the last update, whose press flags the choice reads.
    const Engine::Input* _input = nullptr;
    bool _shown = false;
    bool _pressBeforeChoice = false;
};

} // namespace Norvellan::Game
