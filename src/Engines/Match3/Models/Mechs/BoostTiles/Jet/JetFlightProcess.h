#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMechProcess.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <functional>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IJetFinishController;
class JetMech;
class MechApi;

// The flight timing every jet of a round shares (set at the jet mech's load
// from the level, kept from one load to the next).
struct JetFlightSettings {
    static constexpr int DEFAULT_DURATION_COEF1 = 85;
    static constexpr int DEFAULT_DURATION_COEF2 = 800;
    static constexpr int DEFAULT_MAX_TOTAL_DURATION1 = 2500;
    static constexpr int DEFAULT_MAX_TOTAL_DURATION2 = 3500;

    int durationCoef1 = DEFAULT_DURATION_COEF1;
    int durationCoef2 = DEFAULT_DURATION_COEF2;
    int maxTotalDuration1 = DEFAULT_MAX_TOTAL_DURATION1;
    int maxTotalDuration2 = DEFAULT_MAX_TOTAL_DURATION2;
};

// One running jet: the take-off leg, then choices of a target cell among the
// marked ones, legs towards it and waiting legs, until it lands on a cell
// chosen twice in a row (or on its target once its time is up). Pooled per
// round; the mech holds it while it runs.
class JetFlightProcess final : public IBoostTileMechProcess {
public:
    static constexpr int POOL_SIZE = 5;
    using Pool = Match3Core::M3Pool<JetFlightProcess>;

    static constexpr float TARGET_SPEED_COEF = 1.1f;
    static constexpr float WAITING_SPEED_COEF = 1.2f;
    // Rank weights of the four markers' counts.
    static constexpr int GOAL_ADVANTAGE_WEIGHT = 50000;
    static constexpr int GOAL_SEARCH_WEIGHT = 500;
    static constexpr int HINDRANCE_REMOVAL_WEIGHT = 100;
    static constexpr int HINDRANCE_REMOVAL_SEARCH_WEIGHT = 1;

    // A zero first coefficient takes both coefficients' defaults; each zero
    // total duration bound takes its own.
    static void SetupStaticVars(MechApi& api, int durationCoef1, int durationCoef2, int maxTotalDuration1,
                                int maxTotalDuration2);
    static const JetFlightSettings& Settings(MechApi& api);
    static JetFlightProcess& GetInstance(MechApi& api);
    // trunc((length * coef1 + coef2) / speedCoef), in floats.
    static int LegDuration(const JetFlightSettings& settings, float length, float speedCoef);

    void Start(JetMech& mech, IJetFinishController& finishController, IParquetCarryProcess* parentParquetCarryProcess);
    // Forgets the round and goes back to the pool.
    void Release() override;
    BoardCell* StartCell() override { return _startCell; }
    IParquetCarryProcess* ParentParquetCarryProcess() override { return _parentParquetCarryProcess; }

    void SetStartCell(BoardCell& cell) { _startCell = &cell; }
    BoardCell* DestCell() const { return _destCell; }
    IJetFinishController* FinishController() const { return _finishController; }
    int MaxTotalDuration() const { return _maxTotalDuration; }
    Match3Core::GridPoint FlightFromPoint() const { return _flightFromPoint; }
    Match3Core::GridPoint FlightToPoint() const { return _flightToPoint; }
    int FlightDuration() const { return _flightDuration; }

    // The launch also strikes the start cell.
    bool IncludeEpicenter = false;

private:
    static Match3Core::GridPoint CenterOf(const BoardCell& cell);
    Match3Core::GridPoint InitialTargetPoint();
    Match3Core::GridPoint RandomWaitingPoint();
    // The points by value: a leg starts from the end of the last one, which
    // storing this leg's points overwrites.
    void StartFlight(Match3Core::GridPoint fromPoint, Match3Core::GridPoint toPoint, void (JetFlightProcess::*onDone)(),
                     bool isTemporary, float speedCoef);
    void OnArrival();
    void OnWaitingLegDone();
    void StartWaitingLeg();
    void ChangeAim(BoardCell& center, int delta);
    BoardCell* Choose();
    bool FindReasonToWait();
    // Development builds prove every page cell off the mech's marked list unmarked.
    static constexpr bool CROSS_CHECK_MARKED_CELLS = Match3Core::CROSS_CHECKS;
    void CheckUnlistedCellsUnmarked() const;
    BoardCell* ChooseBestRankedFreeCell();
    BoardCell* ChooseRandomFreeCellWithFixedTile();
    BoardCell* ChooseRandomEnabledCell();
    void Land();

    JetMech* _mech = nullptr;
    MechApi* _api = nullptr;
    Pool* _pool = nullptr;
    BoardCell* _startCell = nullptr;
    BoardCell* _destCell = nullptr;
    IJetFinishController* _finishController = nullptr;
    IParquetCarryProcess* _parentParquetCarryProcess = nullptr;
    int _startStamp = 0;
    int _maxTotalDuration = 0;
    Match3Core::GridPoint _flightFromPoint;
    Match3Core::GridPoint _flightToPoint;
    int _flightDuration = 0;
    int _timeout = 0;
    // Counts the runs of the pooled object, so a leg end scheduled before a
    // release does nothing to a later run.
    unsigned _run = 0;
    // The finish controller's cells for one board cell; kept, as a choice
    // asks for every ranked cell.
    std::vector<BoardCell*> _affectedCells;
};

} // namespace Norvellan::Match3
