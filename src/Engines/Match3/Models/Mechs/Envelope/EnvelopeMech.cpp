/*
 * Runs the boxes of stacked envelopes: an accepted hit claims one envelope at once, a scheduled
 * action removes it later, and the last removal schedules the end of the box. A board cell points
 * at its box through envelopeBox, _boxes lists the boxes in play, and _allBoxes owns them until
 * Dispose, so delayed actions and snapshots can hold plain pointers. Hit tests and jet marking
 * work with unclaimed envelopes, while goals and colours follow the envelopes really removed. A
 * forced removal bypasses the schedule; actions still pending then see that the cell no longer
 * points at their box and stop.
 */
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMechState.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeTile.h"
#include "Engines/Match3/Models/Mechs/Envelope/IEnvelopeMechListener.h"
#include "Engines/Match3/Models/Mechs/Envelope/Levels/EnvelopeLevelMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

EnvelopeMech::~EnvelopeMech() = default;

void EnvelopeMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    // Both mechs are optional, and later uses test the pointers for null.
    _goalMech = api->FindMech<GoalMech>();
    _robotMech = api->FindMech<IRobotMech>();
    const auto& levelMech = level.GetMech<EnvelopeLevelMech>(Id());
    const auto* generatorLevelMech = level.GetMech<GeneratorLevelMech>(true);
    const std::vector<int> noColors;
    // Without a generator the list is simply empty, which matters only if a colour has to be drawn
    // below. noColors is a named local so that the reference stays valid through the loop.
    const std::vector<int>& colorIds = generatorLevelMech ? generatorLevelMech->GeneratableColorIds() : noColors;
    int idx = 0;
    for (const EnvelopeLevelMech::Box& levelBox : levelMech.Boxes) {
        BoardCell* cell = api->GetBoardCell(levelBox.Pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "envelope box " + levelBox.Pos.ToString() + " is off the board!", {},
                                          2);
        // Bottom to top, a level list of 3, none, none becomes 3, a drawn colour, 0. Only the top
        // may stay uncoloured, because lower envelopes get their tile later, when no painter pass
        // is counted on.
        std::vector<int> envelopeColorIds;
        for (std::size_t i = 0; i < levelBox.EnvelopeColorIds.size(); ++i) {
            const std::optional<int>& colorId = levelBox.EnvelopeColorIds[i];
            if (colorId) {
                envelopeColorIds.push_back(*colorId);
            } else if (i + 1 == levelBox.EnvelopeColorIds.size()) {
                // The painter colours the top tile.
                envelopeColorIds.push_back(0);
            } else {
                // An empty list has nothing to draw: the level fails as one without colours does.
                if (colorIds.empty())
                    throw Match3Core::M3Exception(*this, "envelope colours need the level's generatable colours!",
                                                  levelBox.Pos.ToString(), LevelLoadingResultCode::COLORS_NOT_DEFINED);
                envelopeColorIds.push_back(api->Random().ChooseFromList(colorIds));
            }
        }
        // idx equals the position in _allBoxes, which lets the saved records be looked up by it.
        _allBoxes.push_back(std::make_unique<EnvelopeBox>(idx++, *cell, std::move(envelopeColorIds)));
        EnvelopeBox& box = *_allBoxes.back();
        cell->envelopeBox = &box;
        _boxes.push_back(&box);
    }
    _altModeEnabled = levelMech.AltModeEnabled;
    for (EnvelopeBox* box : _boxes) {
        // back() relies on each level box having at least one envelope. A top of 0 makes a tile
        // without colour, and ReactOnTilePainted fills in the number later.
        const int top = box->envelopeColorIds.back();
        api->LoadTileInCell(CreateTile(top, top > 0), box->cell->Pos());
        if (_altModeEnabled)
            api->AddMatchingAtCellLock(*box->cell);
    }
}

int EnvelopeMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    return 0;
}

void EnvelopeMech::Dispose()
{
    // _boxes holds pointers into _allBoxes, so the list goes before its owner.
    _boxes.clear();
    _allBoxes.clear();
    _mainGoal = nullptr;
    _altModeEnabled = false;
    _goalMech = nullptr;
    _robotMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> EnvelopeMech::CreateState()
{
    auto state = std::make_unique<EnvelopeMechState>();
    // There is a slot for destroyed boxes too, since records are found by idx and not by place in
    // _boxes.
    state->boxStatesByIdx.resize(_allBoxes.size());
    return state;
}

void EnvelopeMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<EnvelopeMechState>(*this, state);
    typed.boxes = _boxes;
    // Resetting all the slots first keeps data of an earlier save out of the records of boxes that
    // are gone by now.
    typed.boxStatesByIdx.assign(_allBoxes.size(), {});
    for (const EnvelopeBox* box : _boxes)
        typed.boxStatesByIdx[static_cast<std::size_t>(box->idx)] = {box->cell, box->envelopeColorIds, box->hitCount,
                                                                    box->lastEnvelopeRemovalTime};
}

void EnvelopeMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<EnvelopeMechState>(*this, state);
    // The board cells bring their box slots back with their own state.
    _boxes = typed.boxes;
    // A box destroyed after the snapshot can return here because _allBoxes still owns it; its
    // stack and hit count are then put back from the record.
    for (EnvelopeBox* box : _boxes) {
        const EnvelopeMechState::EnvelopeBoxState& saved = typed.boxStatesByIdx.at(static_cast<std::size_t>(box->idx));
        box->cell = saved.cell;
        box->envelopeColorIds = saved.envelopeColorIds;
        box->hitCount = saved.hitCount;
        box->lastEnvelopeRemovalTime = saved.lastEnvelopeRemovalTime;
        box->tempProcessCount = 0;
    }
}

EnvelopeTile& EnvelopeMech::CreateTile(int colorId, bool hasColor)
{
    auto& pool = api->RoundShared<EnvelopeTilePool>(TILE_POOL_SIZE);
    EnvelopeTile& tile = api->CreateTile<EnvelopeTile>(this, pool, true, hasColor, colorId);
    // The tile shows the top envelope of a box, so it is locked against moving before any caller
    // gets it.
    api->AddTileMovingLock(tile);
    return tile;
}

HitMech* EnvelopeMech::GetHitMech() const
{
    // The result is null when there is no hit mech or it is of another type, so callers have to
    // test it.
    return dynamic_cast<HitMech*>(api->HitMech());
}

void EnvelopeMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    EnvelopeBox* box = targetCell.envelopeBox;
    HitMech* hitMech = GetHitMech();
    // Once all envelopes are claimed the box lets hits pass, even while some are still waiting for
    // removal. This test also ensures that the stack is not empty when its top colour is read
    // below.
    if (!box || box->UnclaimedCount() <= 0 || !targetCell.fixedTile || !hitMech
        || !hitMech->TestTileHitAllowed(targetCell.fixedTile))
        return;
    // Stopping comes before both returns below: a hypothetical hit learns that the box blocks it
    // without changing anything, and a weak hit of the wrong colour is absorbed without damage.
    hit.Stop();
    if (hit.IsHypo())
        return;
    // While a removal is pending, the colour on top belongs to an envelope already claimed, so
    // weak hits do no damage until the next one shows. Strong hits ignore colour and may queue
    // several removals.
    if (hit.Strength() == HitStrength::Weak
        && (box->tempProcessCount > 0 || hit.ColorId() != box->envelopeColorIds.back()))
        return;
    DamageBox(*box);
}

void EnvelopeMech::DamageBox(EnvelopeBox& box)
{
    // The claim is counted before listeners are told, so they already see the lower
    // UnclaimedCount.
    ++box.hitCount;
    listeners.Notify(&IEnvelopeMechListener::OnBoxGotHit, box);
    if (Tile* tile = box.cell->fixedTile)
        api->AddTileColorLock(*tile);
    const int now = api->LevelRoundPassedTime();
    // Two lower bounds apply: a delay after this hit and a gap after the box's previous removal.
    // If they were 300 and 200, hits at 1000 and 1010 would remove at 1300 and at max(1310, 1500)
    // = 1500, the second action being scheduled 490 ahead.
    const int removalTime = std::max(now + MIN_TIME_FROM_HIT_TILL_ENVELOPE_REMOVAL,
                                     box.lastEnvelopeRemovalTime + MIN_TIME_BETWEEN_SAME_BOX_ENVELOPE_REMOVALS);
    box.lastEnvelopeRemovalTime = removalTime;
    ++box.tempProcessCount;
    // Capturing the box by reference works after its destruction too, as _allBoxes keeps the
    // object until Dispose.
    api->ScheduleAction(removalTime - now, [this, &box] { RemoveTopEnvelopeFromBox(box); });
}

void EnvelopeMech::RemoveTopEnvelopeFromBox(EnvelopeBox& box)
{
    // The count drops before the early return, so it stays right for a box that has already left
    // the cell.
    --box.tempProcessCount;
    // A box removed at once has counted its envelopes already.
    if (box.cell->envelopeBox != &box)
        return;
    // Sent before the pop, so the index still names an existing envelope: 2 for a stack of three.
    if (!listeners.Empty())
        listeners.Notify(&IEnvelopeMechListener::OnBoxEnvelopeRemove, box,
                         static_cast<int>(box.envelopeColorIds.size()) - 1);
    box.envelopeColorIds.pop_back();
    // The goal moves at removal and not at the hit, a split that ForceDestroyBox depends on when
    // it counts the rest.
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    if (box.envelopeColorIds.empty()) {
        // During this delay the empty box still occupies its cell, but with nothing unclaimed it
        // accepts no more hits.
        api->ScheduleAction(BOX_BEFORE_DESTROY_DELAY, [this, &box] { DestroyBox(box); });
        return;
    }
    // The old tile stays until the last pending removal.
    if (box.tempProcessCount > 0)
        return;
    BoardCell& cell = *box.cell;
    // The old tile has to leave the cell before the new one is fixed there. The new tile is always
    // coloured, because 0 can occur only in the first top envelope.
    if (Tile* old = cell.fixedTile)
        api->KillTile(*old, true);
    EnvelopeTile& tile = CreateTile(box.envelopeColorIds.back(), true);
    api->AddTileOnBoard(tile);
    api->FixTileInCell(tile, cell, false);
    // Robot readiness depends on the hit locks of the cell's tile, and that tile has just been
    // replaced.
    if (_robotMech)
        _robotMech->OnReactorReadyStateChanged();
}

void EnvelopeMech::DestroyBox(EnvelopeBox& box)
{
    // A forced removal may have taken the box during the delay; removing it twice would search
    // _boxes for an entry that is no longer there.
    if (box.cell->envelopeBox == &box)
        RemoveBox(box, false);
}

void EnvelopeMech::ForceDestroyBox(EnvelopeBox& box)
{
    // The old count is needed for the sum below, as the next line raises hitCount to its maximum
    // to leave nothing unclaimed.
    const int formerHitCount = box.hitCount;
    box.hitCount = box.initialEnvelopeCount;
    box.envelopeColorIds.clear();
    // Counts the envelopes not yet credited to the goal. With 5 envelopes, 3 hits and 1 removal
    // pending, 2 were credited before, so 5 + 1 - 3 = 3 are added now. A box already emptied and
    // awaiting destruction adds 0.
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, box.initialEnvelopeCount + box.tempProcessCount - formerHitCount, 0);
    RemoveBox(box, true);
}

void EnvelopeMech::RemoveBox(EnvelopeBox& box, bool forced)
{
    BoardCell& cell = *box.cell;
    api->AddTemporaryCellLock(cell, AFTER_BOX_DESTROY_CELL_LOCK_TIME);
    if (Tile* tile = cell.fixedTile)
        api->KillTile(*tile, true);
    // The box must be in _boxes, since erasing at end() is undefined; callers make sure by going
    // through the cell's envelopeBox.
    _boxes.erase(std::find(_boxes.begin(), _boxes.end(), &box));
    // Clearing this pointer is also what makes removals and destructions still scheduled for the
    // box do nothing.
    cell.envelopeBox = nullptr;
    if (!listeners.Empty()) {
        if (forced)
            listeners.Notify(&IEnvelopeMechListener::OnBoxDestroyedInForceMode, box);
        else
            listeners.Notify(&IEnvelopeMechListener::OnBoxDestroyed, box);
    }
    if (_altModeEnabled)
        api->RemoveMatchingAtCellLock(cell, false);
    // Announced only after the tile and the box have left the cell, so that whatever responds
    // finds the slot already free.
    api->OnCellTileSlotUnoccupied(cell);
    if (_robotMech)
        _robotMech->OnReactorReadyStateChanged();
}

bool EnvelopeMech::IsReadyToReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    // Only a box whose tile holds a hit lock makes the robot wait.
    return !toCell.envelopeBox || !toCell.fixedTile || toCell.fixedTile->hitLockCount == 0;
}

bool EnvelopeMech::ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    if (!toCell.envelopeBox)
        return false;
    // The whole stack goes in one move, however many envelopes are left.
    ForceDestroyBox(*toCell.envelopeBox);
    return true;
}

void EnvelopeMech::UnoccupyCellTileSlot(BoardCell& cell)
{
    if (cell.envelopeBox)
        ForceDestroyBox(*cell.envelopeBox);
}

void EnvelopeMech::ReactOnTilePainted(Tile& paintedTile)
{
    EnvelopeBox* box = paintedTile.fixedCell ? paintedTile.fixedCell->envelopeBox : nullptr;
    // Keeps the stack in step with the tile, or weak hits would be compared with the old colour.
    // The stack can be empty while the box awaits destruction, and then there is no top to write.
    if (box && !box->envelopeColorIds.empty())
        box->envelopeColorIds.back() = paintedTile.ColorId();
}

void EnvelopeMech::FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell)
{
    for (const auto& [newCell, element] : elementsByNewCell) {
        // The cast relies on the elements handed in being envelope boxes. They must have been
        // unfixed first, or push_back would list a box twice; moved boxes end up last in _boxes,
        // so its order can differ from the level's.
        auto* box = static_cast<EnvelopeBox*>(element);
        box->cell = newCell;
        _boxes.push_back(box);
        newCell->envelopeBox = box;
        // The closed cell travels with the box, or its lock would be released in a cell that never had it.
        if (_altModeEnabled)
            api->AddMatchingAtCellLock(*newCell);
        listeners.Notify(&IEnvelopeMechListener::OnBoxMoved, *box);
    }
}

void EnvelopeMech::UnfixElementInCellForConveyor(BoardCell& boardCell)
{
    EnvelopeBox* box = boardCell.envelopeBox;
    if (!box)
        return;
    _boxes.erase(std::find(_boxes.begin(), _boxes.end(), box));
    boardCell.envelopeBox = nullptr;
    if (_altModeEnabled)
        api->RemoveMatchingAtCellLock(boardCell, true);
}

bool EnvelopeMech::WillHaveEffectOnCellStrongHit(BoardCell& targetCell)
{
    const EnvelopeBox* box = targetCell.envelopeBox;
    HitMech* hitMech = GetHitMech();
    // These conditions mirror the ones in ReactOnCellHit and have to change together with them, or
    // the forecast would disagree with the real hit.
    return box && box->UnclaimedCount() > 0 && targetCell.fixedTile && hitMech
        && hitMech->TestTileHitAllowed(targetCell.fixedTile);
}

void EnvelopeMech::MarkBoxCell(IJetHitCellMarker& marker, EnvelopeBox& box)
{
    // The number passed is the hits still wanted: a box of 4 with 1 claimed asks for 3, even if
    // that first removal has not happened yet.
    JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, *box.cell, *this, box.UnclaimedCount());
}

void EnvelopeMech::MarkVisibleBoxes(IJetHitCellMarker& marker)
{
    for (EnvelopeBox* box : _boxes)
        MarkBoxCell(marker, *box);
}

void EnvelopeMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                               Hit& /*hypoHit*/)
{
    if (EnvelopeBox* box = targetCell.envelopeBox)
        marker.MarkHitCell(targetCell, box->UnclaimedCount());
}

void EnvelopeMech::MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell)
{
    if (EnvelopeBox* box = cell.envelopeBox)
        MarkBoxCell(marker, *box);
}

void EnvelopeMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    MarkVisibleBoxes(marker);
}

void EnvelopeMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                           BoardCell& /*toCell*/, RouteLink::MovingType /*routeType*/)
{
    MarkJetHitCellsForUnoccupyCellTileSlot(marker, fromCell);
}

void EnvelopeMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    MarkJetHitCellsForUnoccupyCellTileSlot(marker, targetCell);
}

void EnvelopeMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    MarkVisibleBoxes(marker);
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

bool EnvelopeMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                              const Match3Core::GridRect& currentPageArea,
                                                              const Match3Core::GridRect& nextPageArea)
{
    // A box holds the page back only if it lies on the current page and would be left behind. One
    // inside both areas, or outside the current one, does not.
    return std::none_of(_boxes.begin(), _boxes.end(), [&](const EnvelopeBox* box) {
        return currentPageArea.HasCell(box->cell->Pos()) && !nextPageArea.HasCell(box->cell->Pos());
    });
}

std::optional<Match3Core::M3CountRelation> EnvelopeMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // An empty result means there is no goal mech or no envelope goal in this round, which is
    // distinct from a progress of zero.
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

BoardCell* EnvelopeMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    HitMech* hitMech = GetHitMech();
    // Only a box down to its last envelope can be finished by one hit. Without a hit mech no box
    // counts as hidden.
    for (EnvelopeBox* box : _boxes)
        if (box->envelopeColorIds.size() == 1 && !(hitMech && hitMech->TestMechIsHidden(*box->cell, *this)))
            return box->cell;
    return nullptr;
}

// The envelopes the box still holds; its top is the cell's tile.
void EnvelopeMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // Claimed envelopes count until they are removed: with 3 held and 1 removal pending the layer
    // is 3, while UnclaimedCount gives 2.
    if (const EnvelopeBox* box = cell.envelopeBox)
        layers.push_back({Name(), static_cast<int>(box->envelopeColorIds.size())});
}

} // namespace Norvellan::Match3
