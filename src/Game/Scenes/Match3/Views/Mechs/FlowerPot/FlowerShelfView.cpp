/*
 * Draws one shelf: its planter pieces, the flowers in its slots and the leaves between
 * neighbouring flowers. The constructor builds what the model already holds, LandFlower adds to
 * it, and StartRemoval schedules the farewell, which ends by asking the mech view for the flying
 * icon. Pieces and flowers are found by cell and leaves by edge; these maps own the pooled
 * animations until Dispose releases them. Delayed steps share _stepsToken, which Dispose replaces.
 */
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerShelfView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SortingGroup.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

namespace Norvellan::Game {

namespace {
FlowerPotMechGfx* FlowerShelfGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::flowerPot);
}
} // namespace

FlowerShelfView::FlowerShelfView(const Match3::Shelf& shelf, FlowerPotMechView* mechView)
    : _shelf(&shelf), _mechView(mechView), _gfx(FlowerShelfGfx())
{
    // Without the art or the layer the view stays empty, and later calls find nothing in the maps
    // to animate.
    Engine::Transform* layer = Layer();
    if (!_gfx || !layer)
        return;
    const auto& slots = shelf.slots;
    const int n = static_cast<int>(slots.size());
    // At least one slot is required, as every branch reads slots[0].
    if (n == 1) {
        LoadShelfViewElement(_gfx->GetShelfSingleElement(layer), *slots[0]);
    } else if (shelf.rect.rowCount == 1) {
        // Four slots give left, middle, middle, right; two give just left and right, as the loop
        // does not run.
        LoadShelfViewElement(_gfx->GetShelfLeftHorElement(layer), *slots[0]);
        for (int i = 1; i < n - 1; ++i)
            LoadShelfViewElement(_gfx->GetShelfMidHorElement(layer), *slots[static_cast<std::size_t>(i)]);
        LoadShelfViewElement(_gfx->GetShelfRightHorElement(layer), *slots.back());
    } else {
        // A column starts with the single piece and adds a bottom piece for each further slot, so
        // three slots give one single and two bottoms.
        LoadShelfViewElement(_gfx->GetShelfSingleElement(layer), *slots[0]);
        for (int i = 1; i < n; ++i)
            LoadShelfViewElement(_gfx->GetShelfBottomVerElement(layer), *slots[static_cast<std::size_t>(i)]);
    }
    for (const auto& slot : slots) {
        if (slot->isEmpty)
            continue;
        if (M3GfxAnimation* flower = LoadFlowerView(*slot))
            flower->PlayLoop(IDLE_STATE, 1.0f, true);
        // Looking only at the previous slot visits each pair once. With slots 0, 1 and 3 filled,
        // leaves grow only between 0 and 1.
        if (IsWide() && slot->index > 0 && slots[static_cast<std::size_t>(slot->index - 1)]->IsFilled())
            if (M3GfxAnimation* leaves = LoadMidLeaves(slot->cell->Pos().LeftEdge()))
                leaves->PlayLoop(IDLE_STATE, 1.0f, true);
    }
    _bounceAnimAllowed = true;
    _horBackAnimator = std::make_unique<HorShelfBackAnimator>();
}

FlowerShelfView::~FlowerShelfView()
{
    Dispose();
}

Engine::Transform* FlowerShelfView::Layer() const
{
    const auto* layers = ElementViewKit::Layers();
    return layers ? layers->fig2 : nullptr;
}

bool FlowerShelfView::IsWide() const
{
    // A single cell is not wide, so it shares the column's rules for bouncing and leaving.
    return _shelf->rect.colCount >= 2;
}

void FlowerShelfView::LoadShelfViewElement(M3GfxAnimation* element, const Match3::Shelf::Slot& slot)
{
    Engine::Transform* display = element->Display();
    display->SetLocalPosition(BoardView::GetLocalPosition(slot.cell->Pos(), 0.5f, 0.5f));
    // The key is the slot's cell, which is how the bounce, the removal and the back animator find
    // the piece.
    _elementAnimsByPos[slot.cell] = element;
    // Over the cells' backs (order 0 on the layer below), under the flowers;
    // pieces load top down and each goes first, so a ladder's rails run up
    // behind the piece above.
    if (auto* group = display->GetGameObject().GetComponent<Engine::SortingGroup>())
        group->SetSortingOrder(0);
    display->SetAsFirstSibling();
    element->GotoAndStop(IDLE_STATE, 0.0f);
}

M3GfxAnimation* FlowerShelfView::LoadFlowerView(const Match3::Shelf::Slot& slot)
{
    Engine::Transform* layer = Layer();
    if (!_gfx || !layer)
        return nullptr;
    M3GfxAnimation* flower = _gfx->GetShelfFlower(slot.flowerColorId, layer);
    flower->Display()->SetLocalPosition(BoardView::GetLocalPosition(slot.cell->Pos(), 0.5f, 0.5f));
    // Replaces the cell's entry without releasing it, so an old flower must be removed first, as
    // LandFlower does.
    _shelfFlowerAnimsByPos[slot.cell] = flower;
    return flower;
}

M3GfxAnimation* FlowerShelfView::LoadMidLeaves(Match3Core::GridEdge edge)
{
    Engine::Transform* layer = Layer();
    // Returns null for an edge that already has leaves, so callers animate only new ones and no
    // entry is overwritten.
    if (!_gfx || !layer || _midLeavesAnimsByEdge.contains(edge))
        return nullptr;
    M3GfxAnimation* leaves = _gfx->GetShelfMidLeaves(layer);
    leaves->Display()->SetLocalPosition(BoardView::GetLocalPosition(edge));
    _midLeavesAnimsByEdge[edge] = leaves;
    return leaves;
}

void FlowerShelfView::AddMidLeaves(Match3Core::GridEdge edge)
{
    // Leaves already on the edge are left playing as they are.
    if (M3GfxAnimation* leaves = LoadMidLeaves(edge))
        leaves->PlayOnce(ON_STATE, [](M3GfxAnimation& anim) { anim.PlayLoop(IDLE_STATE); });
}

void FlowerShelfView::LandFlower(const Match3::Shelf::Slot& slot)
{
    // A flower already there (a landing reported twice) gives way to the new one.
    if (const auto found = _shelfFlowerAnimsByPos.find(slot.cell); found != _shelfFlowerAnimsByPos.end()) {
        // Released before LoadFlowerView overwrites the entry, which would otherwise lose the only
        // pointer to it.
        found->second->Release();
        _shelfFlowerAnimsByPos.erase(found);
    }
    if (M3GfxAnimation* flower = LoadFlowerView(slot))
        flower->PlayOnce(ON_STATE, [](M3GfxAnimation& anim) { anim.PlayLoop(IDLE_STATE); });
    TryPlayBounce(slot);
    if (!IsWide())
        return;
    const auto& slots = _shelf->slots;
    const Match3Core::GridCell pos = slot.cell->Pos();
    // Leaves appear when the second flower of a pair lands; one landing between two filled slots
    // adds them on both sides. Removal looks leaves up by left edge only, so a cell's right edge
    // must equal its neighbour's left edge as a key.
    if (slot.index > 0 && slots[static_cast<std::size_t>(slot.index - 1)]->IsFilled())
        AddMidLeaves(pos.LeftEdge());
    if (slot.index + 1 < static_cast<int>(slots.size()) && slots[static_cast<std::size_t>(slot.index + 1)]->IsFilled())
        AddMidLeaves(pos.RightEdge());
}

void FlowerShelfView::TryPlayBounce(const Match3::Shelf::Slot& slot)
{
    // Landings that come while a bounce is blocked still show their flower, but don't restart the
    // pieces.
    if (!_bounceAnimAllowed)
        return;
    _bounceAnimAllowed = false;
    const auto bounce = [](M3GfxAnimation* piece) {
        piece->PlayOnce(BOUNCE_STATE, [](M3GfxAnimation& anim) { anim.GotoAndStop(IDLE_STATE, 0.0f); });
    };
    // The pieces of a wide shelf bounce together as one board; in a column only the piece under
    // the new flower moves.
    if (!IsWide()) {
        if (const auto found = _elementAnimsByPos.find(slot.cell); found != _elementAnimsByPos.end())
            bounce(found->second);
    } else {
        for (const auto& each : _shelf->slots)
            if (const auto found = _elementAnimsByPos.find(each->cell); found != _elementAnimsByPos.end())
                bounce(found->second);
    }
    TileElementViews::ScheduleStep(BOUNCE_BLOCK_TIME, _stepsToken, [this] { _bounceAnimAllowed = true; });
}

void FlowerShelfView::PlaySlotOff(const Match3::Shelf::Slot& slot)
{
    // A wide shelf's pieces are skipped here because the back animator shrinks them all together.
    if (!IsWide())
        if (const auto found = _elementAnimsByPos.find(slot.cell); found != _elementAnimsByPos.end())
            found->second->PlayOnce(OFF_STATE);
    if (const auto found = _shelfFlowerAnimsByPos.find(slot.cell); found != _shelfFlowerAnimsByPos.end())
        found->second->PlayOnce(OFF_STATE);
    Engine::Transform* fx = ElementViewKit::FxLayer();
    if (_gfx && fx) {
        // The petals release themselves and are kept in no map, so Dispose doesn't cut them short.
        // The flower above stays in its map after its off state and is released by Dispose.
        M3GfxAnimation* petals = _gfx->GetShelfFlowerOffFx(slot.flowerColorId, fx);
        petals->Display()->SetLocalPosition(BoardView::GetLocalPosition(slot.cell->Pos(), 0.5f, 0.5f));
        petals->PlayOnceAndRelease();
    }
}

void FlowerShelfView::PlayLeavesOff(Match3Core::GridEdge edge)
{
    if (const auto found = _midLeavesAnimsByEdge.find(edge); found != _midLeavesAnimsByEdge.end())
        found->second->PlayOnce(OFF_STATE);
}

// The model's duration is not used: the timing comes from the slot count and the view's constants,
// so changing either must be checked against the time the model allows.
void FlowerShelfView::StartRemoval(float)
{
    const auto& slots = _shelf->slots;
    const int n = static_cast<int>(slots.size());
    const auto after = [this](float delay, std::function<void()> step) {
        TileElementViews::ScheduleStep(delay, _stepsToken, std::move(step));
    };
    // Every second slot sounds, and the last one adds the end sound. Five slots sound at steps 0,
    // 2 and 4 with the end also at 4; four sound at 0 and 2 with the end at 3.
    for (int i = 0; i < n; ++i) {
        const float at = static_cast<float>(i) * SLOT_OFF_STEP;
        if (i % 2 == 0)
            after(at, [] { ElementViewKit::PlaySound("flowerpot_done_2_one"); });
        if (i == n - 1)
            after(at, [] { ElementViewKit::PlaySound("flowerpot_done_2_end"); });
    }
    // Copied into the steps, so Dispose clearing _mechView doesn't change what they hold; the
    // token ties them to this view.
    FlowerPotMechView* mechView = _mechView;
    // Capturing the local helper by reference works because this lambda is called only within this
    // method; the delayed step inside it captures by value.
    const auto icon = [&after, mechView](float delay, Match3Core::GridPoint point) {
        after(delay, [mechView, point] {
            if (mechView)
                mechView->SpawnFlyingShelfIcon(point.row, point.col);
        });
    };
    const Match3Core::GridRect& rect = _shelf->rect;
    if (IsWide()) {
        for (int i = 0; i < n; ++i) {
            const Match3::Shelf::Slot* slot = slots[static_cast<std::size_t>(i)].get();
            // Flowers leave from both ends towards the middle: five slots go at steps 0, 1, 2, 1,
            // 0. The step keeps a plain slot pointer, so the shelf model must still exist when it
            // runs.
            after(SLOT_OFF_STEP * static_cast<float>(std::min(i, n - 1 - i)), [this, slot] { PlaySlotOff(*slot); });
            if (i >= 1) {
                const Match3Core::GridEdge edge = slot->cell->Pos().LeftEdge();
                // Leaves go with the outer flower of their pair: the four edges of five slots go
                // at steps 0, 1, 1, 0.
                after(SLOT_OFF_STEP * static_cast<float>(std::min(i - 1, n - 1 - i)),
                      [this, edge] { PlayLeavesOff(edge); });
            }
        }
        // Rounded up to the number of distinct flower steps: five slots shrink over three steps,
        // four over two.
        const float shrink = static_cast<float>((n + 1) / 2) * SLOT_OFF_STEP;
        after(BACK_SHRINK_DELAY, [this, shrink] {
            if (_horBackAnimator)
                _horBackAnimator->StartShrinkAnimation(shrink, *_shelf, _elementAnimsByPos);
        });
        // Counted from the step of the last flower, 2 for five slots and 1 for four. The point is
        // the shelf's middle: from column 2 and five wide, that is column 4.5.
        icon(SLOT_OFF_STEP * static_cast<float>((n - 1) / 2) + ICON_DELAY,
             {static_cast<float>(rect.row) + 0.5f, static_cast<float>(rect.col) + static_cast<float>(rect.colCount) * 0.5f});
    } else if (rect.rowCount >= 2) {
        const int a = n - 1;
        // Rounds down, so with an even count the upper of the two middle slots is the centre.
        const int m = a / 2;
        for (int i = 0; i < n; ++i) {
            const Match3::Shelf::Slot* slot = slots[static_cast<std::size_t>(i)].get();
            // Also from the ends inwards, but timed back from the middle slot: five slots go at 0,
            // 1, 2, 1, 0 and four at 1, 2, 1, 0. The farthest slot is a - m away, so no delay is
            // negative.
            after(SLOT_OFF_STEP * static_cast<float>((a - m) - std::abs(i - m)), [this, slot] { PlaySlotOff(*slot); });
        }
        // The icon rises from the middle slot, counted from the step in which its flower goes.
        icon(SLOT_OFF_STEP * static_cast<float>(a - m) + ICON_DELAY,
             slots[static_cast<std::size_t>(m)]->cell->Pos().CenterPoint());
    } else {
        // A single slot leaves at once, with no scheduled step; only its sounds and icon go
        // through the scheduler.
        PlaySlotOff(*slots[0]);
        icon(ICON_DELAY, slots[0]->cell->Pos().CenterPoint());
    }
}

void FlowerShelfView::Dispose()
{
    // Replaced before the animations are released, since the pending steps refer to this view and
    // its slots.
    _stepsToken = std::make_shared<const bool>(true);
    for (CellAnims* map : {&_elementAnimsByPos, &_shelfFlowerAnimsByPos}) {
        for (auto& [cell, anim] : *map)
            anim->Release();
        // Emptying the maps makes a second call harmless; the mech view disposes explicitly and
        // the destructor then does so again.
        map->clear();
    }
    for (auto& [edge, anim] : _midLeavesAnimsByEdge)
        anim->Release();
    _midLeavesAnimsByEdge.clear();
    // Moved out first, so the member is already null while the back animator is being disposed.
    if (std::unique_ptr<HorShelfBackAnimator> back = std::move(_horBackAnimator))
        back->Dispose();
    _mechView = nullptr;
}

} // namespace Norvellan::Game
