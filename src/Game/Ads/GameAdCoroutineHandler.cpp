/*
 * Forwards routine starts and stops to Core::Juggler, passing ownership of the routine along; the
 * handler itself keeps no record of what runs.
 */
#include "Game/Ads/GameAdCoroutineHandler.h"

#include "CommonCore/Juggler/Juggler.h"

#include <utility>

namespace Norvellan::Game {

Engine::RoutineHandle GameAdCoroutineHandler::StartCoroutine(Engine::RoutinePtr routine)
{
    return Core::Juggler::StartCoroutine(std::move(routine));
}

void GameAdCoroutineHandler::StopCoroutine(Engine::RoutineHandle handle) { Core::Juggler::StopCoroutine(handle); }

} // namespace Norvellan::Game
