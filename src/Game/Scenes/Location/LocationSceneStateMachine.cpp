#include "Game/Scenes/Location/LocationSceneStateMachine.h"

namespace Norvellan::Game {

LocationSceneStatesFactory::LocationSceneStatesFactory() : _idle(std::make_unique<LocationSceneState>(IDLE)) {}

LocationSceneStatesFactory::~LocationSceneStatesFactory() = default;

LocationSceneStateMachine::LocationSceneStateMachine(LocationSceneStatesFactory& factory)
    : _current(&factory.GetIdleState())
{
}

std::string LocationSceneStateMachine::CurrentStateType() const
{
    return _current ? _current->Type() : std::string(LocationSceneStatesFactory::IDLE);
}

void LocationSceneStateMachine::Dispose()
{
    _current = nullptr;
    ClearInstance();
}

} // namespace Norvellan::Game
