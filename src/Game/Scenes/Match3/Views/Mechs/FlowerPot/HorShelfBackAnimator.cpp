/*
 * Closes the back of a horizontal shelf with one linear tween that runs a progress value from 0 to
 * 1. StartShrinkAnimation swaps the middle pieces for one stretched strip, notes where the two
 * ends stand and starts the tween, which then calls UpdateProgress. The first part of the progress
 * narrows the strip while the ends slide inwards; the second squeezes the ends into the centre.
 * The end transforms are borrowed from the shelf view's map, so they have to stay in use until the
 * tween finishes or Dispose kills it.
 */
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/HorShelfBackAnimator.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Shelf.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <utility>

namespace Norvellan::Game {

HorShelfBackAnimator::~HorShelfBackAnimator()
{
    // The tween's callbacks hold this object, so the tween has to be killed before the object
    // goes.
    Dispose();
}

void HorShelfBackAnimator::StartShrinkAnimation(float duration, const Match3::Shelf& shelf,
                                                ElementAnimsByPos& elementAnimsByPos)
{
    _shelf = &shelf;
    _elementAnimsByPos = &elementAnimsByPos;
    const int n = static_cast<int>(shelf.slots.size());
    // With fewer than two slots there are no two ends to bring together, so no tween starts.
    if (n < 2)
        return;
    // Runs from the second slot to the last but one, leaving the ends in the map. Slots must lie
    // in order from left to right, since the front one is taken as the left end and the back one
    // as the right.
    for (int i = 1; i < n - 1; ++i) {
        const auto found = elementAnimsByPos.find(shelf.slots[static_cast<std::size_t>(i)]->cell);
        if (found == elementAnimsByPos.end())
            continue;
        found->second->Release();
        elementAnimsByPos.erase(found);
    }
    // Covers the gap between the ends: 5 slots give 3 cells, 2 slots give 0 and no strip is made.
    _startTiledWidth = static_cast<float>(n - 2) * BoardView::CELL_SIZE;
    FlowerPotMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::flowerPot>();
    const auto* layers = ElementViewKit::Layers();
    if (gfx && layers && n > 2) {
        _tiledMidElement = gfx->GetShelfTiledMidHorElement(layers->fig2);
        _tiledMidElement->Display()->SetLocalPosition(
            BoardView::GetLocalPosition(shelf.rect.TopLeftCell(), 0.5f, static_cast<float>(shelf.rect.colCount) * 0.5f));
        Engine::Transform* display = _tiledMidElement->Display();
        // Under the two ends that slide in over it.
        display->SetAsFirstSibling();
        _tiledElementSprite = display->ChildCount() > 0 ? display->GetChild(0) : nullptr;
        _tiledElementSpriteRenderer
            = _tiledElementSprite ? _tiledElementSprite->GetGameObject().GetComponent<Engine::SpriteRenderer>() : nullptr;
        const auto& sprite = _tiledElementSpriteRenderer ? _tiledElementSpriteRenderer->GetSprite() : nullptr;
        _tiledSize = sprite ? sprite->Size() : Engine::Vector2{1.0f, 1.0f};
        SetTiledWidth(_startTiledWidth);
    }
    // The parts add up to 1: 5 slots give 0.6 for the narrowing and 0.4 for the squeeze. With 2
    // slots the first part is 0, so the squeeze starts at once.
    _phase2ProgressPart = 2.0f / static_cast<float>(n);
    _phase1ProgressPart = 1.0f - _phase2ProgressPart;
    // Gives null for an end missing from the map; UpdateProgress then leaves that end out.
    const auto end = [&elementAnimsByPos](const Match3::Shelf::Slot& slot) -> Engine::Transform* {
        const auto found = elementAnimsByPos.find(slot.cell);
        return found == elementAnimsByPos.end() ? nullptr : found->second->Display();
    };
    _leftElem = end(*shelf.slots.front());
    _rightElem = end(*shelf.slots.back());
    _leftElemStartPosX = _leftElem ? _leftElem->LocalPosition().x : 0.0f;
    _rightElemStartPosX = _rightElem ? _rightElem->LocalPosition().x : 0.0f;
    _progress = 0.0f;
    auto tween = Engine::Tweens::To<float>([this] { return _progress; }, [this](float p) { UpdateProgress(p); }, 1.0f,
                                           duration);
    tween->SetEase(Engine::EEase::Linear).SetId("HorShelfBackAnimator::StartShrinkAnimation");
    if (M3TweenManager* manager = M3TweenManager::Instance())
        manager->AddTween(tween);
    _progressTween = tween;
}

void HorShelfBackAnimator::UpdateProgress(float progress)
{
    _progress = progress;
    const auto place = [this](Engine::Transform* elem, float x, float scaleX) {
        if (!elem)
            return;
        _tempElemPos = elem->LocalPosition();
        _tempElemPos.x = x;
        elem->SetLocalPosition(_tempElemPos);
        elem->SetLocalScale({scaleX, 1.0f, 0.0f});
    };
    const float w = _startTiledWidth;
    // With 5 slots, progress 0.3 gives u = 0.5: the strip is 1.5 cells wide and both ends have
    // moved in by 0.75 of a cell. When the first part is 0 this test fails, which also avoids
    // dividing by 0.
    if (progress < _phase1ProgressPart) {
        const float u = progress / _phase1ProgressPart;
        SetTiledWidth((1.0f - u) * w);
        place(_leftElem, _leftElemStartPosX + u * w * 0.5f, 1.0f);
        place(_rightElem, _rightElemStartPosX - u * w * 0.5f, 1.0f);
        return;
    }
    ReleaseTiledMidElement();
    // With 5 slots, progress 0.8 gives q = 0.5: the ends are 1.5 + 0.25 cells from their start at
    // half width. Places are worked out from the start positions, so skipped frames add no drift.
    const float q = _phase2ProgressPart > 0.0f ? (progress - _phase1ProgressPart) / _phase2ProgressPart : 1.0f;
    place(_leftElem, _leftElemStartPosX + w * 0.5f + q * BoardView::CELL_SIZE * 0.5f, 1.0f - q);
    place(_rightElem, _rightElemStartPosX - w * 0.5f - q * BoardView::CELL_SIZE * 0.5f, 1.0f - q);
}

float HorShelfBackAnimator::TiledWidth() const
{
    return _tiledElementSprite ? _tiledElementSprite->LocalScale().x * _tiledSize.x : 0.0f;
}

void HorShelfBackAnimator::SetTiledWidth(float width)
{
    // The strip is flat along its length, so a stretch shows as a longer tiling.
    if (_tiledElementSprite && _tiledSize.x > 0.0f)
        _tiledElementSprite->SetLocalScale({width / _tiledSize.x, 1.0f, 1.0f});
}

void HorShelfBackAnimator::ReleaseTiledMidElement()
{
    // Runs on every update of the second part, so the pointer is cleared on the first call and
    // later calls release nothing.
    if (M3GfxImage* tiled = std::exchange(_tiledMidElement, nullptr)) {
        // Back to scale 1 before the release, so the stretch isn't left on the piece. It must come
        // before the sprite pointer is cleared, as the width is set through it.
        SetTiledWidth(_tiledSize.x);
        tiled->Release();
    }
    _tiledElementSprite = nullptr;
    _tiledElementSpriteRenderer = nullptr;
}

void HorShelfBackAnimator::Dispose()
{
    ReleaseTiledMidElement();
    if (Engine::TweenPtr tween = std::exchange(_progressTween, nullptr); tween && tween->IsActive())
        tween->Kill();
    _leftElem = nullptr;
    _rightElem = nullptr;
    _shelf = nullptr;
    _elementAnimsByPos = nullptr;
}

} // namespace Norvellan::Game
