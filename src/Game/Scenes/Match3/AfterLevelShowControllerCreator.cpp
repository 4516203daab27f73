/*
 * Turns the round's result into a newly built win or lose controller, handed to the caller as its
 * sole owner.
 */
#include "Game/Scenes/Match3/AfterLevelShowControllerCreator.h"

#include "Game/Scenes/Match3/LevelLoseShowController.h"
#include "Game/Scenes/Match3/LevelWinShowController.h"

namespace Norvellan::Game {

std::unique_ptr<AfterLevelShowController> AfterLevelShowControllerCreator::CreateShowController(bool isVictory)
{
    if (isVictory)
        return std::make_unique<LevelWinShowController>();
    return std::make_unique<LevelLoseShowController>();
}

} // namespace Norvellan::Game
