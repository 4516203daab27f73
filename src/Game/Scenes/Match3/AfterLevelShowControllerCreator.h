#pragma once

#include <memory>

namespace Norvellan::Game {

class AfterLevelShowController;

// Picks the sequence that follows a finished round.
class AfterLevelShowControllerCreator {
public:
    AfterLevelShowControllerCreator() = delete;

    // The win sequence for a victory, else the lose sequence.
    static std::unique_ptr<AfterLevelShowController> CreateShowController(bool isVictory);
};

} // namespace Norvellan::Game
