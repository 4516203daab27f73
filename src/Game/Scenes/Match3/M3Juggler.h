#pragma once

#include "Game/Scenes/Match3/IM3Updatable.h"

#include <list>

namespace Norvellan::Game {

// Calls UpdateM3 once per frame on the registered view objects, in
// registration order (an object registered twice is called twice). Objects
// may add and remove themselves and others during a pass: one added is
// called in that same pass, one removed is never called afterwards.
class M3Juggler {
public:
    // Becomes Instance; inactive until Activate.
    M3Juggler();
    ~M3Juggler();
    M3Juggler(const M3Juggler&) = delete;
    M3Juggler& operator=(const M3Juggler&) = delete;

    static M3Juggler* Instance();

    // Both throw std::logic_error "m3juggler is not active!" while inactive.
    void Add(IM3Updatable* target);
    // Removes one registration; a target not registered is ignored.
    void Remove(IM3Updatable* target);

    void Update();
    // A pass for a frame of deltaTime seconds of round time, which the
    // targets read through DeltaTime.
    void Update(float deltaTime);
    float DeltaTime() const { return _deltaTime; }

    // "already active!" / "already inactive!" (std::logic_error) on misuse.
    void Activate();
    // Drops every target.
    void ClearAndDeactivate();
    void Dispose();

    bool IsActive() const { return _isActive; }
    std::size_t Count() const { return _targets.size(); }
    // Whether a pass is running, and which: passes are numbered from 1.
    bool IsUpdateInProcess() const { return _isUpdateInProcess; }
    unsigned long PassNumber() const { return _passNumber; }

private:
    std::list<IM3Updatable*> _targets;
    // Nodes of removed targets, spliced back in by Add: effects and awaiters
    // come and go every few frames, and a node each would be an allocation.
    std::list<IM3Updatable*> _spareNodes;
    // end() while no pass runs or the pass is at its last object.
    std::list<IM3Updatable*>::iterator _nextTargetNodeForUpdate = _targets.end();
    bool _isActive = false;
    bool _isUpdateInProcess = false;
    unsigned long _passNumber = 0;
    float _deltaTime = 0.0f;
};

} // namespace Norvellan::Game
