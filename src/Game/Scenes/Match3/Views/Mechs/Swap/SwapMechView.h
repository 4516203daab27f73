#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Swap/ISwapMechListener.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapAnimation.h"

#include <utility>
#include <vector>

namespace Norvellan::Game {

// Shows each swap the engine runs with a SwapAnimation of its own, from the
// process's start notice to its finish notice, which jumps the animation to
// its end: the engine keeps the time and never waits for the screen.
class SwapMechView final : public MechViewOf<Match3::SwapMech>, public Match3::ISwapMechListener {
public:
    static constexpr const char* SWAP_CLIP = "swap";
    static constexpr float SWAP_CLIP_VOLUME = 0.8f;
    // Animations made up front: a view's rounds share them.
    static constexpr int ANIM_POOL_SIZE = 3;
    using AnimPool = M3Pool<SwapAnimation>;

    void OnSwapProcessStarted(Match3::SwapProcess& process, bool isBackSwap) override;
    void OnSwapProcessFinished(Match3::SwapProcess& process) override;
    void OnSwapProcessTileKilled(Match3::SwapProcess& process) override;
    void OnMechEnd(const Match3Core::BaseMech& mech) override;

    // The animation of a running process, or none.
    SwapAnimation* AnimationOf(const Match3::SwapProcess& process) const;
    std::size_t RunningCount() const { return _animationsByProcess.size(); }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void ReleaseAll();

    AnimPool* _animPool = nullptr;
    // In start order; a few at most.
    std::vector<std::pair<const Match3::SwapProcess*, SwapAnimation*>> _animationsByProcess;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
