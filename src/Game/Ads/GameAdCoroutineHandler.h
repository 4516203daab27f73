#pragma once

#include "Game/Ads/IAdCoroutineHandler.h"

namespace Norvellan::Game {

// Runs the advert library's routines on the game's frame driver.
class GameAdCoroutineHandler final : public IAdCoroutineHandler {
public:
    Engine::RoutineHandle StartCoroutine(Engine::RoutinePtr routine) override;
    void StopCoroutine(Engine::RoutineHandle handle) override;
};

} // namespace Norvellan::Game
