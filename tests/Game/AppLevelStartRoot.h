#pragma once

#include <memory>
#include <string>

namespace Norvellan::Game {
class App;
}

namespace AppLevelStartTests {

// The game's root with a state machine, made where the scene's start boosts
// may be seen (they share a name with the library's boost item, which the
// player's world shows).
std::unique_ptr<Norvellan::Game::App> MakeRootWithMachine();
// The root's current state type, "none" before the first switch.
std::string RootStateType(Norvellan::Game::App& root);

} // namespace AppLevelStartTests
