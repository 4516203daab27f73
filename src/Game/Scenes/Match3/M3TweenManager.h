#pragma once

#include "Tween/Sequence.h"
#include "Tween/Tween.h"

#include <vector>

namespace Norvellan::Game {

// Remembers every tween the views start during a round, so that clearing the
// round's views stops all of them at once.
class M3TweenManager {
public:
    // Becomes Instance; inactive until Activate.
    M3TweenManager();
    ~M3TweenManager();
    M3TweenManager(const M3TweenManager&) = delete;
    M3TweenManager& operator=(const M3TweenManager&) = delete;

    static M3TweenManager* Instance();

    // Both throw std::logic_error "m3TweenManager is not active!" while inactive.
    void AddTween(Engine::TweenPtr tween);
    // An empty sequence made by the tweening service, registered here.
    Engine::SequencePtr GetNewSequence();

    // "m3TweenManager is already active!" when active.
    void Activate();
    // Kills, without completing, every registered tween still alive (no
    // completion callback runs), finished ones kept for a restart included,
    // and forgets them all. "m3TweenManager is already inactive!" when
    // inactive.
    void ClearAndDeactivate();
    void Dispose();

    bool IsActive() const { return _isActive; }
    std::size_t Count() const { return _tweens.size(); }

private:
    void Remember(Engine::TweenPtr tween);

    std::vector<Engine::TweenPtr> _tweens;
    bool _isActive = false;
};

} // namespace Norvellan::Game
