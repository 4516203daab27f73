#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ICellLayerReportMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <vector>

namespace Norvellan::Match3 {

class Goal;
class GoalMech;
class IParquetCarryMech;
class IParquetCarryProcess;
class IParquetMechListener;
class IParquetPassageAffectMech;
class MatchMech;

// Parquet: a floor goal over every enabled cell. It never blocks anything and
// takes no hits. A match touching parquet lays it on the whole match; a
// carrying process (booster wave, jet flight, colour bomb blow, combo, glove
// or booster swap) that starts on parquet, that a charged process launched,
// or, for a line wave, that crosses parquet, lays it on every cell it hits
// from then on. Mechs whose object stands on a cell may keep parquet off it
// (IParquetPassageAffectMech).
class ParquetMech final : public Match3Core::BaseApiMech<MechApi>,
                          public IGoalProvideMech,
                          public ICellLayerReportMech {
public:
    // ---- ICellLayerReportMech ----
    void AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const override;
    ECellLayerBand CellLayerBand() const override { return ECellLayerBand::Parquet; }

    static constexpr int GOAL_PRIORITY = 1;

    void Load(Match3Core::BaseLevel& level) override;
    // Follows the matches and the carrying mechs' processes.
    void Start() override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // True only when every enabled cell of the active page has parquet.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    // Every passage-affecting mech allows parquet on the cell; refusingMech
    // gets the first that does not (null when all allow).
    bool TestPassageAllowedAtCell(BoardCell& cell) const;
    bool TestPassageAllowedAtCell(BoardCell& cell, IParquetPassageAffectMech*& refusingMech) const;

    bool HasParquetAtCell(const BoardCell& cell) const { return cell.hasParquet; }
    // In the order the cells received it, the level's first.
    const std::vector<BoardCell*>& ParquetCells() const { return _parquetCells; }
    bool IsCharged(const IParquetCarryProcess* process) const;

    // Raised for every cell that receives parquet during play.
    Engine::Event<BoardCell&> ParquetCellAdded;
    Engine::Observers<IParquetMechListener> listeners;

private:
    // Lays parquet without the passage test; a cell that has it stays as it is.
    void AddParquetCell(BoardCell& cell);
    void OnMatchInCells(const Match3Core::M3OrderedSet<BoardCell*>& cells);
    void OnCarryProcessStart(IParquetCarryProcess& process);
    bool TestChargesAtStart(IParquetCarryProcess& process) const;
    void OnCellHitFromCarryProcess(IParquetCarryProcess& process, BoardCell& hitCell);
    void OnCarryProcessDone(IParquetCarryProcess& process);
    bool IsOnActivePage(const BoardCell& cell) const;
    void Unsubscribe();

    std::vector<BoardCell*> _parquetCells;
    std::vector<IParquetCarryMech*> _carryMechs;
    std::vector<IParquetCarryProcess*> _chargedCarryProcesses;
    std::vector<IParquetPassageAffectMech*> _passageAffectMechs;
    // The match mech's and the carriers' events, from Start to Dispose.
    std::vector<Engine::EventSubscription> _subscriptions;
    Match3::MatchMech* _matchMech = nullptr;
    GoalMech* _goalMech = nullptr;
};

} // namespace Norvellan::Match3
