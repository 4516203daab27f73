/*
 * Switches a lollipop tile between its still object and its colouring animation, and plays its
 * blow. Objects are borrowed from the pools of LollipopMechGfx and go back through Release, unless
 * Detach has passed them on. ForceSwitchToMainAnim is the common way out of a colouring: methods
 * that need the still object call it first. For a match, SaveDataForShowMatch has to run before
 * ShowMatch, which draws from the saved values and not from the tile.
 */
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"

namespace Norvellan::Game {

namespace {
LollipopMechGfx* LollipopTileGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx && gfx->mechs().lollipop && gfx->mechs().lollipop->IsInitialized() ? gfx->mechs().lollipop.get()
                                                                                  : nullptr;
}

using LollipopState = Match3::LollipopTile::State;
} // namespace

void LollipopTileView::PerformLoad()
{
    TakeStaticForPresentLook();
}

// Overwrites _mainAnim without releasing it, so the previous element must already be released or
// detached. Without the art _mainAnim stays as it was, which is why callers test it for null.
void LollipopTileView::TakeStatic(bool isColorized, int colorId)
{
    if (LollipopMechGfx* gfx = LollipopTileGfx()) {
        _mainAnim = gfx->GetStaticLollipopElement(isColorized, colorId, ContentDisplay());
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
    }
}

void LollipopTileView::TakeStaticForPresentLook()
{
    // Only Colorized counts as coloured here; a tile still in Colorizing gets the grey object.
    const bool colorized = Tile()->state == LollipopState::Colorized;
    TakeStatic(colorized, Tile()->ColorId());
}

void LollipopTileView::ReleaseStatic()
{
    if (M3GfxAnimation* element = Detach())
        element->Release();
}

// Hands the element over: the view forgets it, and whoever receives it has to release it.
M3GfxAnimation* LollipopTileView::Detach()
{
    M3GfxAnimation* element = _mainAnim;
    _mainAnim = nullptr;
    return element;
}

void LollipopTileView::ForceSwitchToMainAnim(bool skipCreation, int targetColorId)
{
    // With no colouring running nothing happens, even when skipCreation is false, so this call
    // does not supply a missing still object.
    if (!_colorizationAnim)
        return;
    for (M3GfxAnimation** anim : {&_colorizationAnim, &_colorizationExtraAnim})
        if (*anim) {
            // The field is cleared before Release, so code reached from inside Release would no
            // longer find this animation in the view.
            M3GfxAnimation* running = *anim;
            *anim = nullptr;
            running->Release();
        }
    if (!skipCreation)
        TakeStatic(true, targetColorId);
}

void LollipopTileView::OnColorizationStarted()
{
    // Creation is skipped because ReleaseStatic on the next line would give the new object
    // straight back.
    ForceSwitchToMainAnim(true);
    ReleaseStatic();
    LollipopMechGfx* gfx = LollipopTileGfx();
    if (!gfx)
        return;
    const int target = Tile()->targetColorId;
    _colorizationAnim = gfx->GetColorizationEffect(target, ContentDisplay());
    // target is captured by value, so the finished lollipop takes the colour this animation
    // started with even if the tile's target changes meanwhile.
    _colorizationAnim->PlayOnce(COLORIZE_STATE, [this, target](M3GfxAnimation&) {
        ForceSwitchToMainAnim(false, target);
    });
    Engine::Transform* fx = ElementViewKit::FxLayer();
    _colorizationExtraAnim = gfx->GetColorizationExtraEffect(target, fx);
    // The burst lives in the effects layer, so the tile's world position is converted into that
    // layer's space. Without a layer the world position is used directly.
    Engine::Vector3 at = fx ? fx->InverseTransformPoint(ContentDisplay()->Position()) : ContentDisplay()->Position();
    at.z = 0.0f;
    _colorizationExtraAnim->Display()->SetLocalPosition(at);
    _colorizationExtraAnim->PlayOnce(M3GfxAnimation::OnDone{});
    ElementViewKit::PlaySound("Candy_change_color");
}

void LollipopTileView::ShowAppear(float speed)
{
    ForceSwitchToMainAnim(false);
    if (_mainAnim)
        _mainAnim->PlayOnce(APPEAR_STATE, [this](M3GfxAnimation&) { ShowIdle(); }, speed);
}

void LollipopTileView::ShowIdle()
{
    TileView::ShowIdle();
    ForceSwitchToMainAnim(false);
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void LollipopTileView::PerformFreeze()
{
    ForceSwitchToMainAnim(false);
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void LollipopTileView::ShowTapEffect()
{
    ElementViewKit::PlaySound("Candy_tap");
}

void LollipopTileView::DelayedShowBlow(float delay)
{
    ForceSwitchToMainAnim(false);
    Blow(Tile()->state == LollipopState::Colorized, Tile()->ColorId(), Tile()->Pos(), delay);
}

void LollipopTileView::Blow(bool isColorized, int colorId, Match3Core::GridPoint pos, float delay)
{
    if (M3GfxAnimation* element = Detach()) {
        element->GotoAndStop(IDLE_STATE, 0.0f);
        ElementViewKit::TransferToTileLayer(*element->Display());
        // The lambda captures the element and not the view, so the view can be cleared or reused
        // before it fires. With delay 0.3 the element is released at 0.3 + 0.05 = 0.35; without a
        // scheduler it goes back at once.
        if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
            scheduler->AddAction(delay + BLOW_RELEASE_DELAY, [element] { element->Release(); });
        else
            element->Release();
    }
    if (LollipopMechGfx* gfx = LollipopTileGfx()) {
        M3GfxAnimation* fx = gfx->GetBlowEffect(isColorized, colorId, ElementViewKit::FxLayer());
        fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f, 0.0f));
        fx->PlayOnceAndRelease(delay);
    }
    ElementViewKit::PlaySound("Candy_destroy");
}

void LollipopTileView::SaveDataForShowMatch(int index)
{
    _savedForShowMatchIndex = index;
    _savedTileColorId = Tile()->ColorId();
    _savedTilePos = Tile()->Pos();
    _savedTileTargetColorId = Tile()->targetColorId;
    _savedTileState = Tile()->state;
}

void LollipopTileView::ShowMatch(float delay)
{
    // The saved target colour is passed because the one-argument overload would read the tile's
    // present one.
    ForceSwitchToMainAnim(false, _savedTileTargetColorId);
    Blow(_savedTileState == LollipopState::Colorized, _savedTileColorId, _savedTilePos, delay);
}

M3GfxAnimation* LollipopTileView::UnlinkMainAnimForEmergence()
{
    ForceSwitchToMainAnim(false);
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
    return Detach();
}

IM3PoolableGo* LollipopTileView::DisconnectAndGetView()
{
    return UnlinkMainAnimForEmergence();
}

void LollipopTileView::UpdateContentColor()
{
    ForceSwitchToMainAnim(true);
    ReleaseStatic();
    TakeStaticForPresentLook();
}

std::vector<Engine::SpriteRenderer*> LollipopTileView::EnumerateCurrentContentSpriteRenderers() const
{
    // Although const, this call ends a running colouring, so that the renderer returned belongs to
    // the still object. Asking for renderers can therefore change what is on screen.
    const_cast<LollipopTileView*>(this)->ForceSwitchToMainAnim(false);
    if (!_mainAnim)
        return {};
    Engine::GameObject& root = _mainAnim->Display()->GetGameObject();
    // Follows child 0 of child 0, the same place where GetStaticLollipopElement puts the sprite.
    Engine::GameObject* holder = root.ChildCount() ? root.GetChildAt(0) : nullptr;
    holder = holder && holder->ChildCount() ? holder->GetChildAt(0) : nullptr;
    auto* renderer = holder ? holder->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (renderer)
        return {renderer};
    return {};
}

void LollipopTileView::PerformClear()
{
    ForceSwitchToMainAnim(true);
    ReleaseStatic();
}

} // namespace Norvellan::Game
