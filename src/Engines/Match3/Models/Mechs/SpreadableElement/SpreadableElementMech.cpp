/*
 * Runs one kind of spreading element: hits, robots and slot clearing take elements off, and
 * stabilization lets them spread and level up. The element list owns the elements, while each
 * cell's slot only points to one, so the two must change together; TakeElement and RemoveElement
 * do this. Beside the goal's count of elements, an optional accurate progress counts levels, and
 * each gain or loss of a level must be booked there. A hit or removal also cancels the growth due
 * at the next stabilization.
 */
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementMechListener.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/SpreadableElementLevelMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <cstdint>

namespace Norvellan::Match3 {

void SpreadableElementMech::Load(Match3Core::BaseLevel& level)
{
    // The base load comes first, as the lines below already work through the api.
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    for (const SpreadableElementLevelMech::Element& element : level.GetMech<SpreadableElementLevelMech>(Id()).Elements) {
        BoardCell* cell = api->GetBoardCell(element.Pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "element " + element.Pos.ToString() + " is off the board!");
        TakeElement(*cell, element.Level);
    }
    _elementSpawnAffectMechs = api->GetMechsOfType<ISpreadableElementSpawnAffectMech>();
}

int SpreadableElementMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    _accurateMainGoalProgress.reset();
    // The goal is looked up here and not in Load; a level without a goal mech simply has no goal
    // to refine.
    const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // Levels are counted only if the goal covers exactly the elements on the board. Otherwise
    // GetAccurateRoundGoalProgress falls back to the goal's own count.
    if (goal && goal->Progress.TotalCount == static_cast<int>(_elements.Elements().size())) {
        // Levels come from the level file; a sum past an int keeps the
        // goal's own progress.
        const auto levelsDown = Match3Core::M3Math::IntSum(_elements.Elements(), [&](const auto& element) {
            // With a top level of 2 and elements at levels 2, 1 and 1, the total is 3 * 2 = 6 and
            // the levels already down are 0 + 1 + 1 = 2, so 4 hits remain. The subtraction is done
            // in 64 bits because a level from the file may be near the int minimum.
            return std::int64_t{_elementMaxLevel} - element->Level();
        });
        if (levelsDown)
            _accurateMainGoalProgress.emplace(goal->Progress.TotalCount * _elementMaxLevel, *levelsDown, true);
    }
    // Stocks elements for later spreading, half as many as the board has cells: 81 cells give 40.
    _elements.Populate(static_cast<int>(api->BoardCells().size()) / 2);
    return 0;
}

void SpreadableElementMech::Dispose()
{
    _elements.Clear();
    _elementSpawnAffectMechs.clear();
    _accurateMainGoalProgress.reset();
    _goalMech = nullptr;
    _needAdvancementOnStabilization = false;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> SpreadableElementMech::CreateState()
{
    return std::make_unique<SpreadableElementMechState>();
}

void SpreadableElementMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<SpreadableElementMechState>(*this, state);
    // The state object may have been filled before, so old entries go first.
    typed.elements.clear();
    for (const auto& element : _elements.Elements())
        typed.elements.push_back({&element->Cell(), element->Level()});
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void SpreadableElementMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<SpreadableElementMechState>(*this, state);
    // The board cells have cleared their element slots with their own state.
    _elements.Clear();
    // Elements are made anew in saved order, which also keeps the candidate order for later random
    // level-ups. Pointers to elements from before the load are not valid any more.
    for (const SpreadableElementMechState::Element& saved : typed.elements)
        TakeElement(*saved.cell, saved.level);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

// The slot may hold an element of the other kind; for this mech that counts as none.
SpreadableElement* SpreadableElementMech::GetElementAtCell(const BoardCell& cell) const
{
    SpreadableElement* element = cell.spreadableElement;
    return element && element->ParentMech() == this ? element : nullptr;
}

// Takes an element from the list's stock and ties it to the cell. The slot is overwritten
// unchecked, so the cell must not hold an element already.
SpreadableElement& SpreadableElementMech::TakeElement(BoardCell& cell, int level)
{
    SpreadableElement& element = _elements.Take();
    element.Load(*this, cell, level);
    cell.spreadableElement = &element;
    return element;
}

void SpreadableElementMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    SpreadableElement* element = GetElementAtCell(targetCell);
    if (!element)
        return;
    // Stopped before the hypo test, so a hypothetical hit also learns that the element blocks it,
    // yet changes nothing.
    hit.Stop();
    if (hit.IsHypo())
        return;
    element->DecrementLevel();
    _needAdvancementOnStabilization = false;
    if (element->Level() < 1) {
        // This hit took just one level, so 1 is booked, and RemoveElement does the booking; the
        // code below is for elements that survive.
        RemoveElement(*element, 1);
        return;
    }
    if (!listeners.Empty())
        listeners.Notify(&ISpreadableElementMechListener::OnElementLevelChanged, targetCell, element->Level());
    if (_accurateMainGoalProgress && !_accurateMainGoalProgress->IsComplete())
        _accurateMainGoalProgress->Increment(1);
}

// Takes an element off its cell, whatever the cause. levelsLost is what the accurate progress
// gains: 1 after a hit, the whole level when the element goes at once.
void SpreadableElementMech::RemoveElement(SpreadableElement& element, int levelsLost)
{
    _needAdvancementOnStabilization = false;
    BoardCell& cell = element.Cell();
    // Locked before the slot is emptied, so that the cell isn't refilled the moment the element is
    // gone.
    api->AddTemporaryCellLock(cell, REMOVAL_LOCK_TIME);
    // Detached but kept alive in the local pointer until the end, so the list and the slot are
    // already clean when listeners and goals are told.
    std::unique_ptr<SpreadableElement> owned = _elements.Detach(element, *this);
    cell.spreadableElement = nullptr;
    listeners.Notify(&ISpreadableElementMechListener::OnElementDestroyed, cell);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    if (_accurateMainGoalProgress && !_accurateMainGoalProgress->IsComplete())
        _accurateMainGoalProgress->Increment(levelsLost);
    // Reported only after the slot is empty, since those told may look at the cell.
    api->OnCellTileSlotUnoccupied(cell);
    _elements.Release(std::move(owned));
}

bool SpreadableElementMech::ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    SpreadableElement* element = GetElementAtCell(toCell);
    if (!element)
        return false;
    // A robot removes the element whatever its level: one at level 2 books two levels but still
    // counts once for the goal.
    RemoveElement(*element, element->Level());
    return true;
}

void SpreadableElementMech::UnoccupyCellTileSlot(BoardCell& cell)
{
    if (SpreadableElement* element = GetElementAtCell(cell))
        RemoveElement(*element, element->Level());
}

void SpreadableElementMech::MarkElementCell(IJetHitCellMarker& marker, SpreadableElement& element)
{
    JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, element.Cell(), *this, element.Level());
}

void SpreadableElementMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker,
                                                                        BoardCell& targetCell, Hit& /*hypoHit*/)
{
    // Marks the cell directly with the level, as each hit takes one level off; the other marking
    // methods go through JetUtil.
    if (SpreadableElement* element = GetElementAtCell(targetCell))
        marker.MarkHitCell(targetCell, element->Level());
}

void SpreadableElementMech::MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell)
{
    if (SpreadableElement* element = GetElementAtCell(cell))
        MarkElementCell(marker, *element);
}

void SpreadableElementMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker,
                                                                           BoardCell& targetCell)
{
    MarkJetHitCellsForUnoccupyCellTileSlot(marker, targetCell);
}

void SpreadableElementMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    for (const auto& element : _elements.Elements())
        MarkElementCell(marker, *element);
}

void SpreadableElementMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    // For its own goal every element counts as a hindrance, so the same marking serves both cases.
    MarkJetHitCellsForHindranceRemoval(marker);
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

bool SpreadableElementMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                                       const Match3Core::GridRect& currentPageArea,
                                                                       const Match3Core::GridRect& nextPageArea)
{
    return !_elements.HasElementLeftBehind(currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> SpreadableElementMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // The level count is preferred because it moves with every hit, while the goal's own count
    // moves only when an element is gone.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

BoardCell* SpreadableElementMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // Only a level 1 element is sure to be gone after one hit: it drops to 0, which is below 1.
    return _elements.FindFirstUnhiddenLevelOneCell(*api, *this);
}

void SpreadableElementMech::ReactOnSystemStabilization()
{
    if (!_needAdvancementOnStabilization)
        return;
    // Cleared first, so one request gives at most one spread and one level-up.
    _needAdvancementOnStabilization = false;
    TrySpreadSomeElement();
    // With a top level of 1 no element can rise. The spread comes first, so a new element can be
    // levelled up in the same step.
    if (_elementMaxLevel >= 2)
        TryLevelUpSomeElement();
}

bool SpreadableElementMech::IsActiveCell(BoardCell& cell)
{
    return api->TestActivityAllowedAtCell(cell) && api->UnhiddenCells().Contains(&cell);
}

bool SpreadableElementMech::TestElementSpreadingAllowedByMechs(BoardCell& fromCell, BoardCell& toCell)
{
    // A cell whose tile slot is taken can't receive an element, whatever the mechs say.
    if (api->TestCellTileSlotOccupied(toCell))
        return false;
    return std::all_of(_elementSpawnAffectMechs.begin(), _elementSpawnAffectMechs.end(),
                       [&](ISpreadableElementSpawnAffectMech* mech) {
                           return mech->AllowsSpreadableElementSpreading(fromCell, toCell);
                       });
}

// Tells whether an active element of this mech lies next to the cell. The first flag accepts only
// neighbours at the top level, the second asks whether the mechs let that neighbour spread into
// the cell. One fitting neighbour is enough, so a forbidden one doesn't rule out the others.
bool SpreadableElementMech::TestCellHasAdjActiveElement(BoardCell& targetCell, bool adjElementMustHaveMaxLevel,
                                                        bool needSpreadingAllowanceByMechs)
{
    for (BoardCell* adjCell : targetCell.EnumerateAdjCells(false, false)) {
        const SpreadableElement* element = GetElementAtCell(*adjCell);
        if (!element || (adjElementMustHaveMaxLevel && element->Level() != _elementMaxLevel) || !IsActiveCell(*adjCell))
            continue;
        if (!needSpreadingAllowanceByMechs || TestElementSpreadingAllowedByMechs(*adjCell, targetCell))
            return true;
    }
    return false;
}

void SpreadableElementMech::TrySpreadSomeElement()
{
    _tempCellList.clear();
    for (BoardCell* cell : api->UnhiddenCells()) {
        const Tile* tile = cell->fixedTile;
        const bool takesElement = !tile || (tile->ParentMech() && tile->ParentMech()->Id() == MechId::SIMPLE_TILE);
        // Any level can spread, so the top level is not asked for; the mechs' consent is.
        if (takesElement && TestCellHasAdjActiveElement(*cell, false, true))
            _tempCellList.push_back(cell);
    }
    if (_tempCellList.empty())
        return;
    // Only empty and simple-tile cells are candidates, so no booster cell
    // needs ordering behind the others: the shuffle alone decides.
    api->Random().ShuffleList(_tempCellList);
    SpawnElementAtCell(*_tempCellList.front());
}

void SpreadableElementMech::SpawnElementAtCell(BoardCell& targetCell)
{
    // The lock spans the whole change: killing the tile empties the cell before its slot is
    // reported as occupied, and nothing may fall in between.
    api->AddCellLock(targetCell);
    Tile* tile = targetCell.fixedTile;
    TakeElement(targetCell, 1);
    // Told before the kill, while the tile pointer is still good for the listener.
    listeners.Notify(&ISpreadableElementMechListener::OnElementSpawn, targetCell, 1, tile);
    if (tile)
        api->KillTile(*tile, true);
    // A new element means one more to clear, so goals still open grow with it.
    PooledCellElementList<SpreadableElement>::WidenOpenGoals(_goalMech, *this);
    // The total stays and the progress steps back: at 2 of 6, a new level 1 element gives 1 of 6,
    // so 5 levels are left.
    if (_accurateMainGoalProgress && !_accurateMainGoalProgress->IsComplete())
        _accurateMainGoalProgress->Decrement(1);
    api->OnCellTileSlotOccupied(targetCell);
    api->RemoveCellLock(targetCell);
}

void SpreadableElementMech::TryLevelUpSomeElement()
{
    // Elements beside a top-level one go first; only if there is none may any active element below
    // the top rise.
    if (!TryLevelUpSomeElement(true))
        TryLevelUpSomeElement(false);
}

bool SpreadableElementMech::TryLevelUpSomeElement(bool nextToTopLevelElement)
{
    _tempElementList.clear();
    for (const auto& element : _elements.Elements()) {
        BoardCell& cell = element->Cell();
        if (element->Level() >= _elementMaxLevel || !IsActiveCell(cell))
            continue;
        // The neighbour must be at the top level, but no spreading consent is asked, since nothing
        // enters a new cell.
        if (!nextToTopLevelElement || TestCellHasAdjActiveElement(cell, true, false))
            _tempElementList.push_back(element.get());
    }
    // False without a random draw, which lets the caller try the wider choice.
    if (_tempElementList.empty())
        return false;
    SpreadableElement* element = api->Random().ChooseFromList(_tempElementList);
    element->IncrementLevel();
    if (!listeners.Empty())
        listeners.Notify(&ISpreadableElementMechListener::OnElementLevelChanged, element->Cell(), element->Level());
    // The element now needs one hit more, so one level of progress is taken back; the goal's count
    // of elements stays.
    if (_accurateMainGoalProgress && !_accurateMainGoalProgress->IsComplete())
        _accurateMainGoalProgress->Decrement(1);
    return true;
}

// Bush and foliage share the cell's slot: each reports its own.
void SpreadableElementMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const SpreadableElement* element = cell.spreadableElement; element && element->ParentMech() == this)
        layers.push_back({Name(), element->Level()});
}

} // namespace Norvellan::Match3
