#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Tween/Tween.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class KiteSwapProcess;
}

namespace Norvellan::Game {

class KiteTileView;
class TileView;

// One lift: the kite and the tile above it change places, straight up or
// through a portal, while their views are held off their tiles' moves.
class KiteSwapProcessView final : public IM3Poolable {
public:
    static constexpr float PRE_JUMP_DURATION = 0.2f;
    static constexpr float JUMP_DURATION = 0.583f;
    static constexpr float HALF_JUMP_DURATION = 0.2915f;
    static constexpr float PORTAL_SCALE = 0.1f;

    void LoadAndStart(Match3::KiteSwapProcess& process);
    void ForceCompleteAndRelease();
    void OnToTileLost();
    void OnFromKiteLost();

    // The move of a display that shrinks into one portal edge and grows out
    // of the other on its way to its new place.
    static Engine::TweenPtr CreateThroughPortalTileSwapTween(Engine::Transform& tileViewDisplay,
                                                             Engine::Vector3 portalInPos, Engine::Vector3 portalOutPos,
                                                             Engine::Vector3 finalPos);

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override;
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide disposal.
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "KiteSwapProcessView"; }

    KiteTileView* KiteView() const { return _kiteView; }
    TileView* OtherTileView() const { return _otherTileView; }
    const Engine::TweenPtr& KiteTween() const { return _kiteTween; }
    const Engine::TweenPtr& OtherTileTween() const { return _otherTileTween; }

private:
    void KillTweens();

    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    KiteTileView* _kiteView = nullptr;
    Engine::TweenPtr _kiteTween;
    TileView* _otherTileView = nullptr;
    Engine::TweenPtr _otherTileTween;
};

// The program's one pool of lifts, kept by the pool context.
class KiteSwapProcessViewPool final : public M3Pool<KiteSwapProcessView> {};

} // namespace Norvellan::Game
