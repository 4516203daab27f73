#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMechListener.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Cover/CoverMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"

#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// Blankets: covers under which every cell is hidden and frozen. A hit on a
// button lowers its level (a hit at level 1 takes it); 700 ms after a
// blanket's last button went the blanket goes, freeing a row every 200 ms
// from the top, and matching under it resumes with the last row.
class BlanketMech final : public CoverMech<Blanket>, public IBlanketMech, public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Blanket; }

    void Dispose() override
    {
        CoverMech::Dispose();
        EndListeners(listeners);
    }
    static constexpr int BLANKET_REMOVAL_DELAY = 700;
    static constexpr int BLANKET_REMOVAL_DURATION_PER_CELL = REMOVAL_DURATION_PER_ROW;

    void Load(Match3Core::BaseLevel& level) override;
    // 109 for a blanket without buttons, 112 for a disabled cell on a
    // blanket's border, 141 for a multi-cell object sticking out of one.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- IBlanketMech ----
    std::vector<BoardCell*> EnumerateBlanketCells() const override;

    // A page left behind: its buttons go.
    void RemoveGravityRouteAffectionAtCell(BoardCell& targetCell) override;

    // ---- Hits ----
    // Every hit on a covered cell stops; a real one on a button damages it.
    void ReactOnCellHit(BoardCell& targetCell, Hit& hit) override;
    bool WillHaveEffectOnCellStrongHit(BoardCell& targetCell) override { return HasButtonAtCell(targetCell); }
    // A hit between two cells of one blanket's rectangle stops.
    void ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit) override;
    bool WillDamageHindranceOnStrongCellHit(BoardCell& targetCell) override { return HasButtonAtCell(targetCell); }

    // ---- IGoalProvideMech: the buttons ----
    // False while a button would be left behind on the current page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    // The first level-1 button not hidden from hits.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    bool HasBlanketAtCell(const BoardCell& cell) const { return cell.blanket != nullptr; }
    Blanket* GetBlanketAtCell(const BoardCell& cell) const { return cell.blanket; }
    bool HasButtonAtCell(const BoardCell& cell) const { return cell.blanketButton != nullptr; }
    Button* GetButtonAtCell(const BoardCell& cell) const { return cell.blanketButton; }
    // The present blankets.
    const std::vector<Blanket*>& Blankets() const { return Covers(); }
    Goal* MainGoal() const { return _mainGoal; }

    Engine::Observers<IBlanketMechListener> listeners;

protected:
    Blanket* CoverAt(const BoardCell& cell) const override { return cell.blanket; }
    void LinkCell(BoardCell& cell, Blanket* blanket) override { cell.blanket = blanket; }
    // Its visible buttons, weighted by level.
    void MarkCover(IJetHitCellMarker& marker, Blanket& blanket) override;
    void OnCoverRemovalStarted(Blanket& blanket) override;

private:
    void DamageButton(Button& button);
    void RemoveButton(Button& button);
    void RemoveBlanket(Blanket& blanket);

    Goal* _mainGoal = nullptr;
};

} // namespace Norvellan::Match3
