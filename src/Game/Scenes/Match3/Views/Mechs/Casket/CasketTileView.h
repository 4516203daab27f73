#pragma once

#include "Engines/Match3/Models/Mechs/Casket/CasketTile.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Match3 {
class Goal;
}

namespace Norvellan::Game {

class GoalMechView;
class IM3PoolableGo;

// The pooled view of one casket: the object of its look, swapped at every
// hit. Only the taped casket and the open one with its ring have idle events.
class CasketTileView final : public TileElementTileView<Match3::CasketTile>,
                             public ITappedTileView,
                             public IdleEventGenerator::IIdleEventHooker {
public:
    static constexpr float TAPE_FX_DELAY = 0.3f;
    static constexpr float TAPE_FX_DELTA_ROW = 0.3f;
    static constexpr float TAPE_FX_DELTA_COL = 0.5f;

    CasketTileView() { _idleEventGenerator.SetHooker(this); }

    void ShowAppear(float speed) override;
    void ShowBlow() override;
    IM3PoolableGo* DisconnectAndGetView();
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    void ShowTapEffect() override;
    void HandleIdleEvent() override;
    bool HookIdleEventGeneratorActivation() override { return !HasIdleLook(); }
    bool HookIdleEventGeneratorDeactivation() override { return false; }

    // The tile already has its new level.
    void ShowDamage();
    // A broken casket: with a ring, the ring flies to the goal when the
    // casket's "off" ends. The view is released at once.
    void ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& targetGoal, GoalMechView* goalMechView);

    M3GfxAnimation* CasketAnim() const { return _anim; }

protected:
    void PerformLoad() override;
    void PerformFreeze() override;
    void PerformUnfreeze() override;
    void PerformClear() override;

private:
    bool HasIdleLook() const;
    // Into the tile layer, "off" once, then back to its pool; forgotten.
    void DropCasket(M3GfxAnimation::OnDone onOff);

    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
