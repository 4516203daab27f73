/*
 * Shows one cookie tile through a pooled animation whose states are named after the tile's level.
 * PerformLoad borrows the animation, and it stays null if the art block is absent, so the methods
 * here allow for that. One-shot states end in ShowIdle, which reads the level anew. The animation
 * leaves the view through PerformClear, which releases it, or through DisconnectAndGetView, which
 * passes it on.
 */
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <string>

namespace Norvellan::Game {

namespace {
CookieMechGfx* CookieGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().cookie.get() : nullptr;
}
} // namespace

std::string CookieTileView::LevelState(int level, const char* what)
{
    // Level 2 with "Idle" gives "hp2Idle"; the level is clamped so that the name stays within the
    // existing states.
    return "hp" + std::to_string(TileElementViews::ClampIndex(level, 1, CookieMechGfx::LEVELS, "cookie level")) + what;
}

void CookieTileView::PerformLoad()
{
    if (CookieMechGfx* gfx = CookieGfx())
        _anim = gfx->GetElement(ContentDisplay());
}

void CookieTileView::ShowAppear(float)
{
    ShowIdle();
}

void CookieTileView::ShowIdle()
{
    TileView::ShowIdle();
    if (_anim)
        _anim->GotoAndStop(LevelState(Tile()->level, "Idle"), 0.0f);
}

void CookieTileView::ShowTapEffect()
{
    if (CookieMechGfx* gfx = CookieGfx())
        if (Engine::Transform* layer = TileElementViews::FxLayer()) {
            M3GfxAnimation* flash = gfx->GetTapEffect(layer);
            // The flash sits on the effect layer at the middle of the tile's cell, apart from the
            // cookie's own animation, so it shows even when _anim is null.
            flash->Display()->SetLocalPosition(BoardView::GetLocalPosition(Tile()->Pos(), 0.5f, 0.5f));
            flash->PlayOnceAndRelease();
        }
    if (_anim)
        _anim->PlayOnce(LevelState(Tile()->level, "Tap"), [this](M3GfxAnimation&) { ShowIdle(); });
    TileElementViews::PlayClip(TAP_CLIP);
}

void CookieTileView::ShowSecondLevelBlow()
{
    if (_anim)
        _anim->PlayOnce("hp2Destroy", [this](M3GfxAnimation&) { ShowIdle(); });
    TileElementViews::PlayClip(DESTROY_CLIP);
}

void CookieTileView::ShowBlow()
{
    TileElementViews::PlayOffInTileLayer(_anim, "hp1Destroy");
    TileElementViews::PlayClip(DESTROY_CLIP);
}

IM3PoolableGo* CookieTileView::DisconnectAndGetView()
{
    // The caller takes over the animation. With the field emptied, PerformClear will not release
    // it a second time, and another call returns null.
    M3GfxAnimation* cookie = _anim;
    _anim = nullptr;
    return cookie;
}

std::vector<Engine::SpriteRenderer*> CookieTileView::EnumerateCurrentContentSpriteRenderers() const
{
    if (!_anim)
        return {};
    Engine::GameObject& display = _anim->Display()->GetGameObject();
    if (display.ChildCount() == 0)
        return {};
    // Relies on the prefab's layout: the display's first child is the body, and the body's first
    // two children carry the sprites. Missing children or renderers are skipped, so the result
    // holds from 0 to 2 entries.
    Engine::GameObject* body = display.GetChildAt(0);
    std::vector<Engine::SpriteRenderer*> renderers;
    for (int i = 0; i < 2 && static_cast<std::size_t>(i) < body->ChildCount(); ++i)
        if (auto* renderer = body->GetChildAt(i)->GetComponent<Engine::SpriteRenderer>())
            renderers.push_back(renderer);
    return renderers;
}

void CookieTileView::PerformClear()
{
    ClearIdleAndSteps();
    if (M3GfxAnimation* cookie = _anim) {
        // Emptied before the release, so a ShowIdle reached from it would find no animation to
        // touch.
        _anim = nullptr;
        cookie->Release();
    }
}

} // namespace Norvellan::Game
