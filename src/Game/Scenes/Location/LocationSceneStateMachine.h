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
// idle state and the two the scene's life cycle passes through.
class LocationSceneStatesFactory : public LiveInstance<LocationSceneStatesFactory> {
public:
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* LOCKED_IDLE = "lockedIdle";

    LocationSceneStatesFactory();
    ~LocationSceneStatesFactory();

    LocationSceneState& GetIdleState() { return *_idle; }
    LocationSceneState& GetLockedIdleState() { return *_lockedIdle; }
    // The location's init process loads the states; these need nothing loaded.
    void Load() { _loaded = true; }
    bool IsLoaded() const { return _loaded; }
    void Dispose() { ClearInstance(); }

private:
    std::unique_ptr<LocationSceneState> _idle;
    std::unique_ptr<LocationSceneState> _lockedIdle;
    bool _loaded = false;
};

// The location's state machine; in its shared empty state "Empty" until the
// location first goes to Idle.
class LocationSceneStateMachine : public LiveInstance<LocationSceneStateMachine> {
public:
    static constexpr const char* EMPTY = "Empty";
    static constexpr const char* CUTSCENE = "Cutscene";

    // The factory must outlive the machine.
    explicit LocationSceneStateMachine(LocationSceneStatesFactory& factory);

    // Null in the empty state and once disposed.
    const LocationSceneState* CurrentState() const { return _current; }
    // The current state's type; "Empty" when none.
    std::string CurrentStateType() const;
    bool IsIdle() const { return CurrentStateType() == LocationSceneStatesFactory::IDLE; }

    // False (no switch) when in Idle already.
    bool SwitchToIdleState();
    void SwitchToLockedIdleState();
    void SwitchToEmptyState() { _current = nullptr; }

    void Dispose();

private:
    LocationSceneStatesFactory* _factory;
    const LocationSceneState* _current = nullptr;
};

} // namespace Norvellan::Game
