#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BaseBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetBoostEffectOptions.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetFlightProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetTile.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class HitMech;
class IJetMechListener;

// The booster of a 2 x 2 square. Fired, it strikes a plus around its cell,
// takes off, circles, picks a target by ranking the cells the board's
// elements mark (goals first, then hindrances), flies there and strikes that
// cell once. Jets in the air share the cells' records and the markers.
class JetMech final : public BaseBoostTileMech<JetTile, JetBoostEffectOptions, JetFlightProcess>, public IJetMech {
public:
    using Base = BaseBoostTileMech<JetTile, JetBoostEffectOptions, JetFlightProcess>;

    // A jet fired by a hit keeps the cell nearest to it locked this long.
    static constexpr int HIT_TRIGGER_CELL_LOCK_TIME = 150;

    JetMech();
    ~JetMech() override;

    // The base's, the cells' records, the markers, the flight timing, the
    // level's jet tiles; double spawn off.
    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;

    int NearbyPosActionReactPriority() const override { return 30; }
    int BoostTriggerActionReactPriority() const override { return 30; }
    bool CanCreateBonusTileForMatch(const MatchType& matchType) override;
    Tile& CreateTileForMatch(MatchDetectionData& data) override;
    // A real strong hit: the plus launch and the single landing, after a
    // 150 ms lock of the tile's nearest cell. Weak and hypothetical hits do nothing.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;

    void SetDoubleSpawn() override { _isDoubleSpawn = true; }
    bool IsDoubleSpawn() const { return _isDoubleSpawn; }
    // A jet from any cell, no tile spent, the cell not struck.
    void TriggerEffectForDebug(BoardCell& startCell) override;
    void CreateAndStartProcess(JetBoostEffectOptions& options);

    // Called by a flight that has chosen its landing cell.
    void OnFlightLanded(JetFlightProcess& process);

    JetHitCellMarker& HitCellMarkerForGoalAdvantage() { return _goalAdvantageMarker; }
    JetHitCellMarker& HitCellMarkerForHindranceRemoval() { return _hindranceRemovalMarker; }
    // The cells the markers marked since the last reset, in marking order:
    // every other cell is unmarked, unranked and wants no hit.
    const std::vector<BoardCell*>& MarkedCells() const { return _markedCells; }
    // A new choice starts: the marked cells' marks, hit counts and ranks go.
    void ResetChoiceMarks();
    const std::vector<JetFlightProcess*>& Processes() const { return _processes; }

    MechApi& Api() const { return *api; }
    HitMech& GetHitMech() const;

    Engine::Observers<IJetMechListener> listeners;

protected:
    void TriggerEffect(JetBoostEffectOptions& effectOptions) override;
    void HandleOnWaveProcessDone(JetFlightProcess& process) override;

private:
    void StartFlight(JetFlightProcess& process, JetBoostEffectOptions& options);

    JetHitCellMarkerForGoalSearch _goalSearchMarker;
    JetHitCellMarkerForGoalAdvantage _goalAdvantageMarker{_goalSearchMarker};
    JetHitCellMarkerForHindranceRemovalSearch _hindranceRemovalSearchMarker;
    JetHitCellMarkerForHindranceRemoval _hindranceRemovalMarker{_hindranceRemovalSearchMarker};
    std::vector<JetCell> _jetCells;
    std::vector<BoardCell*> _markedCells;
    bool _isDoubleSpawn = false;
};

} // namespace Norvellan::Match3
