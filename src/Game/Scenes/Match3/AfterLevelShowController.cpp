/*
 * Builds an empty serial process that derived classes can fill through Sequence, stores the
 * round's callback, and hands over to the derived FinishShow once the process has run.
 */
#include "Game/Scenes/Match3/AfterLevelShowController.h"

#include "CommonCore/Processes/SerialProcess.h"

#include <utility>

namespace Norvellan::Game {

AfterLevelShowController::AfterLevelShowController()
    : _sequence(std::make_unique<Core::SerialProcess>(false, "AfterLevelShowController::BeginShow"))
{
}

AfterLevelShowController::~AfterLevelShowController() = default;

void AfterLevelShowController::BeginShow(bool, Done onDone)
{
    OnDone = std::move(onDone);
}

void AfterLevelShowController::RunSequence()
{
    _sequence->Execute([this] { FinishShow(); });
}

} // namespace Norvellan::Game
