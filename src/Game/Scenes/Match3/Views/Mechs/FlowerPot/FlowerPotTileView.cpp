/*
 * Shows a pot on its board tile, using one pooled animation held in _mainAnim. The outer animator
 * rests on the idle frame while the inner one dances, and freezing stops only that dance. The pot
 * leaves this view either by release or by being handed to a caller; both empty _mainAnim, so the
 * methods that use it accept null.
 */
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

namespace {
FlowerPotMechGfx* FlowerPotTileGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::flowerPot);
}
} // namespace

void FlowerPotTileView::TakePot()
{
    // Without the art _mainAnim is left as it was, so callers check it afterwards.
    if (FlowerPotMechGfx* gfx = FlowerPotTileGfx())
        _mainAnim = gfx->GetPot(Tile()->ColorId(), ContentDisplay());
}

void FlowerPotTileView::PerformLoad()
{
    // The pot must be taken first, since ShowIdle works on _mainAnim. ShowIdle does not touch the
    // dance, which is started separately.
    TakePot();
    ShowIdle();
    if (_mainAnim)
        FlowerPotMechGfx::PlayPotInnerAnimation(*_mainAnim);
}

void FlowerPotTileView::ShowIdle()
{
    TileView::ShowIdle();
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void FlowerPotTileView::PerformFreeze()
{
    if (!_mainAnim)
        return;
    _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
    FlowerPotMechGfx::StopPotInnerAnimation(*_mainAnim);
}

void FlowerPotTileView::PerformUnfreeze()
{
    // Only the dance needs restarting; the outer animator was left on its idle frame.
    if (_mainAnim)
        FlowerPotMechGfx::PlayPotInnerAnimation(*_mainAnim);
}

M3GfxAnimation* FlowerPotTileView::DisconnectAndGetView()
{
    // The dance is not stopped, so the pot leaves still moving. PerformClear then finds null and
    // does not release what the caller now owns.
    return std::exchange(_mainAnim, nullptr);
}

M3GfxAnimation* FlowerPotTileView::UnlinkMainAnimForEmergence()
{
    if (!_mainAnim)
        return nullptr;
    // Unlike DisconnectAndGetView, both animators are brought to rest before the pot is handed
    // over.
    _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
    FlowerPotMechGfx::StopPotInnerAnimation(*_mainAnim);
    return std::exchange(_mainAnim, nullptr);
}

void FlowerPotTileView::UpdateContentColor()
{
    if (!_mainAnim)
        return;
    // The pot is replaced, not recoloured. Emptying the field first means a failed TakePot leaves
    // null and not a released pot.
    std::exchange(_mainAnim, nullptr)->Release();
    TakePot();
    if (!_mainAnim)
        return;
    _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
    FlowerPotMechGfx::PlayPotInnerAnimation(*_mainAnim);
}

std::vector<Engine::SpriteRenderer*> FlowerPotTileView::EnumerateCurrentContentSpriteRenderers() const
{
    std::vector<Engine::SpriteRenderer*> renderers;
    Engine::Transform* inner = _mainAnim ? FlowerPotMechGfx::PotInner(*_mainAnim) : nullptr;
    // Takes at most the first three children, so the result depends on their order in the prefab;
    // a child without a renderer is skipped.
    for (int i = 0; inner && i < inner->ChildCount() && i < 3; ++i)
        if (auto* renderer = inner->GetChild(i)->GetGameObject().GetComponent<Engine::SpriteRenderer>())
            renderers.push_back(renderer);
    return renderers;
}

void FlowerPotTileView::ShowTapEffect()
{
    ElementViewKit::PlaySound(TAP_CLIP);
}

void FlowerPotTileView::PerformClear()
{
    // Null after a flight or an emergence has taken the pot, which is then the new owner's to
    // release.
    if (M3GfxAnimation* pot = std::exchange(_mainAnim, nullptr))
        pot->Release();
}

} // namespace Norvellan::Game
