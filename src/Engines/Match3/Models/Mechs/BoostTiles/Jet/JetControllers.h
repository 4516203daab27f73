#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetFinishController.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetStartController.h"

namespace Norvellan::Match3 {

class BoardCell;
class HitWave;

// Strikes nothing at take-off (double spawn, the debug jet, some combos).
class JetEmptyStartController final : public IJetStartController {
public:
    void StartLaunchHits(JetMech& /*jetMech*/, JetFlightProcess& /*flightProcess*/) override {}
};

// 75 ms after take-off, one strong wave: the start cell (when the process
// includes it), the four edges out of it and the four neighbours (up, down,
// left, right). The wave is un-stopped after every strike, so a blocker
// that stops it ends only its own strike.
class JetPlusStartController : public IJetStartController {
public:
    static constexpr int LAUNCH_HITS_DELAY = 75;
    // Each struck cell stays locked this long.
    static constexpr int STRUCK_CELL_LOCK_TIME = 500;

    void StartLaunchHits(JetMech& jetMech, JetFlightProcess& flightProcess) override;

protected:
    virtual void StrikeLaunchCells(JetMech& jetMech, JetFlightProcess& flightProcess, HitWave& wave);
    static void StrikeCell(JetMech& jetMech, JetFlightProcess& flightProcess, HitWave& wave, BoardCell* cell);
    static void StrikeEdge(JetMech& jetMech, HitWave& wave, BoardCell* fromCell, BoardCell* toCell);
};

// The plus, then the edges around the four neighbours and the four corners,
// reached through the up and down neighbours only (the double-jet combo).
class JetQuadStartController final : public JetPlusStartController {
protected:
    void StrikeLaunchCells(JetMech& jetMech, JetFlightProcess& flightProcess, HitWave& wave) override;
};

// The landing: one strong hit of colour 0 and source 0 on the target alone.
class JetSingleFinishController final : public IJetFinishController {
public:
    void PerformJetFinalEffect(BoardCell& targetCell, MechApi& api) override;
    void EnumerateAffectedCells(BoardCell& centerCell, std::vector<BoardCell*>& cells) override
    {
        cells.assign(1, &centerCell);
    }
};

// The shared controllers, made on first request; they hold no state.
class JetStartControllerFactory {
public:
    static IJetStartController& GetEmpty();
    static IJetStartController& GetPlus();
    static IJetStartController& GetQuad();
};

class JetFinishControllerFactory {
public:
    static IJetFinishController& GetSingle();
};

} // namespace Norvellan::Match3
