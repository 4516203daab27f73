/*
 * Shows a loose donut with one pooled animation, and on collection replaces it with separate pop
 * and sprinkle animations. Those animations belong to the scene layers rather than to this view,
 * so the view can go back to its pool while they still play. The flight to the goal is reserved
 * first and starts only when the pop has finished.
 */
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <memory>
#include <utility>

namespace Norvellan::Game {

namespace {
DonutBoxMechGfx* DonutTileGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::donutBox>();
}
} // namespace

void DonutTileView::PerformLoad()
{
    if (DonutBoxMechGfx* gfx = DonutTileGfx()) {
        _simpleAnim = gfx->GetSimpleDonut(ContentDisplay());
        _simpleAnim->GotoAndStop(STAY_STATE, 0.0f);
    }
}

// Finds nothing to release if DisconnectAndGetView has already handed the animation over.
void DonutTileView::PerformClear()
{
    if (M3GfxAnimation* anim = std::exchange(_simpleAnim, nullptr))
        anim->Release();
}

M3GfxAnimation* DonutTileView::DisconnectAndGetView()
{
    return std::exchange(_simpleAnim, nullptr);
}

// Looks only at the display's first two children and skips one without a sprite renderer. The list
// is empty while no animation is held.
std::vector<Engine::SpriteRenderer*> DonutTileView::EnumerateCurrentContentSpriteRenderers() const
{
    std::vector<Engine::SpriteRenderer*> renderers;
    Engine::Transform* display = _simpleAnim ? _simpleAnim->Display() : nullptr;
    for (int i = 0; display && i < 2 && i < display->ChildCount(); ++i)
        if (auto* renderer = display->GetChild(i)->GetGameObject().GetComponent<Engine::SpriteRenderer>())
            renderers.push_back(renderer);
    return renderers;
}

void DonutTileView::ShowTapEffect()
{
    if (_simpleAnim)
        _simpleAnim->PlayOnce(TAP_STATE, nullptr, 1.0f, TAP_CROSSFADE);
}

// The order matters: the flight is reserved before the pop starts, and the tile's position is read
// before Release gives the view up.
void DonutTileView::ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& goal, GoalMechView* goalMechView)
{
    if (goalMechView)
        goalMechView->PrepareToStartMoveSingleElement(goal);
    const Engine::Vector3 at = BoardView::GetLocalPosition(Tile()->Pos(), 0.5f, 0.5f);
    DonutBoxMechGfx* gfx = DonutTileGfx();
    if (gfx && ElementViewKit::TileLayer()) {
        M3GfxAnimation* donut = gfx->GetDonut(ElementViewKit::TileLayer());
        donut->Display()->SetLocalPosition(at);
        // The goal's address is captured by value, so the callback does not hang on this method's
        // parameter.
        const Match3::Goal* target = &goal;
        // The callback captures nothing of this view, which may already show another tile when the
        // pop ends.
        donut->PlayOnce(OUT_STATE, [target, goalMechView](M3GfxAnimation& anim) {
            // The goal view lives as long as the round's views; the donut dies with them.
            const DonutBoxMechGfx* kit = DonutTileGfx();
            // Compares the kept pointer with the current goal view before using it, so a goal view
            // that has been replaced is not called.
            if (goalMechView && kit && GoalMechView::CurrentInstance() == goalMechView) {
                // Read from the popped donut at the end of its animation, so the flight begins
                // where the pop left it rather than at the cell.
                const Engine::Vector3 from = anim.Display()->Position();
                const std::shared_ptr<const Engine::Sprite> sprite = kit->DonutSprite();
                goalMechView->StartPreparedMoveSingleElement({from.x, from.y}, *target, GoalElement::Of(sprite));
            }
            // Runs whether or not a flight started, so the donut returns to its pool either way.
            anim.Release();
        });
    }
    if (gfx && ElementViewKit::FxLayer()) {
        M3GfxAnimation* sprinkles = gfx->GetSprinklesFx(ElementViewKit::FxLayer());
        sprinkles->Display()->SetLocalPosition(at);
        sprinkles->PlayOnceAndRelease(OUT_STATE);
    }
    Release();
}

} // namespace Norvellan::Game
