/*
 * Shows one hydrant: the constructor sets up a body with its open outlets and a charge bar, and
 * the handlers animate them. A trigger raises the bar to the model's current charge, while a
 * strike empties it and, after a delay, sends a ray out of each outlet that has a placement. The
 * hydrant pointer doubles as the sign that the view is still in use, since Dispose clears it
 * together with both animations.
 */
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Hydrant.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechGfx.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

namespace {

using Match3Core::GridDir;

// The body's first child: the outlets by direction id - 1, and the bar.
Engine::Transform* HydrantViewHolder(const M3GfxAnimation& body)
{
    Engine::Transform* display = body.Display();
    return display->ChildCount() > 0 ? display->GetChild(0) : display;
}

Engine::Vector3 HydrantViewCentre(const Match3::Hydrant& hydrant)
{
    return BoardView::GetLocalPosition(hydrant.Cell->Pos(), 0.5f, 0.5f);
}

} // namespace

// Up and down share the 90 degree turn and differ in the mirror: with sx -1 the ray is flipped
// along its own x before it turns, so it points down instead of up. The placements are static, so
// the returned pointer stays valid after the call.
const HydrantView::RayPlacement* HydrantView::RayPlacementOf(const GridDir& outlet)
{
    static constexpr RayPlacement RIGHT{0.62f, 0.02f, 0.0f, 1.0f};
    static constexpr RayPlacement LEFT{-0.62f, 0.02f, 0.0f, -1.0f};
    static constexpr RayPlacement UP{0.0f, 0.5f, 90.0f, 1.0f};
    static constexpr RayPlacement DOWN{0.0f, -0.32f, 90.0f, -1.0f};
    if (outlet == GridDir::RIGHT)
        return &RIGHT;
    if (outlet == GridDir::LEFT)
        return &LEFT;
    if (outlet == GridDir::UP)
        return &UP;
    if (outlet == GridDir::DOWN)
        return &DOWN;
    return nullptr;
}

HydrantView::HydrantView(HydrantMechGfx& gfx, const Match3::Hydrant& hydrant, Engine::Transform* layer)
    : _gfx(gfx), _hydrant(&hydrant), _layer(layer)
{
    _anim = _gfx.GetHydrant(layer);
    _anim->Display()->SetLocalPosition(HydrantViewCentre(hydrant));
    _anim->GotoAndStop("stay", 0.0f);
    Engine::Transform* holder = HydrantViewHolder(*_anim);
    for (const GridDir& dir : GridDir::MAIN_4_DIRS) {
        // A direction with id 3 switches child 2; one past the last child is skipped.
        const int child = dir.Id() - 1;
        if (child < holder->ChildCount()) {
            const bool open = std::find(hydrant.OutletDirs.begin(), hydrant.OutletDirs.end(), dir) !=
                              hydrant.OutletDirs.end();
            // Closed outlets are switched off explicitly, so the result does not depend on the
            // state the body came in.
            holder->GetChild(child)->GetGameObject().SetActive(open);
        }
    }
    // The empty pose whatever the charge: a loaded round starts uncharged.
    _fillBarAnim = _gfx.GetFillBar(holder);
    _fillBarAnim->GotoAndStop("up1", 0.0f);
}

HydrantView::~HydrantView()
{
    Dispose();
}

void HydrantView::OnTriggered()
{
    if (!_anim || !_hydrant)
        return;
    const int charge = _hydrant->ChargeCount;
    _fillBarAnim->PlayOnce("up" + std::to_string(charge), nullptr, 1.0f, CROSS_FADE);
    // Charge 3 plays "up3" on the bar with "activ" on the body, charge 2 plays "up2" with a mere
    // "tap".
    _anim->PlayOnce(charge > 2 ? "activ" : "tap", nullptr, 1.0f, CROSS_FADE);
}

void HydrantView::OnStrike()
{
    if (!_fillBarAnim)
        return;
    _fillBarAnim->PlayOnce("down0", nullptr, 1.0f, CROSS_FADE, BAR_EMPTY_DELAY);
    // The weak pointer stops the callback once the view is destroyed. A view that is disposed but
    // still alive gets through, and ShowWaterRays then stops on the null hydrant.
    BoosterFx::Schedule(WATER_RAYS_DELAY, [self = std::weak_ptr<HydrantView*>(_self)] {
        if (const auto view = self.lock())
            (*view)->ShowWaterRays();
    });
}

void HydrantView::ShowTap()
{
    if (_anim)
        _anim->PlayOnce("tap", nullptr, 1.0f, CROSS_FADE);
}

void HydrantView::ShowWaterRays()
{
    if (!_hydrant)
        return;
    for (const GridDir& outlet : _hydrant->OutletDirs)
        if (const RayPlacement* placement = RayPlacementOf(outlet))
            ShowWaterRay(*placement);
}

// Reads the hydrant unchecked, so the caller has to test it first, as ShowWaterRays does.
void HydrantView::ShowWaterRay(const RayPlacement& placement)
{
    M3GfxAnimation* ray = _gfx.GetWaterRay(_layer);
    Engine::Transform* display = ray->Display();
    display->SetLocalPosition(HydrantViewCentre(*_hydrant) + Engine::Vector3{placement.dx, placement.dy, 0.0f});
    display->SetLocalEulerAngles({0.0f, 0.0f, placement.rot});
    display->SetLocalScale({placement.sx, 1.0f, 1.0f});
    ray->PlayOnceAndRelease("splash");
    // Placed under the ray's display, the effect follows its position, turn and mirror.
    _gfx.GetWaterRayFx(display)->PlayOnceAndRelease();
}

// Swapping each pointer for null makes a second call do nothing, which the destructor needs after
// an explicit Dispose. The bar goes first because it hangs under the body.
void HydrantView::Dispose()
{
    if (M3GfxAnimation* bar = std::exchange(_fillBarAnim, nullptr))
        bar->Release();
    if (M3GfxAnimation* body = std::exchange(_anim, nullptr))
        body->Release();
    _hydrant = nullptr;
}

} // namespace Norvellan::Game
