#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Cover/CoverMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalDestinationMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMechListener.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Wallpaper.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// Wallpapers: covers tied each to an inner goal, a special goal of another
// element whose destination sub id is the wallpaper's place in the level's
// list. A wallpaper goes in the step its inner goal completes, freeing a row
// every 200 ms from the top; its round goal counts the wallpapers gone.
class WallpaperMech final : public CoverMech<Wallpaper>,
                            public IWallpaperMech,
                            public IGoalDestinationMech,
                            public ICellLayerReportMech {
public:
    void Dispose() override
    {
        CoverMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int WALLPAPER_REMOVAL_DURATION_PER_CELL = REMOVAL_DURATION_PER_ROW;

    void Load(Match3Core::BaseLevel& level) override;
    // Binds the inner goals ("invalid wallpaper inner goal" for a goal naming
    // no wallpaper, a second goal of one, or a goal of the wallpapers' own);
    // then 124 for a wallpaper without one, 123 for a disabled cell on a
    // wallpaper's border, 142 for a multi-cell object sticking out of one.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- IWallpaperMech ----
    std::vector<BoardCell*> EnumerateWallpaperCells() const override;

    // A page left behind takes its wallpapers at once.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;
    // The to-cell's wallpaper first.
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell, BoardCell& toCell,
                                                 RouteLink::MovingType routeType) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& /*targetCell*/) override { return false; }
    bool WillDamageHindranceOnStrongCellHit(BoardCell& /*targetCell*/) override { return false; }

    // ---- IGoalProvideMech: the wallpapers ----
    // False while a wallpaper touching the current page does not lie wholly
    // in the next.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    // ---- IGoalDestinationMech: the inner goals ----
    // A change of a goal whose wallpaper has gone is ignored.
    void OnGoalProgressChanged(Goal& changedGoal) override;

    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;

    bool HasWallpaperAtCell(const BoardCell& cell) const { return cell.wallpaper != nullptr; }
    // The present wallpapers.
    const std::vector<Wallpaper*>& Wallpapers() const { return Covers(); }

    Engine::Observers<IWallpaperMechListener> listeners;

protected:
    Wallpaper* CoverAt(const BoardCell& cell) const override { return cell.wallpaper; }
    void LinkCell(BoardCell& cell, Wallpaper* wallpaper) override { cell.wallpaper = wallpaper; }
    // The inner goal's own targets, through its provider.
    void MarkCover(IJetHitCellMarker& marker, Wallpaper& wallpaper) override;
    void OnCoverRemovalStarted(Wallpaper& wallpaper) override;

private:
    void BindInnerGoals();
    std::optional<int> SumOfLeftInnerCounts() const;
};

} // namespace Norvellan::Match3
