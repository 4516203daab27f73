#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"


namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class IceMechGfx;
class M3GfxAnimation;

// One ice layer: full ice shimmers in a loop whose phase runs along the
// board's diagonals, half ice rests cracked.
class IceElementView final : public SingleObjectBlockerView {
public:
    static constexpr int FULL_LEVEL = 2;
    // The shimmer's phase step between diagonals, in loops.
    static constexpr float IDLE_PHASE_STEP = 0.125f;

    IceElementView(IceMechGfx& gfx, Match3Core::GridCell pos, Engine::Transform* layer);

    void InitLevel(int level);
    // From full to half: "changeState", then the cracked rest.
    void ChangeLevel(int level);
    void PlayDestroy();
    // Rests at the view's own cell, wherever the push was sent.
    void AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos) override;
    // The shimmer's start in loops at a cell: -(row + column) / 8.
    static float IdlePhaseAt(Match3Core::GridCell cell);

    int level = FULL_LEVEL;

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    void GoToIdle();
};

} // namespace Norvellan::Game
