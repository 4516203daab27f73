/*
 * Shows one film reel with a pooled animation and swaps that animation when the reel loses a
 * level. The field _anim stands for ownership: whoever takes the reel away, be it an "off"
 * animation, a caller or the pool, leaves it null, so no reel is released twice. Tap and damage
 * animations stop the idle generator and start it again from their completion callbacks.
 */
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <vector>

namespace Norvellan::Game {

namespace {
constexpr const char* REEL_IDLE_STATE = "idle";
constexpr const char* REEL_ON_STATE = "on";
constexpr const char* REEL_OFF_STATE = "off";

FilmReelMechGfx* FilmReelGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().filmReel.get() : nullptr;
}

// The node at the path of child indices from the object; null where one is missing.
Engine::GameObject* ReelChildAt(Engine::GameObject* object, const std::vector<int>& path)
{
    // The path {0, 1, 0} goes to child 0, then to its child 1, then to that one's child 0. An
    // empty path gives the object itself.
    for (const int index : path) {
        if (!object || object->ChildCount() <= static_cast<std::size_t>(index))
            return nullptr;
        object = object->GetChildAt(index);
    }
    return object;
}
} // namespace

void FilmReelTileView::PerformLoad()
{
    if (FilmReelMechGfx* gfx = FilmReelGfx()) {
        // Without the gfx block _anim stays null, which the other methods allow for.
        _anim = gfx->GetReel(Tile()->level, ContentDisplay());
        _anim->GotoAndStop(REEL_IDLE_STATE, 0.0f);
    }
}

void FilmReelTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void FilmReelTileView::PerformUnfreeze()
{
    _idleEventGenerator.ActivateWithProgress();
}

void FilmReelTileView::PerformFreeze()
{
    _idleEventGenerator.Deactivate();
    // Back to the first idle frame, so a reel frozen in mid-turn does not stay at an odd angle.
    if (_anim)
        _anim->GotoAndStop(REEL_IDLE_STATE, 0.0f);
}

void FilmReelTileView::HandleIdleEvent()
{
    if (_anim)
        _anim->PlayOnce(REEL_IDLE_STATE);
}

void FilmReelTileView::ShowTapEffect()
{
    // Stopped first, so that an idle event cannot restart the turn the tap is about to play.
    _idleEventGenerator.Deactivate();
    // A reel has no tap state: it turns once.
    if (_anim)
        _anim->PlayOnce(REEL_IDLE_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
}

void FilmReelTileView::PlayOffInTileLayer(M3GfxAnimation& reel)
{
    TileElementViews::MoveToTileLayer(reel);
    reel.PlayOnceAndRelease(REEL_OFF_STATE);
}

void FilmReelTileView::ShowDamage()
{
    FilmReelMechGfx* gfx = FilmReelGfx();
    if (!gfx)
        return;
    _idleEventGenerator.Deactivate();
    if (M3GfxAnimation* old = _anim) {
        // The old reel releases itself after "off". Were _anim still pointing to it, PerformClear
        // could release it a second time.
        _anim = nullptr;
        PlayOffInTileLayer(*old);
    }
    // The tile's level is already lowered, so a hit from 3 to 2 fetches the level-2 reel here.
    _anim = gfx->GetReel(Tile()->level, ContentDisplay());
    _anim->PlayOnce(REEL_ON_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
}

void FilmReelTileView::ShowBlow()
{
    _idleEventGenerator.Deactivate();
    if (M3GfxAnimation* reel = _anim) {
        _anim = nullptr;
        PlayOffInTileLayer(*reel);
    }
}

// The caller takes over the reel, or null if there is none; PerformClear then finds nothing to
// release.
IM3PoolableGo* FilmReelTileView::DisconnectAndGetView()
{
    M3GfxAnimation* reel = _anim;
    _anim = nullptr;
    return reel;
}

std::vector<Engine::SpriteRenderer*> FilmReelTileView::EnumerateCurrentContentSpriteRenderers() const
{
    if (!_anim)
        return {};
    Engine::GameObject* display = &_anim->Display()->GetGameObject();
    std::vector<std::vector<int>> paths;
    // Each level's template has its own node tree, so these paths must change along with the
    // prefabs. Level 2, for instance, names child 0's first two children and the first child of
    // the second.
    switch (Tile()->level) {
    case 1:
        paths = {{0, 0}, {0, 0, 0}};
        break;
    case 2:
        paths = {{0, 0}, {0, 1}, {0, 1, 0}};
        break;
    case 3:
        paths = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}};
        break;
    default:
        return {};
    }
    std::vector<Engine::SpriteRenderer*> renderers;
    // A missing node or one without a renderer is skipped, so the result can be shorter than the
    // path list.
    for (const auto& path : paths)
        if (Engine::GameObject* node = ReelChildAt(display, path))
            if (auto* renderer = node->GetComponent<Engine::SpriteRenderer>())
                renderers.push_back(renderer);
    return renderers;
}

void FilmReelTileView::PerformClear()
{
    ClearIdleAndSteps();
    if (M3GfxAnimation* reel = _anim) {
        _anim = nullptr;
        reel->Release();
    }
}

} // namespace Norvellan::Game
