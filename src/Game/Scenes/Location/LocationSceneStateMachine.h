#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <memory>
#include <string>

namespace Norvellan::Game {

// One state of the location: the player free on it ("Idle"), or a quest,
// a cutscene or a decor choice holding the camera and the UI.
class LocationSceneState {
public:
    explicit LocationSceneState(std::string type) : _type(std::move(type)) {}
    const std::string& Type() const { return _type; }

private:
    std::string _type;
};

// Makes each state of the location once. This build's location has only the
// idle state.
class LocationSceneStatesFactory : public LiveInstance<LocationSceneStatesFactory> {
public:
    static constexpr const char* IDLE = "Idle";

    LocationSceneStatesFactory();
    ~LocationSceneStatesFactory();

    LocationSceneState& GetIdleState() { return *_idle; }
    void Dispose() { ClearInstance(); }

private:
    std::unique_ptr<LocationSceneState> _idle;
};

// The location's state machine; starts in "Idle".
class LocationSceneStateMachine : public LiveInstance<LocationSceneStateMachine> {
public:
    // The factory must outlive the machine.
    explicit LocationSceneStateMachine(LocationSceneStatesFactory& factory);

    // Null once disposed.
    const LocationSceneState* CurrentState() const { return _current; }
    // The current state's type; "Idle" when none (disposed).
    std::string CurrentStateType() const;
    bool IsIdle() const { return CurrentStateType() == LocationSceneStatesFactory::IDLE; }

    void Dispose();

private:
    const LocationSceneState* _current = nullptr;
};

} // namespace Norvellan::Game
