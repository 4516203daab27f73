/*
 * Keeps areas of the board covered until the inner goal tied to each is complete. Load creates the
 * covers from the level's rectangles, and TryPostLoad ties goals to them by list index, which the
 * later progress sums depend on. A goal change runs through OnGoalProgressChanged to the
 * listeners, then to the finer main goal progress, and on completion to the removal of the cover.
 * Binding indexes _allCovers, while progress, page checks and snapshots work on _covers, the
 * wallpapers still present.
 */
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMechListener.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/WallpaperLevelMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <optional>

namespace Norvellan::Match3 {

void WallpaperMech::Load(Match3Core::BaseLevel& level)
{
    // The order of the rectangles must be kept, since BindInnerGoals uses a goal's DestSubId as an
    // index into the covers.
    LoadCovers(level, level.GetMech<WallpaperLevelMech>(Id()).WallpaperRects, "wallpaper");
}

int WallpaperMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // Binding has to come before the check below and before SumOfLeftInnerCounts, which
    // dereferences every present wallpaper's inner goal.
    BindInnerGoals();
    for (const auto& wallpaper : _allCovers)
        if (!wallpaper->InnerGoal)
            return LevelLoadingResultCode::WALLPAPER_WITHOUT_INNER_GOAL_FOUND;
    if (const int code = CheckCoverBounds(LevelLoadingResultCode::DISABLED_CELL_UNDER_WALLPAPER_BOUND,
                                          LevelLoadingResultCode::PARTIAL_MULTI_CELL_OBJECT_UNDER_WALLPAPER))
        return code;
    // The finer progress is set up only when the round goal asks for exactly as many wallpapers as
    // are present. It counts the inner goals' items instead of wallpapers: two wallpapers with 5
    // and 3 items left start at 0 of 8.
    if (const Goal* mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
        mainGoal && mainGoal->Progress.TotalCount == static_cast<int>(_covers.size())) {
        // Inner counts come from the level file; a sum past an int keeps the
        // goal's own progress.
        if (const std::optional<int> sum = SumOfLeftInnerCounts())
            _accurateMainGoalProgress = Match3Core::M3CountRelation(*sum, 0, false);
    }
    return 0;
}

void WallpaperMech::BindInnerGoals()
{
    // Nothing is bound without a goal mech, so TryPostLoad then rejects a level that has any
    // wallpaper.
    if (!_goalMech)
        return;
    for (Goal* goal : _goalMech->EnumerateSpecialGoals(*this)) {
        const int idx = goal->DestSubId;
        // The range tests must stay ahead of the indexing. With three wallpapers, sub ids 0 to 2
        // pass once each; a repeated id finds InnerGoal already set and fails.
        const bool valid = idx >= 0 && idx < static_cast<int>(_allCovers.size()) &&
                           !_allCovers[static_cast<size_t>(idx)]->InnerGoal && goal->ProviderMech != this;
        if (!valid)
            throw Match3Core::M3Exception(*this, "invalid wallpaper inner goal", goal->ToString());
        _allCovers[static_cast<size_t>(idx)]->InnerGoal = goal;
    }
}

std::optional<int> WallpaperMech::SumOfLeftInnerCounts() const
{
    return Match3Core::M3Math::IntSum(
        _covers, [](const Wallpaper* wallpaper) { return wallpaper->InnerGoal->Progress.LeftCount(); });
}

std::unique_ptr<Match3Core::BaseMechState> WallpaperMech::CreateState()
{
    return std::make_unique<WallpaperMechState>();
}

void WallpaperMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<WallpaperMechState>(*this, state);
    // Copies pointers, not wallpapers, so a snapshot is usable only while the wallpapers it points
    // to exist.
    typed.wallpapers = _covers;
    SaveAccurateProgress(typed.accurateMainGoalProgress);
}

void WallpaperMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<WallpaperMechState>(*this, state);
    _covers = typed.wallpapers;
    LoadAccurateProgress(typed.accurateMainGoalProgress);
}

std::vector<BoardCell*> WallpaperMech::EnumerateWallpaperCells() const
{
    return EnumerateCoverCells();
}

void WallpaperMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    if (Wallpaper* wallpaper = targetCell.wallpaper)
        RemoveCover(*wallpaper);
}

void WallpaperMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                            BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    MarkCoversAtCells(marker, toCell, fromCell);
}

bool WallpaperMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                               const Match3Core::GridRect& currentPageArea,
                                                               const Match3Core::GridRect& nextPageArea)
{
    for (const Wallpaper* wallpaper : _covers) {
        // A wallpaper outside the current page has no say in the switch.
        if (!wallpaper->Rect.Intersects(currentPageArea))
            continue;
        // The overlap must equal the whole rectangle. A wallpaper on rows 4 to 6 with a next page
        // starting at row 5 overlaps only on rows 5 and 6, so the switch is refused.
        const std::optional<Match3Core::GridRect> inNext = wallpaper->Rect.GetIntersection(nextPageArea);
        if (!inNext || !(*inNext == wallpaper->Rect))
            return false;
    }
    return true;
}

void WallpaperMech::OnGoalProgressChanged(Goal& changedGoal)
{
    auto found = std::find_if(_covers.begin(), _covers.end(),
                              [&](const Wallpaper* wallpaper) { return wallpaper->InnerGoal == &changedGoal; });
    if (found == _covers.end())
        return;
    Wallpaper& wallpaper = **found;
    // Listeners are told before the finer progress is recalculated and before any removal starts.
    listeners.Notify(&IWallpaperMechListener::OnWallpaperGoalProgressChanged, wallpaper);
    // Progress is derived from what is left rather than added up: with a total of 8 and inner
    // goals now at 4 and 3 left, it becomes 8 - 7 = 1. If the sum does not fit an int, the
    // previous value stays.
    if (_accurateMainGoalProgress)
        if (const std::optional<int> sum = SumOfLeftInnerCounts())
            _accurateMainGoalProgress->CurrentCount = _accurateMainGoalProgress->TotalCount - *sum;
    if (changedGoal.IsComplete())
        RemoveCover(wallpaper);
}

void WallpaperMech::OnCoverRemovalStarted(Wallpaper& wallpaper)
{
    listeners.Notify(&IWallpaperMechListener::OnWallpaperRemovalStarted, wallpaper);
    // Sub id 0 is the same round goal that TryPostLoad looks up.
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

void WallpaperMech::MarkCover(IJetHitCellMarker& marker, Wallpaper& wallpaper)
{
    if (wallpaper.ignoreFlag || !wallpaper.InnerGoal)
        return;
    // One visible cell is enough to go on; a wallpaper whose cells are all hidden marks nothing.
    if (std::all_of(wallpaper.Cells.begin(), wallpaper.Cells.end(),
                    [this](BoardCell* cell) { return api->IsCellHidden(*cell); }))
        return;
    // The provider may come back to this wallpaper while marking, so the flag must be set before
    // the call to end that recursion, and reset after it so that later marking works.
    wallpaper.ignoreFlag = true;
    wallpaper.InnerGoal->ProviderMech->MarkJetHitCellsForOwnGoals(marker, *wallpaper.InnerGoal);
    wallpaper.ignoreFlag = false;
}

void WallpaperMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (cell.wallpaper)
        layers.push_back({Name(), 0});
}

} // namespace Norvellan::Match3
