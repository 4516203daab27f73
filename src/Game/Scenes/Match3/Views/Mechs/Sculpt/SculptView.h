#pragma once

#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Sculpt;
class SculptMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;
class SculptMechGfx;

// One sculpture: a pedestal carrying the body of its level and, from level
// 2 down, a head; each lost level crumbles the old contents into new ones.
class SculptView final : public SingleObjectBlockerView {
public:
    static constexpr float IDLE_MAX_SPEED_RATIO = 1.15f;
    static constexpr float CROSS_FADE = 0.2f;
    static constexpr float SWITCH_FX_DELAY = 0.33f;
    // How far from the centre the tap effect may stand, in cells.
    static constexpr float TAP_FX_REACH = 0.35f;

    SculptView(SculptMechGfx& gfx, const Match3::Sculpt& sculpt, Engine::Transform* layer,
               const Match3::SculptMech& mech);
    ~SculptView() override;

    // Where the tap effect goes: towards the tap, at most TAP_FX_REACH from
    // the centre; at the centre for a tap right on it.
    static Match3Core::GridPoint TapFxPoint(Match3Core::GridPoint centre, Match3Core::GridPoint tapPoint);

    void OnLevelChanged();
    void ShowTapEffect(Match3Core::GridPoint tapPoint);
    // A flight to the goal panel while the goal is open, else a fade.
    void ShowDestroyAndDispose();
    void UpdatePosition();
    void Dispose();

    M3GfxAnimation* Body() const { return _bodyContentAnim; }
    M3GfxAnimation* Head() const { return _headContentAnim; }

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    Engine::Transform* BodySlot() const;
    Engine::Transform* HeadSlot() const;
    void ShowContents(int level, bool appearing);
    static void SwitchAnimToIdle(M3GfxAnimation& anim);
    // The effect at the local point, once, then back to its pool.
    static void PlayFxAt(M3GfxAnimation* fx, Match3Core::GridPoint point, float delay = 0.0f);

    SculptMechGfx& _gfx;
    const Match3::Sculpt* _sculpt;
    const Match3::SculptMech* _mech;
    int _variation;
    M3GfxAnimation* _bodyContentAnim = nullptr;
    M3GfxAnimation* _headContentAnim = nullptr;
};

} // namespace Norvellan::Game
