#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The characters' speech bubbles over the location. No character of this
// build speaks yet.
class CharBubbleController : public LiveInstance<CharBubbleController> {
public:
    CharBubbleController() = default;

    bool IsActive() const { return _active; }
    // Deactivates it and clears Instance.
    void Dispose()
    {
        _active = false;
        ClearInstance();
    }

private:
    bool _active = true;
};

} // namespace Norvellan::Game
