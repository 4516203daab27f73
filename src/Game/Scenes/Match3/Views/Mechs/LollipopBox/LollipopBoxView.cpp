/*
 * Shows one box through pooled animations, swapping the display whenever the shown level changes
 * and keeping the lollipops as children of the level-1 display. The shown level is tracked apart
 * from the model's, so a box destroyed or emptied while it still shows a higher level is first
 * brought down to level 1. Each lollipop sits in the list at its item's index; a flight reserves
 * that index, then unlinks the lollipop and owns it from there. What has not been unlinked is
 * released here, either when the destroyed box has played off or on Dispose. Idle events pause
 * during the longer animations and resume from their end callbacks.
 */
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBox.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

namespace {
Engine::Transform* LollipopBoxExplosionFig2()
{
    const auto* layers = ElementViewKit::Layers();
    return layers ? layers->explosion.fig2 : nullptr;
}

Engine::SpriteRenderer* LollipopBoxPicture(const M3GfxAnimation& lollipop)
{
    // The picture is looked for on the first child of the display, not on the display itself;
    // without a child there is none.
    Engine::GameObject& object = lollipop.Display()->GetGameObject();
    return object.ChildCount() > 0 ? object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>() : nullptr;
}
} // namespace

LollipopBoxView::LollipopBoxView(LollipopBoxMechGfx& gfx, const Match3::LollipopBox& box, Engine::Transform* layer)
    : _gfx(&gfx), _box(&box), _layer(layer), _idleEventGenerator(*this, IDLE_MIN_DELAY, IDLE_MAX_DELAY)
{
    _animLevel = box.Level;
    M3GfxAnimation* anim = gfx.GetBoxElement(_animLevel, layer);
    // The pulsator rests it on the cell's centre.
    _object.emplace(*anim, box.ParentCell->Pos());
    anim->GotoAndStop("idle", 0.0f);
    // Only level 1 is open, so a box that starts at 2 or 3 gets its lollipops later, when it is
    // brought down to 1.
    if (_animLevel == 1)
        AddInnerLollipops(false);
    _idleEventGenerator.ActivateWithProgress();
}

LollipopBoxView::~LollipopBoxView()
{
    Dispose();
}

Engine::Vector3 LollipopBoxView::CellCentre() const
{
    return BoardView::GetLocalPosition(*_box->ParentCell, 0.5f, 0.5f, 0.0f);
}

M3GfxAnimation* LollipopBoxView::TakeBoxElement(int level, Engine::Vector3 localPosition)
{
    M3GfxAnimation* anim = _gfx->GetBoxElement(level, _layer);
    anim->Display()->SetLocalPosition(localPosition);
    return anim;
}

void LollipopBoxView::PlayOffOnExplosionLayer(M3GfxAnimation& anim)
{
    // The animation releases itself after "off", so the caller must put another element in its
    // place and not release it again.
    anim.PlayOnceAndRelease("off");
    BoardView::TransferToExplosionLayer(*anim.Display(), LollipopBoxExplosionFig2());
}

void LollipopBoxView::ShowLevelChange()
{
    if (!_box || !_object)
        return;
    // Idle events stay off until the new display's "on" has ended; otherwise an idle could cut
    // into it.
    _idleEventGenerator.Deactivate();
    if (M3GfxAnimation* old = Anim())
        PlayOffOnExplosionLayer(*old);
    const int level = _box->Level;
    // Reaching level 2 means the box has just lost its level-3 look, so this is the step at which
    // the ribbon comes off.
    if (level == 2)
        if (Engine::Transform* fx = ElementViewKit::FxLayer()) {
            M3GfxAnimation* ribbon = _gfx->GetRibbonFx(fx);
            ribbon->Display()->SetLocalPosition(
                BoardView::GetLocalPosition(*_box->ParentCell, RIBBON_FX_DELTA_ROW, RIBBON_FX_DELTA_COL, 0.0f));
            ribbon->PlayOnceAndRelease(RIBBON_FX_DELAY);
        }
    M3GfxAnimation* anim = TakeBoxElement(level, CellCentre());
    _object->ReplaceElement(anim);
    _animLevel = level;
    anim->PlayOnce("on", [this](M3GfxAnimation& done) { _idleEventGenerator.Activate(done); });
    if (level == 1)
        AddInnerLollipops(true);
}

void LollipopBoxView::UpdatePosition()
{
    if (M3GfxAnimation* anim = Anim())
        anim->Display()->SetLocalPosition(CellCentre());
}

void LollipopBoxView::AddInnerLollipops(bool withAnimation)
{
    M3GfxAnimation* anim = Anim();
    if (!anim)
        return;
    // The list index is the item index, which is what flights ask by. The slot table caps it at
    // three: with four colour ids the fourth gets no lollipop, and unlinking item 3 returns null.
    const std::vector<int>& colorIds = _box->ItemColorIds;
    _innerLollipops.clear();
    for (std::size_t i = 0; i < colorIds.size() && i < INNER_LOLLIPOP_SLOT_INFOS.size(); ++i) {
        M3GfxAnimation* lollipop = _gfx->GetInnerLollipop(colorIds[i], anim->Display());
        const InnerLollipopSlotInfo& slot = INNER_LOLLIPOP_SLOT_INFOS[i];
        lollipop->Display()->SetLocalPosition(slot.offset);
        if (Engine::SpriteRenderer* picture = LollipopBoxPicture(*lollipop))
            picture->SetSortingOrder(slot.sortingOrder);
        if (withAnimation)
            lollipop->PlayOnce("on");
        else
            lollipop->GotoAndStop("idle", 0.0f);
        _innerLollipops.push_back(lollipop);
    }
}

void LollipopBoxView::ForceToLevel1()
{
    M3GfxAnimation* current = Anim();
    if (!current || !_object)
        return;
    // The new displays go where the current one stands, which may be off the cell's centre while
    // the box is moving.
    const Engine::Vector3 at = current->Display()->LocalPosition();
    PlayOffOnExplosionLayer(*current);
    // Skipped levels play off as well. From level 3, the 3 on display plays off, then a fresh 2
    // does, and level 1 takes their place; from level 2 the loop doesn't run.
    for (int level = _animLevel - 1; level >= 2; --level)
        PlayOffOnExplosionLayer(*TakeBoxElement(level, at));
    _object->ReplaceElement(TakeBoxElement(1, at));
    _animLevel = 1;
    AddInnerLollipops(false);
}

M3GfxAnimation* LollipopBoxView::UnlinkInnerLollipopView(int itemIndex)
{
    // A flight may ask before the box shows level 1, when there are no lollipops in the list yet;
    // this creates them.
    if (_animLevel > 1)
        ForceToLevel1();
    _reservedItems.erase(itemIndex);
    if (itemIndex < 0 || itemIndex >= static_cast<int>(_innerLollipops.size()))
        return nullptr;
    // The entry is emptied rather than erased, so the other lollipops keep their item indices.
    return std::exchange(_innerLollipops[static_cast<std::size_t>(itemIndex)], nullptr);
}

void LollipopBoxView::ShowDestroy()
{
    if (!_box || !_object)
        return;
    _idleEventGenerator.Deactivate();
    // Besides showing the open box, this leaves the shown level at 1, so a later unlink won't
    // build a new box for one that is gone.
    if (_animLevel > 1)
        ForceToLevel1();
    M3GfxAnimation* anim = Anim();
    if (!anim)
        return;
    // The display is detached from the object view but not released: it still carries the
    // lollipops while "off" plays. From here _offAnim holds it, so Dispose can release it if the
    // animation is cut short.
    _object->ReplaceElement(nullptr);
    _offAnim = anim;
    anim->PlayOnce("off", [this](M3GfxAnimation& done) { OnDestroyedDisplayOff(done); });
    if (Engine::Transform* fx = ElementViewKit::FxLayer()) {
        M3GfxAnimation* burst = _gfx->GetBoxFx(fx);
        burst->Display()->SetLocalPosition(anim->Display()->LocalPosition());
        burst->PlayOnceAndRelease(BOX_FX_DELAY);
    }
}

void LollipopBoxView::OnDestroyedDisplayOff(M3GfxAnimation& anim)
{
    // The lollipops are children of the display released below, so each must be dealt with first.
    // A reserved one moves to the board layer and keeps its entry for its flight to unlink; the
    // others are released. With items 0 and 2 reserved, only item 1 goes.
    for (std::size_t i = 0; i < _innerLollipops.size(); ++i) {
        M3GfxAnimation*& lollipop = _innerLollipops[i];
        if (!lollipop)
            continue;
        if (_reservedItems.count(static_cast<int>(i)) > 0)
            BoardView::TransferToLayer(*lollipop->Display(), _layer);
        else
            std::exchange(lollipop, nullptr)->Release();
    }
    // Emptied before the release, so Dispose can't release the same display a second time.
    _offAnim = nullptr;
    anim.Release();
}

void LollipopBoxView::PlayIdleOnInnerLollipops()
{
    // Each lollipop draws its own delay of up to 0.1, so they don't all sway in step. Entries
    // already taken by a flight are null and skipped.
    for (M3GfxAnimation* lollipop : _innerLollipops)
        if (lollipop)
            lollipop->PlayOnce("idle", nullptr, 1.0f, 0.0f, M3RandomUtil::Range(0.0f, LOLLIPOP_IDLE_MAX_DELAY));
}

void LollipopBoxView::ShowTap()
{
    M3GfxAnimation* anim = Anim();
    if (!anim)
        return;
    // The idle timer is stopped and starts again from the end of the tap's animation, so an idle
    // event doesn't follow right on the tap.
    _idleEventGenerator.Deactivate();
    anim->PlayOnce("idle", [this](M3GfxAnimation& done) { _idleEventGenerator.Activate(done); });
    PlayIdleOnInnerLollipops();
}

void LollipopBoxView::HandleIdleEvent()
{
    M3GfxAnimation* anim = Anim();
    if (!anim)
        return;
    anim->PlayOnce("idle");
    PlayIdleOnInnerLollipops();
}

void LollipopBoxView::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    if (_object)
        _object->MoveToPos(newPos, duration);
}

void LollipopBoxView::MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                             const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir,
                                             float duration)
{
    // The conveyor animation plays only when the object view reports that it made the move between
    // edges.
    if (!_object || !_object->MoveBetweenConveyorEdges(fromPos, newPos, fromDir, toDir, duration))
        return;
    _idleEventGenerator.Deactivate();
    Anim()->PlayOnce("conveyor", [this](M3GfxAnimation& done) { _idleEventGenerator.Activate(done); });
    for (M3GfxAnimation* lollipop : _innerLollipops)
        if (lollipop)
            lollipop->PlayOnce("conveyor");
}

void LollipopBoxView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos)
{
    if (_object)
        _object->AddImpulse(impulseVelX, impulseVelY, currentPos);
}

void LollipopBoxView::Dispose()
{
    // Pointers are emptied as they are released, so the destructor can run this again after an
    // explicit call without releasing anything twice. The lollipops go before the box display that
    // is their parent.
    _idleEventGenerator.Dispose();
    for (M3GfxAnimation*& lollipop : _innerLollipops)
        if (M3GfxAnimation* present = std::exchange(lollipop, nullptr))
            present->Release();
    _innerLollipops.clear();
    _reservedItems.clear();
    if (M3GfxAnimation* off = std::exchange(_offAnim, nullptr))
        off->Release();
    // Releases the box display and leaves the juggler.
    _object.reset();
    _box = nullptr;
    _layer = nullptr;
}

} // namespace Norvellan::Game
