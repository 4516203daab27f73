/*
 * Shows one water tile through a single pooled element held in _mainAnim, which is null whenever
 * the view has none. Loading takes the element that matches the tile's direction and colour, and
 * clearing gives it back. The blow and match paths empty _mainAnim and leave the element on the
 * tile layer to play out and release itself, so the view no longer depends on it. ShowMatch works
 * from the values stored by SaveDataForShowMatch, which therefore has to be called first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"

#include <string_view>

namespace Norvellan::Game {

namespace {
WaterMechGfx* WaterTileGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx && gfx->mechs().water && gfx->mechs().water->IsInitialized() ? gfx->mechs().water.get() : nullptr;
}

// DOWN is the sponge and every other direction a can. Any action but "tap" gives the destroy clip:
// DOWN with "destroy" yields "sponge_destroy".
const char* WaterTileClip(Match3Core::GridDir waterDir, const char* action)
{
    const bool sponge = waterDir == Match3Core::GridDir::DOWN;
    if (std::string_view(action) == "tap")
        return sponge ? "sponge_tap" : "can_tap";
    return sponge ? "sponge_destroy" : "can_destroy";
}
} // namespace

void WaterTileView::PerformLoad()
{
    TakeElement();
}

// Overwrites _mainAnim without releasing it, so an element still held has to be released first, as
// UpdateContentColor does.
void WaterTileView::TakeElement()
{
    if (WaterMechGfx* gfx = WaterTileGfx())
        _mainAnim = gfx->GetElement(Tile()->waterDir, Tile()->ColorId(), ContentDisplay());
}

void WaterTileView::ReleaseElement()
{
    if (!_mainAnim)
        return;
    M3GfxAnimation* element = _mainAnim;
    _mainAnim = nullptr;
    element->Release();
}

void WaterTileView::PlayCanIdle(bool fromRandomPosition)
{
    // The speed is drawn anew on each call, between 0.6 and 1, so cans do not all sway in step.
    // Callers check _mainAnim beforehand.
    _mainAnim->PlayLoop(IDLE_STATE, M3RandomUtil::Range(IDLE_MIN_SPEED, 1.0f), fromRandomPosition, 0.0f);
}

void WaterTileView::ShowAppear(float)
{
    ShowIdle();
}

void WaterTileView::ShowIdle()
{
    TileView::ShowIdle();
    if (!Tile() || !_mainAnim)
        return;
    if (IsCan())
        PlayCanIdle(true);
    else
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void WaterTileView::PerformFreeze()
{
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void WaterTileView::PerformUnfreeze()
{
    // A can resumes without a random position and with a newly drawn speed; a sponge keeps the
    // still frame it was frozen on.
    if (_mainAnim && IsCan())
        PlayCanIdle(false);
}

void WaterTileView::ShowTapEffect()
{
    ElementViewKit::PlaySound(WaterTileClip(Tile()->waterDir, "tap"));
    if (_mainAnim)
        _mainAnim->PlayOnce(TAP, [this](M3GfxAnimation&) { ShowIdle(); });
}

void WaterTileView::ShowBlow()
{
    DelayedShowBlow(0.0f);
    ElementViewKit::PlaySound(WaterTileClip(Tile()->waterDir, "destroy"));
}

void WaterTileView::DelayedShowBlow(float delay)
{
    BlowElementOnTileLayer(delay);
}

void WaterTileView::BlowElementOnTileLayer(float delay)
{
    M3GfxAnimation* element = _mainAnim;
    if (!element)
        return;
    // Emptied before the element leaves: it releases itself after the clip, and a later
    // PerformClear must not release it a second time.
    _mainAnim = nullptr;
    ElementViewKit::TransferToTileLayer(*element->Display());
    element->PlayOnceAndRelease(BLOW_STATE, 1.0f, BLOW_CROSSFADE, delay);
}

void WaterTileView::ShowBlowEffect(float delay)
{
    PlayBlowEffect(Tile()->waterDir, Tile()->ColorId(), Tile()->Pos(), delay);
}

void WaterTileView::PlayBlowEffect(Match3Core::GridDir waterDir, int colorId, Match3Core::GridPoint pos, float delay)
{
    WaterMechGfx* gfx = WaterTileGfx();
    if (!gfx)
        return;
    M3GfxAnimation* fx = gfx->GetExplosion(waterDir, colorId, ElementViewKit::FxLayer());
    fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f, 0.0f));
    fx->PlayOnceAndRelease(delay);
}

void WaterTileView::SaveDataForShowMatch(int index)
{
    // Copies are kept because ShowMatch does not read Tile(), which may have changed by then.
    _savedForShowMatchIndex = index;
    _savedTileColorId = Tile()->ColorId();
    _savedTilePos = Tile()->Pos();
    _savedTileWaterDir = Tile()->waterDir;
}

void WaterTileView::ShowMatch(float delay)
{
    if (M3GfxAnimation* element = _mainAnim) {
        _mainAnim = nullptr;
        ElementViewKit::TransferToTileLayer(*element->Display());
        // The delay is not passed here: the element and the sound start at once, and only the
        // burst waits.
        element->PlayOnceAndRelease(BLOW_STATE, 1.0f, BLOW_CROSSFADE);
    }
    ElementViewKit::PlaySound(WaterTileClip(_savedTileWaterDir, "destroy"));
    PlayBlowEffect(_savedTileWaterDir, _savedTileColorId, _savedTilePos, delay);
}

// The caller takes over the element, reset to its idle pose, and has to expect null.
// DisconnectAndGetView hands it over in whatever pose it has.
M3GfxAnimation* WaterTileView::UnlinkMainAnimForEmergence()
{
    M3GfxAnimation* element = _mainAnim;
    if (element)
        element->GotoAndStop(IDLE_STATE, 0.0f);
    _mainAnim = nullptr;
    return element;
}

IM3PoolableGo* WaterTileView::DisconnectAndGetView()
{
    M3GfxAnimation* element = _mainAnim;
    _mainAnim = nullptr;
    return element;
}

void WaterTileView::UpdateContentColor()
{
    ReleaseElement();
    TakeElement();
    ShowIdle();
}

std::vector<Engine::SpriteRenderer*> WaterTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return FirstChildFaceRenderers(_mainAnim);
}

void WaterTileView::PerformClear()
{
    ReleaseElement();
}

} // namespace Norvellan::Game
