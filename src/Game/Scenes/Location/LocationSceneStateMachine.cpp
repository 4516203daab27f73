/*
 * Moves the location between states owned by the factory: the machine borrows a pointer to one of
 * them, and null stands for the empty state.
 */
#include "Game/Scenes/Location/LocationSceneStateMachine.h"

namespace Norvellan::Game {

LocationSceneStatesFactory::LocationSceneStatesFactory()
    : _idle(std::make_unique<LocationSceneState>(IDLE)), _lockedIdle(std::make_unique<LocationSceneState>(LOCKED_IDLE))
{
}

LocationSceneStatesFactory::~LocationSceneStatesFactory() = default;

LocationSceneStateMachine::LocationSceneStateMachine(LocationSceneStatesFactory& factory) : _factory(&factory) {}

std::string LocationSceneStateMachine::CurrentStateType() const
{
    return _current ? _current->Type() : std::string(EMPTY);
}

bool LocationSceneStateMachine::SwitchToIdleState()
{
    // A null current state reads as "Empty", so the first call from there switches and returns
    // true; a repeat returns false.
    if (!_factory || IsIdle())
        return false;
    _current = &_factory->GetIdleState();
    return true;
}

void LocationSceneStateMachine::SwitchToLockedIdleState()
{
    if (_factory)
        _current = &_factory->GetLockedIdleState();
}

void LocationSceneStateMachine::Dispose()
{
    // Once the factory pointer is cleared too, later idle switches do nothing and the type stays
    // "Empty".
    _current = nullptr;
    _factory = nullptr;
    ClearInstance();
}

} // namespace Norvellan::Game
