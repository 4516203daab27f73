/*
 * Carries out what a jet strikes at take-off and on landing. A launch pattern schedules its
 * strikes, takes one hit wave when they fall due and passes it through each edge and cell strike
 * in turn. The quad pattern runs the plus pattern first and goes on with the same wave. The
 * factories hand out function-local statics, so all jets share these controllers and none of them
 * may keep data about a flight.
 */
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetControllers.h"

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetFlightProcess.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"

namespace Norvellan::Match3 {

using Match3Core::GridDir;

namespace {

// Passes null through, so chained lookups such as Adj(up, RIGHT) need no test of their own when
// there is no cell above the start.
BoardCell* Adj(BoardCell* cell, GridDir dir)
{
    return cell ? cell->GetAdjCell(dir) : nullptr;
}

} // namespace

void JetPlusStartController::StartLaunchHits(JetMech& jetMech, JetFlightProcess& flightProcess)
{
    JetMech* mech = &jetMech;
    JetFlightProcess* process = &flightProcess;
    // The flight must still be in use when this runs: its start cell and IncludeEpicenter are read
    // then, not at take-off.
    jetMech.Api().ScheduleAction(LAUNCH_HITS_DELAY, [this, mech, process] {
        HitWaveHandle wave = HitWave::GetInstance(mech->Api(), HitStrength::Strong, 0, 0, false, false);
        StrikeLaunchCells(*mech, *process, *wave);
    });
}

void JetPlusStartController::StrikeLaunchCells(JetMech& jetMech, JetFlightProcess& flightProcess, HitWave& wave)
{
    BoardCell* start = flightProcess.StartCell();
    if (flightProcess.IncludeEpicenter)
        StrikeCell(jetMech, flightProcess, wave, start);
    // Two loops, not one: all four edges are struck before the first neighbour cell is.
    for (const GridDir dir : {GridDir::UP, GridDir::DOWN, GridDir::LEFT, GridDir::RIGHT})
        StrikeEdge(jetMech, wave, start, Adj(start, dir));
    for (const GridDir dir : {GridDir::UP, GridDir::DOWN, GridDir::LEFT, GridDir::RIGHT})
        StrikeCell(jetMech, flightProcess, wave, Adj(start, dir));
}

void JetPlusStartController::StrikeCell(JetMech& jetMech, JetFlightProcess& flightProcess, HitWave& wave,
                                        BoardCell* cell)
{
    if (!cell || !cell->IsEnabled())
        return;
    // The view is told and the cell locked first, while the cell still holds what the hit may
    // change.
    jetMech.listeners.Notify(&IJetMechListener::OnJetWaveProcessHitCell, *cell);
    jetMech.Api().AddTemporaryCellLock(*cell, STRUCK_CELL_LOCK_TIME);
    jetMech.CellHitEventInvokeFromProcess(flightProcess, *cell);
    jetMech.GetHitMech().HitCell(*cell, wave, nullptr);
    wave.UnStop();
}

void JetPlusStartController::StrikeEdge(JetMech& jetMech, HitWave& wave, BoardCell* fromCell, BoardCell* toCell)
{
    if (!fromCell || !toCell || !fromCell->IsEnabled() || !toCell->IsEnabled())
        return;
    jetMech.GetHitMech().HitCellEdge(*fromCell, *toCell, wave, 0.0f, nullptr);
    wave.UnStop();
}

void JetQuadStartController::StrikeLaunchCells(JetMech& jetMech, JetFlightProcess& flightProcess, HitWave& wave)
{
    JetPlusStartController::StrikeLaunchCells(jetMech, flightProcess, wave);
    BoardCell* start = flightProcess.StartCell();
    BoardCell* up = Adj(start, GridDir::UP);
    BoardCell* down = Adj(start, GridDir::DOWN);
    BoardCell* left = Adj(start, GridDir::LEFT);
    BoardCell* right = Adj(start, GridDir::RIGHT);
    StrikeEdge(jetMech, wave, up, Adj(up, GridDir::RIGHT));
    StrikeEdge(jetMech, wave, up, Adj(up, GridDir::LEFT));
    StrikeEdge(jetMech, wave, left, Adj(left, GridDir::UP));
    StrikeEdge(jetMech, wave, left, Adj(left, GridDir::DOWN));
    StrikeEdge(jetMech, wave, down, Adj(down, GridDir::LEFT));
    StrikeEdge(jetMech, wave, down, Adj(down, GridDir::RIGHT));
    StrikeEdge(jetMech, wave, right, Adj(right, GridDir::UP));
    StrikeEdge(jetMech, wave, right, Adj(right, GridDir::DOWN));
    // With no cell above the start, both upper corners come out null here and StrikeCell passes
    // over them.
    StrikeCell(jetMech, flightProcess, wave, Adj(up, GridDir::RIGHT));
    StrikeCell(jetMech, flightProcess, wave, Adj(up, GridDir::LEFT));
    StrikeCell(jetMech, flightProcess, wave, Adj(down, GridDir::LEFT));
    StrikeCell(jetMech, flightProcess, wave, Adj(down, GridDir::RIGHT));
}

void JetSingleFinishController::PerformJetFinalEffect(BoardCell& targetCell, MechApi& api)
{
    // If the cast finds no hit mech, the landing strikes nothing.
    if (auto* hits = Match3Core::M3DownCast<HitMech>(api.HitMech()))
        hits->HitOneCellOnly(targetCell, HitStrength::Strong, 0, 0);
}

IJetStartController& JetStartControllerFactory::GetEmpty()
{
    static JetEmptyStartController emptyController;
    return emptyController;
}

IJetStartController& JetStartControllerFactory::GetPlus()
{
    static JetPlusStartController plusController;
    return plusController;
}

IJetStartController& JetStartControllerFactory::GetQuad()
{
    static JetQuadStartController quadController;
    return quadController;
}

IJetFinishController& JetFinishControllerFactory::GetSingle()
{
    static JetSingleFinishController singleController;
    return singleController;
}

} // namespace Norvellan::Match3
