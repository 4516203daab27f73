/*
 * Keeps the board's grass, where each element is held in the pooled list and also pointed to by
 * its cell's grassElement slot; the two must change together. Load places the level's grass and
 * TryPostLoad then checks that a round goal exists for it. During play, hits lower the level until
 * the element is destroyed and the goal advances, while spawning adds or restores grass. The page,
 * jet and goal-completion queries are answered from the same list.
 */
#include "Engines/Match3/Models/Mechs/Grass/GrassMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassMechState.h"
#include "Engines/Match3/Models/Mechs/Grass/IGrassMechListener.h"
#include "Engines/Match3/Models/Mechs/Grass/IGrassSpawnAffectMech.h"
#include "Engines/Match3/Models/Mechs/Grass/Levels/GrassLevelMech.h"
#include "Engines/Match3/Models/Mechs/GrassSack/GrassSackMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

void GrassMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _grassSackMech = api->FindMech<GrassSackMech>();
    _grassSpawnAffectMechs = api->GetMechsOfType<IGrassSpawnAffectMech>();
    for (const GrassLevelMech::Element& element : level.GetMech<GrassLevelMech>(Id()).Elements) {
        BoardCell* cell = api->GetBoardCell(element.Pos);
        // Grass outside the board stops the load with an exception, because TakeElement needs a
        // real cell to point back from.
        if (!cell)
            throw Match3Core::M3Exception(*this, "grass " + element.Pos.ToString() + " is off the board!");
        TakeElement(*cell, element.Level);
    }
}

int GrassMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    if (level.HasOptionalMech(MechId::PARQUET))
        return LevelLoadingResultCode::GRASS_CONFLICTS_WITH_PARQUET;
    // A missing goal mech and a missing grass goal end in the same result code, so grass cannot be
    // loaded without a round goal of sub id 0.
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    if (!_mainGoal)
        return LevelLoadingResultCode::GRASS_GOAL_NOT_FOUND;
    return 0;
}

void GrassMech::Dispose()
{
    _elements.Clear();
    _grassSpawnAffectMechs.clear();
    _goalMech = nullptr;
    _grassSackMech = nullptr;
    _mainGoal = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> GrassMech::CreateState()
{
    return std::make_unique<GrassMechState>();
}

void GrassMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<GrassMechState>(*this, state);
    typed.elements.clear();
    // The state keeps the cell's address and not its position, so it can only be loaded while the
    // same board cells exist.
    for (const auto& element : _elements.Elements())
        typed.elements.push_back({&element->Cell(), element->Level()});
}

void GrassMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<GrassMechState>(*this, state);
    // The board cells have cleared their grass slots with their own state.
    _elements.Clear();
    for (const GrassMechState::Element& saved : typed.elements)
        TakeElement(*saved.cell, saved.level);
}

// Links a new element and its cell in both directions but notifies nobody, which lets Load and
// LoadState use it silently. The cell must have no grass yet: an older element would stay in the
// list with no cell pointing to it.
GrassElement& GrassMech::TakeElement(BoardCell& cell, int level)
{
    GrassElement& element = _elements.Take();
    element.Load(cell, level);
    cell.grassElement = &element;
    return element;
}

void GrassMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    GrassElement* element = targetCell.grassElement;
    if (!element || hit.Strength() == HitStrength::Weak || hit.IsHypo())
        return;
    // Level 2 grass takes two hits: the first lowers it to 1 and reports the level change, the
    // second destroys it. Only the destruction counts towards the goal.
    if (element->Level() <= 1) {
        DestroyElement(*element);
        return;
    }
    element->ChangeLevel(-1);
    listeners.Notify(&IGrassMechListener::OnElementLevelChanged, *element);
}

void GrassMech::DestroyElement(GrassElement& element)
{
    // Detaching takes the element out of the list but keeps it alive in owned, because the
    // listeners still receive a reference to it. It goes back to the pool only after they are
    // told. The goal is advanced last, when neither the list nor the cell holds the grass any
    // more, so code reacting to the goal sees the board without it.
    std::unique_ptr<GrassElement> owned = _elements.Detach(element, *this);
    element.Cell().grassElement = nullptr;
    listeners.Notify(&IGrassMechListener::OnElementDestroyed, element);
    _elements.Release(std::move(owned));
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

bool GrassMech::TestCellIsGoodForGrassSpawn(BoardCell* targetCell)
{
    // The null test must come first, as the later tests read the cell. Grass may only appear on
    // the active page.
    if (!targetCell || !targetCell->IsEnabled() || !api->IsPosOnCurrentActivePage(targetCell->Pos()))
        return false;
    // A single objection refuses the cell; with no such mechs in the level, all_of is true and the
    // cell is accepted.
    return std::all_of(_grassSpawnAffectMechs.begin(), _grassSpawnAffectMechs.end(),
                       [targetCell](IGrassSpawnAffectMech* mech) { return mech->AllowsGrassSpawnAtCell(*targetCell); });
}

void GrassMech::TrySpawnMaxLevelElementAtCell(BoardCell* targetCell)
{
    if (!TestCellIsGoodForGrassSpawn(targetCell))
        return;
    // Existing grass is topped up in place, for example from 1 to 2 by a delta of 1. The goal
    // stays as it is, because the cell still holds one element to destroy.
    if (GrassElement* element = targetCell->grassElement) {
        if (element->Level() >= MAX_GRASS_LEVEL)
            return;
        element->ChangeLevel(MAX_GRASS_LEVEL - element->Level());
        listeners.Notify(&IGrassMechListener::OnElementLevelChanged, *element);
        return;
    }
    GrassElement& element = TakeElement(*targetCell, MAX_GRASS_LEVEL);
    listeners.Notify(&IGrassMechListener::OnElementCreated, element);
    // Only this branch adds an element that has to be destroyed, so only here are the open goals
    // widened.
    PooledCellElementList<GrassElement>::WidenOpenGoals(_goalMech, *this);
}

bool GrassMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                           const Match3Core::GridRect& currentPageArea,
                                                           const Match3Core::GridRect& nextPageArea)
{
    // The goals passed in play no part: the answer comes from where the remaining grass lies
    // relative to the two page areas.
    return !_elements.HasElementLeftBehind(currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> GrassMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    // None is returned when there is no goal mech or no grass goal; otherwise the goal's own
    // progress is used, which does not show levels taken off grass that still stands.
    return std::nullopt;
}

void GrassMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    // The level goes in as the number of hits a cell can use: 2 for level 2 grass, 1 for level 1.
    for (const auto& element : _elements.Elements())
        JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, element->Cell(), *this, element->Level());
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
    // A sack's burst brings more grass: it is worth its levels in hits.
    if (_grassSackMech)
        for (GrassSack* sack : _grassSackMech->Sacks())
            JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, sack->Cell(), *_grassSackMech,
                                                              sack->Level());
}

BoardCell* GrassMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    // One strong hit destroys only level 1 grass, so a level 2 cell cannot complete the goal.
    return _elements.FindFirstUnhiddenLevelOneCell(*api, *this);
}

void GrassMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // Adds at most one layer, since a cell has a single grass slot.
    if (cell.grassElement)
        layers.push_back({Name(), cell.grassElement->Level()});
}

} // namespace Norvellan::Match3
