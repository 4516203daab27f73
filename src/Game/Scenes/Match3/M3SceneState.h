#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

class InputMechView;

// What the views of a round share besides pools: the instances they reach
// each other through. The scene owns one, as it owns the juggler; a view
// fills its slot while it is loaded, and clearing the round's views empties
// every slot, so nothing of one round is seen in the next.
class M3SceneState : public LiveInstance<M3SceneState> {
public:
    // The loaded round's input view: locks and aborts go to it.
    InputMechView* inputMechView = nullptr;

    void Reset() { inputMechView = nullptr; }
};

} // namespace Norvellan::Game
