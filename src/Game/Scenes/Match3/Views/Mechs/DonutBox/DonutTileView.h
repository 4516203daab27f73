#pragma once

#include "Engines/Match3/Models/Mechs/DonutBox/DonutTile.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/ITappedMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewOf.h"

#include <vector>

namespace Norvellan::Match3 {
class Goal;
}

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;

// The pooled view of a loose donut: it rests, wobbles when tapped and, when
// collected, pops out of its cell with sprinkles and flies to the goal panel.
class DonutTileView final : public TileViewOf<Match3::DonutTile>, public ITappedTileView {
public:
    static constexpr const char* STAY_STATE = "stay";
    static constexpr const char* TAP_STATE = "tap";
    static constexpr const char* OUT_STATE = "out";
    static constexpr float TAP_CROSSFADE = 0.2f;

    void ShowAppear(float) override {}
    void ShowBlow() override {}
    void ShowTapEffect() override;
    std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const override;
    // Hands the donut over; the caller gives it back to its pool.
    M3GfxAnimation* DisconnectAndGetView();
    // The flight reserved with the goal view starts when the popping donut
    // has played; the view goes back to its pool at once.
    void ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& goal, GoalMechView* goalMechView);

    M3GfxAnimation* SimpleAnim() const { return _simpleAnim; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    M3GfxAnimation* _simpleAnim = nullptr;
};

} // namespace Norvellan::Game
