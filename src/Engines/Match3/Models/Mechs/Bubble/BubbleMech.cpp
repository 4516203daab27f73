/*
 * Tracks which tiles carry a bubble, in one set that the spawn, spread, goal and jet queries all
 * read. Level loading and the tile generator add to the set, and a tile's kill takes it out and
 * advances the goal. Beside the set run two counts that limit generation: bubbles created over the
 * round, which a pop does not lower, and bubbles on the active page, which follows tiles entering
 * and leaving and is recounted when the page changes. Load has to run before TryPostLoad, as it
 * sets both limits and finds the goal and hit mechs.
 */
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMechState.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleMechListener.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleSupportMech.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/BubbleLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <limits>

namespace Norvellan::Match3 {

void BubbleMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    const auto& levelMech = level.GetMech<BubbleLevelMech>(Id());
    _bubbleCreationProgress.Load(levelMech.MaxTotalBubbles, 0, false);
    // A limit below 1 becomes the largest int, so 0 means unlimited here while 12 stays 12. The
    // total limit above gets no such change.
    _onActivePageBubbleCountBalance.Load(
        levelMech.MaxBubblesOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxBubblesOnBoard, 0, false);
}

int BubbleMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // The bubbles go on fixed tiles, so the simple tiles must be in place first. Returning 1 here
    // leaves set and counts untouched, and the placing can be tried again; with no simple tile
    // mech there is nothing to wait for.
    if (const auto* simpleTileMech = api->FindMech<SimpleTileMech>(); simpleTileMech && !simpleTileMech->isPostLoaded)
        return 1;
    // The level's own bubbles are placed whatever the limits say.
    for (const Match3Core::GridCell& pos : level.GetMech<BubbleLevelMech>(Id()).BubblePoses) {
        BoardCell* cell = api->GetBoardCell(pos);
        Tile* tile = cell ? cell->fixedTile : nullptr;
        // Add comes last, so only a tile that passed the other checks enters the set. It refuses a
        // tile already there, so a position listed twice counts once.
        if (!tile || !TestBubbleSpawnOnTileSupported(*tile) || !_bubbledTiles.Add(tile))
            continue;
        _bubbleCreationProgress.Increment(1);
        // Level bubbles outside the active page count as created only: five bubbles with three on
        // the page give 5 and 3.
        if (api->ActivePageBoardCells().Contains(cell))
            _onActivePageBubbleCountBalance.Increment(1);
    }
    return 0;
}

void BubbleMech::Dispose()
{
    _bubbledTiles.Clear();
    _goalMech = nullptr;
    _hitMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> BubbleMech::CreateState()
{
    return std::make_unique<BubbleMechState>();
}

void BubbleMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<BubbleMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_bubbledTiles, typed.bubbledTiles);
    _bubbleCreationProgress.SaveState(typed.bubbleCreationProgress);
    _onActivePageBubbleCountBalance.SaveState(typed.onActivePageBubbleCountBalance);
}

void BubbleMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<BubbleMechState>(*this, state);
    Match3Core::StateTool::LoadTileCollection<Tile>(_bubbledTiles, typed.bubbledTiles);
    // Both counts come from the snapshot, as the set alone could not give the creation count:
    // popped bubbles have left the set but still count as created.
    _bubbleCreationProgress.LoadState(typed.bubbleCreationProgress);
    _onActivePageBubbleCountBalance.LoadState(typed.onActivePageBubbleCountBalance);
}

bool BubbleMech::TestBubbleSpawnOnTileSupported(Tile& parentTile) const
{
    // The cast gives null for a tile without a parent mech as well as for a mech that lacks the
    // interface, and both mean no bubble.
    auto* supportMech = dynamic_cast<IBubbleSupportMech*>(parentTile.ParentMech());
    return supportMech && supportMech->SupportsBubbleSpawnOnTile(parentTile);
}

void BubbleMech::TryGenerateBubbleOnTile(Tile& targetTile)
{
    // Since pops do not lower the creation count, a round limited to 10 gets no eleventh bubble
    // even after the first ten have popped.
    if (!TestBubbleSpawnOnTileSupported(targetTile) || _bubbleCreationProgress.IsComplete()
        || _onActivePageBubbleCountBalance.IsComplete())
        return;
    // A tile that already carries a bubble uses up nothing of the total.
    if (_bubbledTiles.Add(&targetTile))
        _bubbleCreationProgress.Increment(1);
}

bool BubbleMech::HasBubbleAtCell(const BoardCell& cell) const
{
    // Only the cell's fixed tile is looked at, so a cell without one has no bubble.
    return cell.fixedTile && _bubbledTiles.Contains(cell.fixedTile);
}

void BubbleMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    // The tile leaves the set before the goal and the listeners hear of it, so they already find
    // it without a bubble. Silent kills pop the bubble as well.
    if (!_bubbledTiles.Remove(&tileToKill))
        return;
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    listeners.Notify(&IBubbleMechListener::OnBubbleDestroy, tileToKill);
}

void BubbleMech::ReactOnProgressionPageChanged()
{
    // Counted anew from zero, because the active page's cells are now different ones. A tile with
    // no nearest cell is left out.
    _onActivePageBubbleCountBalance.ResetCurrentCount(0);
    for (Tile* tile : _bubbledTiles)
        if (BoardCell* cell = api->GetNearestToTileCell(*tile); cell && api->ActivePageBoardCells().Contains(cell))
            _onActivePageBubbleCountBalance.Increment(1);
}

void BubbleMech::OnTileEnteredActivePage(Tile& enteredTile)
{
    if (_bubbledTiles.Contains(&enteredTile))
        _onActivePageBubbleCountBalance.Increment(1);
}

void BubbleMech::OnTileLeftActivePage(Tile& leftTile)
{
    if (!_bubbledTiles.Contains(&leftTile))
        return;
    _onActivePageBubbleCountBalance.Decrement(1);
    // A bubble that leaves must have been counted in before: from 1 the count drops to 0, while
    // from 0 it reaches -1 and throws.
    if (_onActivePageBubbleCountBalance.CurrentCount < 0)
        throw Match3Core::M3Exception(*this, "Нарушен учет пузырей на доске!");
}

bool BubbleMech::AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    // Only the target cell matters; a bubble at the source does not hold spreading back.
    return !HasBubbleAtCell(toCell);
}

bool BubbleMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    return !HasBubbleAtCell(cell);
}

bool BubbleMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                            const Match3Core::GridRect& currentPageArea,
                                                            const Match3Core::GridRect& nextPageArea)
{
    // The answer rests on the bubbled tiles and the two page areas; the goals passed in are not
    // used.
    return !OwnTiles::AnyLeftBehindByPageSwitch(_bubbledTiles, currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> BubbleMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // The goal is looked up under sub id 0 whatever id is passed, matching the id counted on a
    // pop. Without a goal mech or such a goal there is no progress to give.
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void BubbleMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    for (Tile* tile : _bubbledTiles)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *tile, 1);
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), MechId::SIMPLE_TILE,
                                                                 true);
}

BoardCell* BubbleMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    return OwnTiles::FirstStrongHitTargetCell(_bubbledTiles, _hitMech, *this);
}

// Under a tile that carries a bubble.
void BubbleMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (HasBubbleAtCell(cell))
        layers.push_back({Name(), 0});
}

} // namespace Norvellan::Match3
