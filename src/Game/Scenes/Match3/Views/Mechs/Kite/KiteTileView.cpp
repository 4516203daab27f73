/*
 * Shows one kite through an animation borrowed from the kite gfx and decides when its idle flutter
 * may run. Each special clip first switches the idle generator off, and a finish callback or a
 * later call such as FinishBorn switches it on again. The animation pointer is the ownership mark:
 * whoever takes the kite away, for a flight over the edge or for another owner, sets it to null,
 * so PerformClear releases only what the view still holds. The methods therefore accept a view
 * without an animation.
 */
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

namespace {
KiteMechGfx* KiteTileGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx && gfx->mechs().kite && gfx->mechs().kite->IsInitialized() ? gfx->mechs().kite.get() : nullptr;
}

Engine::SpriteRenderer* KiteRendererOf(Engine::GameObject* object)
{
    return object ? object->GetComponent<Engine::SpriteRenderer>() : nullptr;
}

Engine::GameObject* KiteChildOf(Engine::GameObject* object, std::size_t index)
{
    return object && object->ChildCount() > index ? object->GetChildAt(index) : nullptr;
}
} // namespace

KiteTileView::KiteTileView() : _idleEventGenerator(*this, IDLE_MIN_DELAY, IDLE_MAX_DELAY) {}

KiteTileView::~KiteTileView()
{
    _idleEventGenerator.Dispose();
}

void KiteTileView::PerformLoad()
{
    TakeKite();
}

// Overwrites the pointer without releasing the old animation, so the view must hold none when this
// is called. If the gfx is not initialized the view simply stays without one.
void KiteTileView::TakeKite()
{
    if (KiteMechGfx* gfx = KiteTileGfx()) {
        _anim = gfx->GetElement(Tile()->ColorId(), ContentDisplay());
        _anim->GotoAndStop(IDLE_STATE, 0.0f);
    }
}

void KiteTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void KiteTileView::HandleIdleEvent()
{
    if (_anim)
        _anim->PlayOnce(IDLE_STATE);
}

void KiteTileView::ShowTapEffect()
{
    // The generator rests until the clip has finished, otherwise an idle event could restart the
    // clip halfway.
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(IDLE_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
}

void KiteTileView::PerformFreeze()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->GotoAndStop(IDLE_STATE, 0.0f);
}

void KiteTileView::PerformUnfreeze()
{
    _idleEventGenerator.ActivateWithProgress();
}

void KiteTileView::ShowLiftUp()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(UP_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
    // The puff belongs to the cell above, so this has to run while the tile still reports the cell
    // it is leaving.
    ScheduleLandFx(-1.0f);
}

void KiteTileView::ScheduleLandFx(float deltaRow)
{
    KiteMechGfx* gfx = KiteTileGfx();
    if (!gfx)
        return;
    M3GfxAnimation* fx = gfx->GetLandFx(Display()->Parent());
    // Adding 0.5 aims at the middle of a row. For a kite in row 5, a deltaRow of -1 gives 5 - 0.5
    // = 4.5, the centre of row 4, and 0 gives 5.5, the centre of its own cell.
    fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(Tile()->Pos(), deltaRow + 0.5f, 0.5f, 0.0f));
    fx->Display()->SetLocalScale({LAND_FX_SCALE, LAND_FX_SCALE, 1.0f});
    fx->PlayOnceAndRelease(RISE_DURATION);
}

void KiteTileView::ShowBorn()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(UP_IN_STATE);
    // Held for the whole rise and given back in FinishBorn, so a birth that is shown must also be
    // finished.
    AddPositionUpdatingLock();
    // From below the cell through the tile's own moves: under the bottom row
    // the kite comes out from behind the field's edge.
    const Match3Core::GridPoint cell = Tile()->Pos();
    // For a cell in row 4 the start row is 4 + 1.65 - 0.5 = 5.15, a little more than one row below
    // the place where the kite comes to rest.
    Move(Match3Core::GridPoint(cell.row + BORN_DELTA_ROW - 0.5f, cell.col));
    _bornTween = MoveTween(cell, RISE_DURATION);
    _bornTween->SetEase(Engine::EEase::OutSine);
    if (M3TweenManager* manager = M3TweenManager::Instance())
        manager->AddTween(_bornTween);
    ScheduleLandFx(0.0f);
}

void KiteTileView::FinishBorn()
{
    // A rise that is still running is cut short here; one that has ended, or was never started, is
    // left alone.
    if (_bornTween && _bornTween->IsActive() && !_bornTween->IsComplete())
        _bornTween->Kill(true);
    _bornTween.reset();
    if (PositionUpdatingLockCount() > 0)
        RemovePositionUpdatingLock();
    _idleEventGenerator.Activate();
}

void KiteTileView::ShowBoardLeaving()
{
    _idleEventGenerator.Deactivate();
    M3GfxAnimation* kite = _anim;
    if (!kite)
        return;
    // From here the flight owns the kite, not the view. The view can be cleared or reused in the
    // meantime without releasing the animation under the flight.
    _anim = nullptr;
    ElementViewKit::TransferToTileLayer(*kite->Display());
    kite->PlayOnce(UP_OUT_STATE);
    Engine::TweenPtr flight = ElementViewKit::LocalMove(
        *kite->Display(), BoardView::GetLocalPosition(Tile()->Pos(), LEAVE_DELTA_ROW, 0.5f, 0.0f), LEAVE_DURATION);
    flight->SetEase(Engine::EEase::InQuad).SetDelay(LEAVE_DELAY);
    // The callback captures the animation and not the view, which may be serving another tile
    // after the 0.2 s delay and 0.8 s flight.
    flight->OnComplete([kite] { kite->Release(); });
    if (M3TweenManager* manager = M3TweenManager::Instance())
        manager->AddTween(flight);
}

M3GfxAnimation* KiteTileView::UnlinkMainAnimForEmergence()
{
    M3GfxAnimation* kite = _anim;
    _anim = nullptr;
    return kite;
}

IM3PoolableGo* KiteTileView::DisconnectAndGetView()
{
    return UnlinkMainAnimForEmergence();
}

void KiteTileView::UpdateContentColor()
{
    _idleEventGenerator.Deactivate();
    if (_anim) {
        // The pointer is cleared before the release, so the view never refers to an animation it
        // has already given back.
        M3GfxAnimation* kite = _anim;
        _anim = nullptr;
        kite->Release();
    }
    TakeKite();
    ShowIdle();
    _idleEventGenerator.Activate();
}

std::vector<Engine::SpriteRenderer*> KiteTileView::EnumerateCurrentContentSpriteRenderers() const
{
    if (!_anim)
        return {};
    // The sprites sit at fixed places in the prefab: r1 is the first child, r2 the first
    // grandchild of r1, and two more hang under r2. A missing step yields null and is skipped, so
    // the list holds at most four renderers, outer ones first.
    Engine::GameObject* r1 = KiteChildOf(&_anim->Display()->GetGameObject(), 0);
    Engine::GameObject* r2 = KiteChildOf(KiteChildOf(r1, 0), 0);
    std::vector<Engine::SpriteRenderer*> renderers;
    for (Engine::GameObject* object : {r1, r2, KiteChildOf(r2, 0), KiteChildOf(r2, 1)})
        if (Engine::SpriteRenderer* renderer = KiteRendererOf(object))
            renderers.push_back(renderer);
    return renderers;
}

void KiteTileView::PerformClear()
{
    // The idle generator and the born tween are stopped before the animation is released, as both
    // act on what the view shows.
    _idleEventGenerator.Clear();
    if (_bornTween)
        _bornTween->Kill(false);
    _bornTween.reset();
    if (_anim) {
        M3GfxAnimation* kite = _anim;
        _anim = nullptr;
        kite->Release();
    }
}

} // namespace Norvellan::Game
