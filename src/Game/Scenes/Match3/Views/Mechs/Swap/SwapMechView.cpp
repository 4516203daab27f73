/*
 * Runs one pooled SwapAnimation per swap the model reports. Loading fetches the shared pool and
 * subscribes to the mech; the start notice takes an animation and files it under the process's
 * address, and the finish notice looks it up by that address, forces it to its end and releases
 * it. Clearing the view or the end of the mech releases whatever still runs.
 */
#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapMechView.h"

#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"

#include <algorithm>

namespace Norvellan::Game {

void SwapMechView::PerformLoad()
{
    // Without a pool context the view still subscribes, but _animPool stays null and start notices
    // are ignored.
    if (M3PoolContext* pools = M3PoolContext::Instance()) {
        _animPool = &pools->SharedPool<AnimPool>();
        _animPool->Populate(ANIM_POOL_SIZE);
    }
    _subscription = _mech->listeners.Subscribe(*this);
}

void SwapMechView::PerformClear()
{
    // Unsubscribed first, so no notice can add an animation while the list is being emptied.
    _subscription.Reset();
    ReleaseAll();
    _animPool = nullptr;
}

void SwapMechView::ReleaseAll()
{
    // Each sequence killed where it stands: the round's tiles go with it.
    for (const auto& [process, animation] : _animationsByProcess)
        animation->Release();
    _animationsByProcess.clear();
}

void SwapMechView::OnSwapProcessStarted(Match3::SwapProcess& process, bool isBackSwap)
{
    if (!_animPool)
        return;
    SwapAnimation* animation = _animPool->GetInstance();
    // Filed before it starts, so AnimationOf already finds it during LoadAndStart.
    _animationsByProcess.emplace_back(&process, animation);
    animation->LoadAndStart(process, isBackSwap);
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip(SWAP_CLIP, SWAP_CLIP_VOLUME, false, Core::AudioController::EType::Sound);
}

void SwapMechView::OnSwapProcessFinished(Match3::SwapProcess& process)
{
    const auto found = std::find_if(_animationsByProcess.begin(), _animationsByProcess.end(),
                                    [&process](const auto& entry) { return entry.first == &process; });
    // A process whose start was ignored for want of a pool has no entry.
    if (found == _animationsByProcess.end())
        return;
    SwapAnimation* animation = found->second;
    // The pointer is copied out first, as erase invalidates the iterator; with the entry gone,
    // ReleaseAll cannot release the animation a second time.
    _animationsByProcess.erase(found);
    animation->ForceCompleteAndRelease();
}

void SwapMechView::OnSwapProcessTileKilled(Match3::SwapProcess&)
{
    // The killed tile's view plays its end where the swap has taken it.
}

void SwapMechView::OnMechEnd(const Match3Core::BaseMech&)
{
    ReleaseAll();
}

SwapAnimation* SwapMechView::AnimationOf(const Match3::SwapProcess& process) const
{
    for (const auto& [running, animation] : _animationsByProcess)
        if (running == &process)
            return animation;
    return nullptr;
}

} // namespace Norvellan::Game
