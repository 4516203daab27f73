/*
 * Shows one coconut through a pooled object that matches its level, and trades that object for the
 * next one at every level drop. Idle events replay the "idle" state, and a tap suspends them until
 * its own animation ends. Without the art the object stays null, which the later methods check
 * for.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechGfx.h"

namespace Norvellan::Game {

namespace {
constexpr const char* COCONUT_IDLE_STATE = "idle";
constexpr const char* COCONUT_TAP_STATE = "tap";
constexpr const char* COCONUT_ON_STATE = "on";
constexpr const char* COCONUT_OFF_STATE = "off";

CoconutMechGfx* CoconutGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().coconut.get() : nullptr;
}
} // namespace

void CoconutTileView::PerformLoad()
{
    if (CoconutMechGfx* gfx = CoconutGfx()) {
        _coconutAnim = gfx->GetCoconut(Tile()->level, ContentDisplay());
        _coconutAnim->GotoAndStop(COCONUT_IDLE_STATE, 0.0f);
    }
}

void CoconutTileView::ShowAppear(float)
{
    // The speed is ignored and no entrance is played; appearing only starts the idle events.
    _idleEventGenerator.ActivateWithProgress();
}

void CoconutTileView::HandleIdleEvent()
{
    if (_coconutAnim)
        _coconutAnim->PlayOnce(COCONUT_IDLE_STATE);
}

void CoconutTileView::ShowTapEffect()
{
    // Idle events pause here so that none replaces the tap animation halfway; the callback below
    // starts them again.
    _idleEventGenerator.Deactivate();
    if (_coconutAnim)
        _coconutAnim->PlayOnce(
            COCONUT_TAP_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); }, 1.0f, TAP_CROSSFADE);
}

void CoconutTileView::ShowLevelChange()
{
    CoconutMechGfx* gfx = CoconutGfx();
    if (!gfx)
        return;
    const int level = Tile()->level;
    if (M3GfxAnimation* old = _coconutAnim) {
        _coconutAnim = nullptr;
        old->Release();
    }
    // The tile already has its new level, so level + 1 is the one just lost. Going from 3 to 2
    // plays the level 3 burst after its delay; going from 2 to 1 plays the level 2 burst at once.
    M3GfxAnimation* burst = gfx->GetCoconutFx(level + 1, ContentDisplay());
    TileElementViews::MoveToFxLayer(*burst);
    burst->PlayOnceAndRelease(level == 2 ? LEVEL_3_BURST_DELAY : 0.0f);
    _coconutAnim = gfx->GetCoconut(level, ContentDisplay());
    // Poses the new object at the start of "on" before that state is played.
    _coconutAnim->GotoAndStop(COCONUT_ON_STATE, 0.0f);
    _coconutAnim->PlayOnce(COCONUT_ON_STATE);
}

void CoconutTileView::ShowBlow()
{
    CoconutMechGfx* gfx = CoconutGfx();
    if (!gfx || !_coconutAnim)
        return;
    M3GfxAnimation* coconut = TileElementViews::PlayOffInTileLayer(_coconutAnim, COCONUT_OFF_STATE);
    // No + 1 here, unlike in ShowLevelChange: the burst belongs to the level the coconut is
    // removed at. It is created under the coconut's object, then moved to the effect layer.
    M3GfxAnimation* burst = gfx->GetCoconutFx(Tile()->level, coconut->Display());
    TileElementViews::MoveToFxLayer(*burst);
    burst->PlayOnceAndRelease(BLOW_BURST_DELAY);
}

IM3PoolableGo* CoconutTileView::DisconnectAndGetView()
{
    M3GfxAnimation* coconut = _coconutAnim;
    // Emptying the field hands the object to the caller, who must release it, since PerformClear
    // will no longer find it. The result is null if there was no object.
    _coconutAnim = nullptr;
    return coconut;
}

void CoconutTileView::PerformClear()
{
    // Idle events end before the object goes back, so none can start an animation on a released
    // one.
    ClearIdleAndSteps();
    if (M3GfxAnimation* coconut = _coconutAnim) {
        _coconutAnim = nullptr;
        coconut->Release();
    }
}

} // namespace Norvellan::Game
