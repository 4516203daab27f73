/*
 * Runs one guidable element through a round. Load sets the tile budget, marks the receivers and
 * creates the placed tiles; TryPostLoad then finds the goal and measures the starting distance, so
 * it needs Load's results. Tiles join _tiles in CreateTile, whether placed or generated, and leave
 * it in OnBeforeTileKill. A tile fixed in a visible receiver is killed and counted towards the
 * goal, while the distance methods turn the tiles' positions into finer progress. The generation
 * source defined here only forwards to the mech.
 */
#include "Engines/Match3/Models/Mechs/GuidableTile/BaseGuidableTileMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileMechState.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/GuidableTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Norvellan::Match3 {

bool GuidableTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& GuidableTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource();
}

BaseGuidableTileMech::BaseGuidableTileMech(Match3Core::GridDir guideDirection)
    : _guideDirection(guideDirection),
      _activePageTileCountBalanceHelper(std::make_unique<ActivePageTileCountBalanceHelper>(*this)),
      _tileGenerationSource(std::make_unique<GuidableTileGenerationSource>(*this))
{
}

// Defaulted here because the header only forward-declares GuidableTileGenerationSource, and a
// unique_ptr needs the complete type to delete it.
BaseGuidableTileMech::~BaseGuidableTileMech() = default;

void BaseGuidableTileMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    const auto& levelMech = level.GetMech<GuidableTileLevelMech>(Id());
    // The budget starts at zero made and must be set before the placed tiles are created below,
    // since CreateTile counts each of them. With MaxTotalTiles 5 and two placed tiles, three are
    // left for the generators.
    _tileCreationProgress.Load(levelMech.MaxTotalTiles, 0, false);
    _activePageTileCountBalanceHelper->Load(
        *api, levelMech.MaxTilesOnBoard < 1 ? std::numeric_limits<int>::max() : levelMech.MaxTilesOnBoard);
    _cachedMaxCellDistFromReceivers = -1;
    for (const Match3Core::GridCell& pos : levelMech.ReceiverPoses) {
        BoardCell* cell = api->GetBoardCell(pos);
        // A receiver without a board cell stops the load with an exception, so _receiverCells
        // never holds null.
        if (!cell)
            throw Match3Core::M3Exception(*this, "receiver " + pos.ToString() + " is off the board!");
        cell->isGuidableTileReceiver = true;
        _receiverCells.push_back(cell);
    }
    for (const Match3Core::GridCell& pos : levelMech.TilePoses)
        api->LoadTileInCell(CreateTile(), pos);
}

int BaseGuidableTileMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    _activePageTileCountBalanceHelper->PostLoad(_tiles);
    // Stays null when there is no goal mech or no goal of this element in the round; progress by
    // distance is then off.
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // Distance stands for progress only if every budgeted tile has to be collected. A goal of 5
    // with a budget of 5 qualifies; a goal of 3 with the same budget falls back to the plain goal
    // count.
    _accurateMainGoalProgressEnabled =
        _mainGoal != nullptr && _mainGoal->Progress.TotalCount == _tileCreationProgress.TotalCount;
    if (_accurateMainGoalProgressEnabled)
        _startTilesDistFromReceivers = GetCurrentTilesDistFromReceivers();
    return 0;
}

void BaseGuidableTileMech::Dispose()
{
    _activePageTileCountBalanceHelper = std::make_unique<ActivePageTileCountBalanceHelper>(*this);
    _tiles.clear();
    _receiverCells.clear();
    _goalMech = nullptr;
    _mainGoal = nullptr;
    _accurateMainGoalProgressEnabled = false;
    _cachedMaxCellDistFromReceivers = -1;
}

std::unique_ptr<Match3Core::BaseMechState> BaseGuidableTileMech::CreateState()
{
    return std::make_unique<GuidableTileMechState>();
}

void BaseGuidableTileMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<GuidableTileMechState>(*this, state);
    Match3Core::StateTool::SaveTileCollection(_tiles, typed.tiles);
    _tileCreationProgress.SaveState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->SaveState(typed.activePageTileCountBalanceHelper);
}

// Receivers, goal pointers and the start distance are not in the snapshot; they stay as Load and
// TryPostLoad set them.
void BaseGuidableTileMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<GuidableTileMechState>(*this, state);
    LoadTileCollection(_tiles, typed.tiles);
    _tileCreationProgress.LoadState(typed.tileCreationProgress);
    _activePageTileCountBalanceHelper->LoadState(typed.activePageTileCountBalanceHelper);
}

TileGenerationSource* BaseGuidableTileMech::GetOwnTileGenerationSource(int /*ownTileVariantSubId*/)
{
    return _tileGenerationSource.get();
}

void BaseGuidableTileMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    if (tileToKill.ParentMech() != this)
        return;
    // Erasing keeps the remaining tiles in creation order, and a tile that is not in the list is
    // ignored.
    const auto found = std::find(_tiles.begin(), _tiles.end(), &tileToKill);
    if (found != _tiles.end())
        _tiles.erase(found);
}

void BaseGuidableTileMech::ReactOnProgressionPageChanged()
{
    _activePageTileCountBalanceHelper->ReactOnProgressionPageChanged(_tiles);
}

void BaseGuidableTileMech::OnTileEnteredActivePage(Tile& enteredTile)
{
    _activePageTileCountBalanceHelper->OnTileEnteredActivePage(enteredTile);
}

void BaseGuidableTileMech::OnTileLeftActivePage(Tile& leftTile)
{
    _activePageTileCountBalanceHelper->OnTileLeftActivePage(leftTile);
}

// A tile on the move has no fixed cell, so the grid cell nearest to it is used instead.
Match3Core::GridCell BaseGuidableTileMech::TilePos(const Tile& tile) const
{
    return tile.fixedCell ? tile.fixedCell->Pos() : tile.NearestGridCell();
}

bool BaseGuidableTileMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                                      const Match3Core::GridRect& currentPageArea,
                                                                      const Match3Core::GridRect& nextPageArea)
{
    // A tile left behind settles the answer at once; the generators are asked only when there is
    // none.
    if (OwnTiles::AnyLeftBehindByPageSwitch(_tiles, currentPageArea, nextPageArea))
        return false;
    return api->AllowsProgressionPageSwitchByTileGenerators(Id(), currentPageArea, nextPageArea);
}

std::optional<Match3Core::M3CountRelation> BaseGuidableTileMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // With a start distance of 12 and 7 remaining, this reports 5 of 12. A collected tile is no
    // longer in _tiles and so adds nothing to what remains.
    if (_accurateMainGoalProgressEnabled)
        return Match3Core::M3CountRelation(_startTilesDistFromReceivers,
                                           _startTilesDistFromReceivers - GetCurrentTilesDistFromReceivers(), false);
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void BaseGuidableTileMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    for (Tile* tile : _tiles) {
        if (!api->TestTileIsVisible(*tile))
            continue;
        // A resting tile has a path to clear, so gravity marks the cells along the guide
        // direction. A moving tile has no settled path yet and only adds waiting time.
        if (tile->fixedCell) {
            if (IGravityMech* gravity = api->GravityMech())
                gravity->MarkJetHitCellsForTileFallOut(marker, *tile, _guideDirection);
        } else {
            marker.AddTimeout(MOVING_TILE_JET_TIMEOUT);
        }
    }
    api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

bool BaseGuidableTileMech::IsOwnReceiver(const BoardCell& cell) const
{
    // The cell flag is set by any element built on this class, so it only rules out ordinary cells
    // quickly. The search in the element's own list keeps one element from collecting in another's
    // exit.
    return cell.isGuidableTileReceiver
        && std::find(_receiverCells.begin(), _receiverCells.end(), &cell) != _receiverCells.end();
}

void BaseGuidableTileMech::OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell)
{
    if (IsOwnReceiver(fixedCell) && IsOwnTileClass(fixedTile))
        OnOwnTileFixedInReceiver(fixedTile, fixedCell);
}

// Repeats the checks of OnTileFixedInCell for a tile that is already at rest, since no new fixing
// would report it. A null or empty cell is accepted and ignored.
void BaseGuidableTileMech::UpdateStateInCell(BoardCell* cell)
{
    if (cell && cell->fixedTile && IsOwnReceiver(*cell) && IsOwnTileClass(*cell->fixedTile))
        OnOwnTileFixedInReceiver(*cell->fixedTile, *cell);
}

void BaseGuidableTileMech::OnOwnTileFixedInReceiver(Tile& fixedTile, BoardCell& receiverCell)
{
    // The tile stays in the hidden receiver uncollected; UpdateStateInCell can collect it later.
    if (api->IsCellHidden(receiverCell))
        return;
    api->KillTile(fixedTile, false);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

bool BaseGuidableTileMech::AllowsSpreadableElementSpreading(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    return !(toCell.fixedTile && toCell.fixedTile->ParentMech() == this);
}

Tile& BaseGuidableTileMech::CreateTile()
{
    // The budget is counted but not tested here; generators are held to it by
    // TestGenerationSourceIsEnabled.
    _tileCreationProgress.Increment(1);
    Tile& tile = CreatePooledTile();
    _tiles.push_back(&tile);
    return tile;
}

bool BaseGuidableTileMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    // With 5 of 5 tiles made and room on the page, the answer is false if creation is checked and
    // true if it is not.
    if (checkCreationAllowed && _tileCreationProgress.IsComplete())
        return false;
    return !_activePageTileCountBalanceHelper->IsComplete();
}

// For receivers at row 8, columns 2 and 6, the cell at row 5, column 3 is 4 and 6 steps away, so
// the result is 4.
int BaseGuidableTileMech::GetCellDistFromReceivers(const Match3Core::GridCell& pos) const
{
    int best = NO_RECEIVER_DISTANCE;
    bool any = false;
    for (const BoardCell* receiver : _receiverCells) {
        const int dist = std::abs(receiver->Pos().row - pos.row) + std::abs(receiver->Pos().col - pos.col);
        if (!any || dist < best)
            best = dist;
        any = true;
    }
    return best;
}

int BaseGuidableTileMech::GetMaxCellDistFromReceivers()
{
    // Distances are never negative, so -1 can mean "not computed yet". The value found first is
    // kept until Load or Dispose resets it, even if the enabled cells change.
    if (_cachedMaxCellDistFromReceivers < 0) {
        int maxDist = 0;
        for (const BoardCell* cell : api->EnabledBoardCells())
            maxDist = std::max(maxDist, GetCellDistFromReceivers(cell->Pos()));
        _cachedMaxCellDistFromReceivers = maxDist;
    }
    return _cachedMaxCellDistFromReceivers;
}

int BaseGuidableTileMech::GetCurrentTilesDistFromReceivers()
{
    int total = 0;
    for (const Tile* tile : _tiles)
        total += GetCellDistFromReceivers(TilePos(*tile));
    // Tiles at distances 3 and 4, with two still to be made and a farthest distance of 8, give 3 +
    // 4 + 16 = 23. Counting unmade tiles at the farthest distance keeps the total from rising when
    // one appears on an enabled cell.
    if (!_tileCreationProgress.IsComplete())
        total += _tileCreationProgress.LeftCount() * GetMaxCellDistFromReceivers();
    return total;
}

} // namespace Norvellan::Match3
