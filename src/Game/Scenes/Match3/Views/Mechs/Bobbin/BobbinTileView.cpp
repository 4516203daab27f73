/*
 * Shows one bobbin as a root animation with an optional body mounted inside it, both borrowed from
 * the pools of the bobbin art block. Loading takes the pair, and a level change swaps only the
 * body while the old one plays out as the fading body. A colour change hands everything back and
 * takes a new pair. The three pointers are the shared state: whatever they hold is owed to a pool,
 * and bodies go back before the root that carries them.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechGfx.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
constexpr const char* BOBBIN_TAP_STATE = "tap";
constexpr const char* BOBBIN_IDLE_STATE = "idle";
constexpr const char* BOBBIN_ON_STATE = "on";
constexpr const char* BOBBIN_OFF_STATE = "off";
constexpr const char* BOBBIN_TWIST_STATE = "twist";

// None where the scene builds no art.
BobbinMechGfx* BobbinGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().bobbin.get() : nullptr;
}
} // namespace

void BobbinTileView::PerformLoad()
{
    TakeRootAndBody();
}

// The root comes first because the body is parented to a mount point inside it. Both are stopped
// at the start of "tap", which serves as the resting pose. At level 1 there is no body and
// _bodyAnim becomes null.
void BobbinTileView::TakeRootAndBody()
{
    BobbinMechGfx* gfx = BobbinGfx();
    if (!gfx)
        return;
    _rootAnim = gfx->GetRoot(ContentDisplay());
    _rootAnim->GotoAndStop(BOBBIN_TAP_STATE, 0.0f);
    _bodyAnim = gfx->TryGetBody(Tile()->level, Tile()->ColorId(), BobbinMechGfx::MountPoint(*_rootAnim));
    if (_bodyAnim)
        _bodyAnim->GotoAndStop(BOBBIN_TAP_STATE, 0.0f);
}

void BobbinTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void BobbinTileView::HandleIdleEvent()
{
    if (_rootAnim)
        _rootAnim->PlayOnce(BOBBIN_IDLE_STATE);
}

void BobbinTileView::ShowTapEffect()
{
    // Idle events are held off so that an idle clip can't replace the tap clip on the root;
    // whichever tap clip ends first starts them again.
    _idleEventGenerator.Deactivate();
    const auto resume = [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); };
    if (_rootAnim)
        _rootAnim->PlayOnce(BOBBIN_TAP_STATE, resume, 1.0f, TAP_CROSSFADE);
    if (_bodyAnim)
        _bodyAnim->PlayOnce(BOBBIN_TAP_STATE, resume, 1.0f, TAP_CROSSFADE);
}

// Going from 4 to 3 fades the old body, mounts the level 3 one and plays the paper effect. Going
// to 2 also swaps bodies, but plays the twist effect and twists the root. Going to 1 fades the
// last body, mounts none and still twists.
void BobbinTileView::ShowLevelChange()
{
    BobbinMechGfx* gfx = BobbinGfx();
    if (!gfx || !_rootAnim)
        return;
    const int level = Tile()->level;
    if (M3GfxAnimation* old = _bodyAnim) {
        _bodyAnim = nullptr;
        // Only one body can fade at a time: if the previous one is still playing "off" when the
        // next level is lost, it is released here before its pointer is overwritten.
        ReleaseFadingBody();
        _fadingBody = old;
        old->PlayOnce(BOBBIN_OFF_STATE, [this](M3GfxAnimation& body) {
            // The body is released only while it is still the recorded one, as a clear or a
            // further hit may have released it already.
            if (_fadingBody == &body)
                ReleaseFadingBody();
        });
    }
    if (level > 1) {
        _bodyAnim = gfx->TryGetBody(level, Tile()->ColorId(), BobbinMechGfx::MountPoint(*_rootAnim));
        // Holding the first frame of "on" keeps the new body in its starting pose during the
        // delay, 0.5 s at level 3 and 0.3 s at level 2.
        _bodyAnim->GotoAndStop(BOBBIN_ON_STATE, 0.0f);
        _bodyAnim->PlayOnce(BOBBIN_ON_STATE, nullptr, 1.0f, 0.0f,
                            level == 3 ? BODY_ON_DELAY_AT_3 : BODY_ON_DELAY_AT_2);
    }
    if (level == 3) {
        gfx->GetPaperFx(_rootAnim->Display())->PlayOnceAndRelease(PAPER_DELAY);
        return;
    }
    // The colour id stays on the tile when level 1 takes its colour away.
    gfx->GetTwistFx(Tile()->ColorId(), _rootAnim->Display())->PlayOnceAndRelease();
    _rootAnim->PlayOnce(BOBBIN_TWIST_STATE);
}

void BobbinTileView::ShowBlow()
{
    TileElementViews::PlayOffInTileLayer(_rootAnim, BOBBIN_OFF_STATE);
}

// Gives up the root pointer alone; a mounted body stays recorded in _bodyAnim, unlike in
// DisconnectAndGetView.
M3GfxAnimation* BobbinTileView::UnlinkMainAnimForEmergence()
{
    M3GfxAnimation* root = _rootAnim;
    _rootAnim = nullptr;
    return root;
}

// The caller takes over the root, which is not released here, and gets null if the view held none.
// Both bodies are released first, so the root leaves without them.
IM3PoolableGo* BobbinTileView::DisconnectAndGetView()
{
    M3GfxAnimation* root = _rootAnim;
    _rootAnim = nullptr;
    ReleaseFadingBody();
    ReleaseBody();
    return root;
}

void BobbinTileView::UpdateContentColor()
{
    // Below level 2 no coloured thread is mounted, so there is nothing to redress.
    if (Tile()->level < 2)
        return;
    _idleEventGenerator.Deactivate();
    ReleaseFadingBody();
    ReleaseBody();
    ReleaseRoot();
    TakeRootAndBody();
    ShowIdle();
    _idleEventGenerator.Activate();
}

// The pointer is cleared before the release, so a repeated call does nothing and the view never
// keeps a body it has given back. The two methods below work the same way.
void BobbinTileView::ReleaseBody()
{
    if (M3GfxAnimation* body = _bodyAnim) {
        _bodyAnim = nullptr;
        body->Release();
    }
}

void BobbinTileView::ReleaseFadingBody()
{
    if (M3GfxAnimation* body = _fadingBody) {
        _fadingBody = nullptr;
        body->Release();
    }
}

void BobbinTileView::ReleaseRoot()
{
    if (M3GfxAnimation* root = _rootAnim) {
        _rootAnim = nullptr;
        root->Release();
    }
}

void BobbinTileView::PerformClear()
{
    // Idle events and pending steps are stopped before the animations they act on are given back.
    ClearIdleAndSteps();
    ReleaseFadingBody();
    ReleaseBody();
    ReleaseRoot();
}

} // namespace Norvellan::Game
