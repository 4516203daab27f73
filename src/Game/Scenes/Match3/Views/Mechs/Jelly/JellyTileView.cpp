/*
 * Drives one pooled jelly animation from load to clear. The idle event generator prompts the idle
 * state; a tap or a hit switches it off, and the end of that animation switches it on again. _anim
 * marks ownership: the view releases what it points to on clear, and setting it to null passes the
 * animation on, either to the exchange slot in the scene state or to the caller of
 * DisconnectAndGetView. Without an animation the methods skip their playback.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyMechGfx.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
constexpr const char* JELLY_IDLE_STATE = "idle";
constexpr const char* JELLY_TAP_STATE = "tap";
constexpr const char* JELLY_HIT_STATE = "hit";

JellyMechGfx* JellyGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().jelly.get() : nullptr;
}

// Declared noreturn so that UnlinkMainAnimForEmergence can end with this call and no return value.
[[noreturn]] void JellyNotImplemented(const char* what)
{
    throw std::logic_error(std::string("JellyTileView::") + what + " is not implemented");
}
} // namespace

void JellyTileView::PerformLoad()
{
    if (JellyMechGfx* gfx = JellyGfx()) {
        _anim = gfx->GetJelly(Tile()->level, Tile()->ColorId(), ContentDisplay());
        _anim->GotoAndStop(JELLY_IDLE_STATE, 0.0f);
    }
}

void JellyTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void JellyTileView::HandleIdleEvent()
{
    if (_anim)
        _anim->PlayOnce(JELLY_IDLE_STATE);
}

void JellyTileView::ShowTapEffect()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(JELLY_TAP_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
}

void JellyTileView::PerformFreeze()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->GotoAndStop(JELLY_IDLE_STATE, 0.0f);
}

void JellyTileView::PerformUnfreeze()
{
    _idleEventGenerator.ActivateWithProgress();
}

void JellyTileView::SwitchContent()
{
    if (JellyMechGfx* gfx = JellyGfx(); gfx && _anim)
        gfx->SwitchJellyContent(*_anim, Tile()->level, Tile()->ColorId());
}

// The hit animation starts at once, the burst and the wave follow after a delay of 0.25, and the
// new layers after 0.333. SwitchContent reads the tile's level when it runs, so it shows the level
// held at that moment, not the one at this call.
void JellyTileView::ShowDamage()
{
    JellyMechGfx* gfx = JellyGfx();
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(JELLY_HIT_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
    if (Engine::Transform* layer = TileElementViews::FxLayer(); gfx && layer) {
        const Match3Core::GridPoint at = Tile()->Pos();
        M3GfxAnimation* burst = gfx->GetPartFx(Tile()->ColorId(), layer);
        burst->Display()->SetLocalPosition(BoardView::GetLocalPosition(at, 0.4f, 0.5f));
        burst->PlayOnceAndRelease(BURST_DELAY);
        M3GfxAnimation* wave = gfx->GetWaveFx(layer);
        wave->Display()->SetLocalPosition(BoardView::GetLocalPosition(at, 0.5f, 0.5f));
        wave->PlayOnceAndRelease(BURST_DELAY);
    }
    // The level-1 layers replace the level-2 ones during the hit.
    After(SWITCH_DELAY, [this] { SwitchContent(); });
}

void JellyTileView::StartTurnIntoSimpleTile()
{
    M3SceneState* state = M3SceneState::Instance();
    if (!state || !_anim)
        return;
    M3SceneState::JellyExchange& exchange = state->jellyExchange;
    // A hand-over nobody took is not left for a later tile.
    if (exchange.animForExchange)
        exchange.animForExchange->Release();
    exchange = {_anim, Tile()->Pos(), JellyGfx()};
    M3GfxAnimation* handedOver = _anim;
    // From here PerformClear finds nothing to release, and the animation outlives this view's use
    // of it.
    _anim = nullptr;
    // The model takes the jelly off the board before the plain tile comes,
    // so the jelly's own clear is too early: a hand-over still waiting when
    // the timeline next runs, after the model's step, is released (a delay
    // of 0 would run at once).
    if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
        scheduler->AddAction(HAND_OVER_WAIT, [handedOver] {
            // The lambda holds the animation and not this view, which may be cleared by now. The
            // slot matches while the hand-over is still waiting; if it has been taken or replaced,
            // nothing is released here.
            M3SceneState* now = M3SceneState::Instance();
            if (now && now->jellyExchange.animForExchange == handedOver) {
                now->jellyExchange = {};
                handedOver->Release();
            }
        });
}

void JellyTileView::ShowBlow()
{
    _idleEventGenerator.Deactivate();
}

// The caller takes over the animation and with it the duty to release it; the result is null when
// nothing was loaded or it was already passed on.
IM3PoolableGo* JellyTileView::DisconnectAndGetView()
{
    M3GfxAnimation* jelly = _anim;
    _anim = nullptr;
    return jelly;
}

std::vector<Engine::SpriteRenderer*> JellyTileView::EnumerateCurrentContentSpriteRenderers() const
{
    if (!_anim)
        return {};
    return JellyMechGfx::ContentRenderers(_anim->Display()->GetGameObject());
}

void JellyTileView::SaveDataForShowMatch(int)
{
    JellyNotImplemented("SaveDataForShowMatch");
}

void JellyTileView::ShowMatch(float)
{
    JellyNotImplemented("ShowMatch");
}

M3GfxAnimation* JellyTileView::UnlinkMainAnimForEmergence()
{
    JellyNotImplemented("UnlinkMainAnimForEmergence");
}

void JellyTileView::PerformClear()
{
    ClearIdleAndSteps();
    if (M3GfxAnimation* jelly = _anim) {
        // Set to null before the release, so this view cannot reach an animation that is back in
        // its pool.
        _anim = nullptr;
        jelly->Release();
    }
}

} // namespace Norvellan::Game
