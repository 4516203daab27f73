/*
 * Shows a scissors tile with one pooled animation and an idle event generator that triggers the
 * "idle" clip. Tapping, freezing and blowing up stop the generator, and the end of the tap clip or
 * unfreezing starts it again. _mainAnim is null when the ticket art isn't ready and after
 * DisconnectAndGetView, so the methods check it before use.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Null until the ticket art is initialised, since its pools don't exist before that.
TicketMechGfx* ScissorsTileGfx()
{
    TicketMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::ticket>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

void ScissorsTileView::PerformLoad()
{
    if (TicketMechGfx* gfx = ScissorsTileGfx()) {
        _mainAnim = gfx->GetScissors(Tile()->ColorId(), ContentDisplay());
        _mainAnim->GotoAndStop("idle", 0.0f);
    }
    _idleEventGenerator.ActivateWithProgress();
}

void ScissorsTileView::HandleIdleEvent()
{
    if (_mainAnim)
        _mainAnim->PlayOnce("idle");
}

void ScissorsTileView::ShowTapEffect()
{
    _idleEventGenerator.Deactivate();
    // Idle events stay off during the tap clip, so "idle" can't cut it short; the clip's end turns
    // them on again.
    if (_mainAnim)
        _mainAnim->PlayOnce("tap", [this](M3GfxAnimation& anim) { _idleEventGenerator.Activate(anim); });
}

void ScissorsTileView::PerformFreeze()
{
    _idleEventGenerator.Deactivate();
    // Holds the first frame of "idle", the same pose as after loading.
    if (_mainAnim)
        _mainAnim->GotoAndStop("idle", 0.0f);
}

void ScissorsTileView::PerformUnfreeze()
{
    _idleEventGenerator.ActivateWithProgress();
}

void ScissorsTileView::UpdateContentColor()
{
    TicketMechGfx* gfx = ScissorsTileGfx();
    if (gfx && _mainAnim && Tile())
        gfx->SetScissorsColor(*_mainAnim, Tile()->ColorId());
}

M3GfxAnimation* ScissorsTileView::DisconnectAndGetView()
{
    _idleEventGenerator.Deactivate();
    M3GfxAnimation* anim = _mainAnim;
    // Cleared so that PerformClear won't release an animation that now belongs to the caller; a
    // second call returns null.
    _mainAnim = nullptr;
    return anim;
}

void ScissorsTileView::ShowBlow()
{
    _idleEventGenerator.Deactivate();
}

std::vector<Engine::SpriteRenderer*> ScissorsTileView::EnumerateCurrentContentSpriteRenderers() const
{
    if (!_mainAnim)
        return {};
    Engine::GameObject& root = _mainAnim->Display()->GetGameObject();
    if (root.ChildCount() == 0)
        return {};
    Engine::GameObject& body = *root.GetChildAt(0);
    std::vector<Engine::SpriteRenderer*> renderers;
    // The first two children of the body are the front and back blades, the same ones
    // TicketMechGfx colours.
    for (std::size_t i = 0; i < body.ChildCount() && i < 2; ++i)
        if (auto* renderer = body.GetChildAt(i)->GetComponent<Engine::SpriteRenderer>())
            renderers.push_back(renderer);
    return renderers;
}

void ScissorsTileView::PerformClear()
{
    ClearIdleAndSteps();
    // Nothing is left to release once the animation has been handed over.
    if (_mainAnim) {
        M3GfxAnimation* anim = _mainAnim;
        _mainAnim = nullptr;
        anim->Release();
    }
}

} // namespace Norvellan::Game
