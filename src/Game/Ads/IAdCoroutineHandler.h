#pragma once

#include "App/RoutineHandle.h"
#include "App/Wait.h"

namespace Norvellan::Game {

// Where the advert library runs its routines.
class IAdCoroutineHandler {
public:
    virtual ~IAdCoroutineHandler() = default;
    virtual Engine::RoutineHandle StartCoroutine(Engine::RoutinePtr routine) = 0;
    virtual void StopCoroutine(Engine::RoutineHandle handle) = 0;
};

} // namespace Norvellan::Game
