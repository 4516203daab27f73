/*
 * Builds one stand from pooled pieces, one per slot, and plays its idle, tap, switch and removal
 * animations. The constructor works out each back from the directions to the neighbouring slots
 * and pairs the piece with an idle timer, and the later calls look that pair up by slot. Removal
 * hands the pieces over to play out and release themselves, while disposal releases them directly.
 * Both clear the pair list, so each piece is given back once.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbStandView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

#include <cstdlib>

namespace Norvellan::Game {

namespace {
BulbMechGfx* BulbStandViewGfx()
{
    return TileElementViews::SceneBlock<&MechsGfx::bulb>();
}

// Only a neighbour on a side joins: the ends of a chain closed over cells
// that do not touch stay open.
int BulbStandDirId(const Match3::BoardCell& from, const Match3::BoardCell& to)
{
    const Match3Core::GridCell a = from.Pos();
    const Match3Core::GridCell b = to.Pos();
    // Touching cells differ by 1 in total and get a direction id; cells (2,0) and (2,4) differ by
    // 4 and get 0, an open end.
    if (std::abs(a.row - b.row) + std::abs(a.col - b.col) != 1)
        return 0;
    return Match3Core::GridDir::FromTo(a, b).Id();
}

void BulbStandShineAt(const M3GfxAnimation& piece, const char* state)
{
    BulbMechGfx* gfx = BulbStandViewGfx();
    Engine::Transform* display = piece.Display();
    if (!gfx || !display)
        return;
    // The shine is a sibling of the piece at the same local position, so it plays and is released
    // on its own.
    M3GfxAnimation* shine = gfx->GetShineFx(display->Parent());
    shine->Display()->SetLocalPosition(display->LocalPosition());
    shine->PlayOnceAndRelease(state);
}
} // namespace

BulbStandView::ElementInfo::ElementInfo(M3GfxAnimation* anim)
    : anim(anim), idleEventGenerator(*this, IDLE_MIN_DELAY, IDLE_MAX_DELAY)
{
}

void BulbStandView::ElementInfo::HandleIdleEvent()
{
    if (anim)
        anim->PlayOnce(IDLE_STATE);
}

int BulbStandView::StandSpriteIndex(int prevDirId, int nextDirId)
{
    // Into direction 1 and out of direction 2 gives entry 1 x 5 + 2 = 7, which is sprite 2. A lone
    // slot has 0 and 0 and gets sprite 10. An entry past 24 throws.
    return _standSpriteIndexes.at(static_cast<std::size_t>(prevDirId * 5 + nextDirId));
}

BulbStandView::BulbStandView(const Match3::BulbStand& stand, Engine::Transform* layer, BulbMechView& mechView,
                             const Match3::BulbMech& mech)
    : _mechView(&mechView), _mech(&mech)
{
    BulbMechGfx* gfx = BulbStandViewGfx();
    const auto& slots = stand.Slots();
    const std::size_t count = slots.size();
    // Without the art the loop does not run, and the view stays empty but usable, since a lookup
    // then finds no slot.
    for (std::size_t k = 0; gfx && k < count; ++k) {
        const Match3::BoardCell& cell = slots[k]->Cell;
        int prev = 0;
        int next = 0;
        // In a closed chain of four, slot 0 takes slot 3 as the one before it, and slot 3 takes
        // slot 0 as the one after.
        if (k > 0)
            prev = BulbStandDirId(slots[k - 1]->Cell, cell);
        else if (stand.IsClosed && count > 1)
            prev = BulbStandDirId(slots[count - 1]->Cell, cell);
        if (k + 1 < count)
            next = BulbStandDirId(cell, slots[k + 1]->Cell);
        else if (stand.IsClosed && count > 1)
            next = BulbStandDirId(cell, slots[0]->Cell);
        M3GfxAnimation* piece = gfx->GetStandElement(StandSpriteIndex(prev, next), layer);
        piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(cell.Pos(), 0.5f, 0.5f));
        const bool lit = slots[k]->LightIsOn();
        // A lit bulb rests on the first frame of the state that later plays its removal; a dark
        // one rests on the first frame of idle.
        piece->GotoAndStop(lit ? OFF_STATE : IDLE_STATE, 0.0f);
        auto info = std::make_unique<ElementInfo>(piece);
        if (!lit)
            info->idleEventGenerator.ActivateWithProgress();
        // Each info is allocated on its own, so pointers to it, such as the one the tap callback
        // holds, survive the vector growing.
        _elementInfosBySlot.emplace_back(slots[k].get(), std::move(info));
    }
}

BulbStandView::~BulbStandView()
{
    Dispose();
}

BulbStandView::ElementInfo* BulbStandView::InfoOf(const Match3::BulbStandSlot& slot) const
{
    for (const auto& [model, info] : _elementInfosBySlot)
        if (model == &slot)
            return info.get();
    return nullptr;
}

void BulbStandView::ShowBulbSwitchOn(const Match3::BulbStandSlot& slot)
{
    ElementInfo* info = InfoOf(slot);
    if (!info || !info->anim)
        return;
    // Stopped first, so that a timed wiggle does not replace the switch animation; it is not
    // started again, as the bulb is now lit.
    info->idleEventGenerator.Deactivate();
    info->anim->PlayOnce(SWITCH_STATE);
    BulbStandShineAt(*info->anim, SWITCH_STATE);
    if (!_mech || !_mech->MainGoal())
        return;
    // The position is taken now because the piece may already be released when the light starts.
    const Engine::Vector3 from = info->anim->Display()->Position();
    BulbMechView* mechView = _mechView;
    // The step uses the mech view's token and captures no member of this stand, so the light still
    // flies if the stand is removed within the 0.6 s.
    TileElementViews::ScheduleStep(GOAL_LIGHT_DELAY, mechView->LoadToken(), [mechView, from] {
        mechView->GoalLightFlyingManager().StartGoalLightFlyingProcess(from);
    });
}

void BulbStandView::ShowTapFx(const Match3::BulbStandSlot& slot)
{
    ElementInfo* info = InfoOf(slot);
    if (!info || !info->anim)
        return;
    info->idleEventGenerator.Deactivate();
    // The timer waits until the tap's wiggle is over, so the two do not overlap.
    info->anim->PlayOnce(IDLE_STATE, [info](M3GfxAnimation&) { info->idleEventGenerator.Activate(); });
}

void BulbStandView::ShowDestroyAndDispose()
{
    for (auto& entry : _elementInfosBySlot)
        entry.second->idleEventGenerator.Deactivate();
    // The step captures this view, so it is bound to the view's own token, which Dispose replaces
    // to call it off.
    TileElementViews::ScheduleStep(DESTROY_DELAY, _lifeToken, [this] { PerformShowDestroyAndDispose(); });
}

void BulbStandView::PerformShowDestroyAndDispose()
{
    for (auto& entry : _elementInfosBySlot) {
        ElementInfo& info = *entry.second;
        // The pointer is emptied as the piece is handed over, so a later Dispose cannot release it
        // again.
        if (M3GfxAnimation* piece = std::exchange(info.anim, nullptr)) {
            BulbStandShineAt(*piece, OFF_STATE);
            piece->PlayOnceAndRelease(OFF_STATE);
        }
        info.idleEventGenerator.Dispose();
    }
    _elementInfosBySlot.clear();
}

void BulbStandView::Dispose()
{
    // Replaced before the pieces go, so that a removal still scheduled finds its token retired.
    // The destructor calls this again after an explicit call, which then finds an empty list.
    _lifeToken = std::make_shared<const bool>(true);
    for (auto& entry : _elementInfosBySlot) {
        entry.second->idleEventGenerator.Dispose();
        if (M3GfxAnimation* piece = std::exchange(entry.second->anim, nullptr))
            piece->Release();
    }
    _elementInfosBySlot.clear();
    _mechView = nullptr;
    _mech = nullptr;
}

} // namespace Norvellan::Game
