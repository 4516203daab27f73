/*
 * Answers whether the running tournament is of a given kind: it is returned only when its Type
 * matches, otherwise the result is null, logged when asked.
 */
#include "Game/Player/Controllers/TournamentsController.h"

#include "CommonCore/Debugging/Debug.h"

#include <string>

namespace Norvellan::Game {

Tournament* TournamentsController::GetTournamentByType(TournamentKind type, bool logError) const
{
    if (_current && _current->Type() == type)
        return _current.get();
    if (logError)
        Core::Debug::LogError("TournamentsController: no current tournament of type "
                              + std::to_string(static_cast<int>(type)));
    return nullptr;
}

} // namespace Norvellan::Game
