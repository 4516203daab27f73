/*
 * Shows one nesting cat through a pooled animation kept in _anim, taken from the art block at load
 * and later released, handed over or played off in the tile layer. A tap or a birth stops the idle
 * event generator, and the end of its clip starts it again, so the idle clip doesn't cut in. _anim
 * stays null without an art block and becomes null once unlinked, so after loading the code tests
 * it before dereferencing it.
 */
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

namespace {
constexpr const char* NESTING_CAT_IDLE_STATE = "idle";
constexpr const char* NESTING_CAT_TAP_STATE = "tap";
constexpr const char* NESTING_CAT_BORN_STATE = "born";
constexpr const char* NESTING_CAT_OPEN_STATE = "open";

NestingCatMechGfx* NestingCatGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::nestingCat>();
}
} // namespace

void NestingCatTileView::PerformLoad()
{
    if (NestingCatMechGfx* gfx = NestingCatGfx()) {
        const Match3::NestingCatTile& cat = *Tile();
        _anim = gfx->GetCat(cat.ColorId(), cat.Order, !cat.HasLastOrder(), ContentDisplay());
        // The doll rests in its idle state; idle motion waits for HandleIdleEvent.
        _anim->GotoAndStop(NESTING_CAT_IDLE_STATE, 0.0f);
    }
}

void NestingCatTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void NestingCatTileView::HandleIdleEvent()
{
    if (_anim)
        _anim->PlayOnce(NESTING_CAT_IDLE_STATE);
}

void NestingCatTileView::ShowTapEffect()
{
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(NESTING_CAT_TAP_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
}

void NestingCatTileView::ShowBirth()
{
    NestingCatMechGfx* gfx = NestingCatGfx();
    _idleEventGenerator.Deactivate();
    if (_anim)
        _anim->PlayOnce(NESTING_CAT_BORN_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); });
    // The sparkles lie on the effects layer, not under the doll, so their place is worked out from
    // the tile's cell, with 0.5 both ways for its middle. They release themselves after playing,
    // so no pointer to them is kept.
    if (Engine::Transform* layer = TileElementViews::FxLayer(); gfx && layer) {
        M3GfxAnimation* sparkles = gfx->GetBirthFx(layer);
        sparkles->Display()->SetLocalPosition(
            BoardView::GetLocalPosition(Tile()->Pos(), BIRTH_FX_DELTA, BIRTH_FX_DELTA));
        sparkles->PlayOnceAndRelease();
    }
}

void NestingCatTileView::ShowBlow()
{
    TileElementViews::PlayOffInTileLayer(_anim, NESTING_CAT_OPEN_STATE);
}

IM3PoolableGo* NestingCatTileView::DisconnectAndGetView()
{
    return UnlinkMainAnimForEmergence();
}

M3GfxAnimation* NestingCatTileView::UnlinkMainAnimForEmergence()
{
    // _anim is emptied as the doll is handed over. The caller has it from then on, and a later
    // PerformClear finds null and doesn't release it a second time.
    return std::exchange(_anim, nullptr);
}

void NestingCatTileView::UpdateContentColor()
{
    if (NestingCatMechGfx* gfx = NestingCatGfx(); gfx && _anim) {
        const Match3::NestingCatTile& cat = *Tile();
        gfx->DressCat(*_anim, cat.ColorId(), cat.Order, !cat.HasLastOrder());
    }
}

std::vector<Engine::SpriteRenderer*> NestingCatTileView::EnumerateCurrentContentSpriteRenderers() const
{
    if (!_anim)
        return {};
    Engine::GameObject& display = _anim->Display()->GetGameObject();
    // The renderers are expected two levels down: the display's first child is the pivot, and the
    // pivot's direct children are the parts. A doll without a pivot gives an empty list, and parts
    // nested deeper aren't found.
    Engine::GameObject* pivot = display.ChildCount() > 0 ? display.GetChildAt(0) : nullptr;
    std::vector<Engine::SpriteRenderer*> renderers;
    for (std::size_t i = 0; pivot && i < pivot->ChildCount(); ++i)
        if (auto* renderer = pivot->GetChildAt(i)->GetComponent<Engine::SpriteRenderer>())
            renderers.push_back(renderer);
    return renderers;
}

void NestingCatTileView::PerformClear()
{
    ClearIdleAndSteps();
    if (M3GfxAnimation* cat = _anim) {
        // The member is emptied before the release, so anything reached from Release can't find a
        // doll on its way back to the pool.
        _anim = nullptr;
        cat->Release();
    }
}

} // namespace Norvellan::Game
