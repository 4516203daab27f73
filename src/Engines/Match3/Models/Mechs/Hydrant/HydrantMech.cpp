/*
 * Runs hydrants from level load to the end of their water waves. A real hit adds a charge; a full
 * hydrant turns busy, and two scheduled steps then send one wave per outlet and reset it. Waves
 * come from a round-shared pool, are owned by _processes while they run, and go back to the pool
 * through ReleaseProcess. That list also drives the mech's stable and unstable signals, while
 * saved states hold charges only.
 */
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantMechState.h"
#include "Engines/Match3/Models/Mechs/Hydrant/HydrantWaveProcess.h"
#include "Engines/Match3/Models/Mechs/Hydrant/IHydrantMechListener.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/HydrantLevelMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void HydrantMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _pool = &api->RoundShared<HydrantWaveProcessPool>();
    // May find nothing; TryPostLoad is where a missing hit mech is reported.
    _hitMech = api->FindMech<HitMech>();
    for (const HydrantLevelMech::Hydrant& levelHydrant : level.GetMech<HydrantLevelMech>(Id()).Hydrants) {
        BoardCell* cell = api->GetBoardCell(levelHydrant.Pos);
        // The importer refuses cells off the board.
        if (!cell)
            throw Match3Core::M3Exception(*this, "hydrant " + levelHydrant.Pos.ToString() + " lies off the board!");
        // The size before the push is the index, so hydrants get 0, 1, 2 in level order. Each is
        // held by pointer, so the address given to the cell stays valid as the vector grows.
        auto hydrant = std::make_unique<Hydrant>(*cell, levelHydrant.OutletDirs, static_cast<int>(_hydrants.size()));
        cell->hydrant = hydrant.get();
        _hydrants.push_back(std::move(hydrant));
    }
}

int HydrantMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    if (!_hitMech)
        throw Match3Core::M3Exception(*this, "hydrants need the hit mech!");
    // A hydrant without outlets is a fault of the level data, so it is returned as a code, while
    // the missing mech above throws.
    for (const auto& hydrant : _hydrants)
        if (hydrant->OutletDirs.empty())
            return LevelLoadingResultCode::HYDRANT_OUTLETS_NOT_DEFINED;
    return 0;
}

void HydrantMech::Dispose()
{
    _hydrants.clear();
    // The list is emptied before any wave is released, so a call to OnWaveProcessDone meanwhile
    // finds nothing to release twice. Listeners are ended last, so they still hear of the dropped
    // waves.
    std::vector<std::unique_ptr<HydrantWaveProcess>> processes = std::move(_processes);
    _processes.clear();
    // The board may be gone already: the dropped waves end nowhere.
    for (auto& process : processes)
        ReleaseProcess(std::move(process), nullptr);
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> HydrantMech::CreateState()
{
    auto state = std::make_unique<HydrantMechState>();
    state->hydrantStatesByIdx.resize(_hydrants.size());
    return state;
}

void HydrantMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<HydrantMechState>(*this, state);
    typed.hydrantStatesByIdx.resize(_hydrants.size());
    for (const auto& hydrant : _hydrants)
        typed.hydrantStatesByIdx[static_cast<size_t>(hydrant->idx)].chargeCount = hydrant->ChargeCount;
}

void HydrantMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<HydrantMechState>(*this, state);
    // The sizes must agree, since idx is used below without a bounds check.
    if (typed.hydrantStatesByIdx.size() != _hydrants.size())
        throw Match3Core::M3Exception(*this, "hydrant state of another level!");
    for (const auto& hydrant : _hydrants) {
        hydrant->ChargeCount = typed.hydrantStatesByIdx[static_cast<size_t>(hydrant->idx)].chargeCount;
        // Neither strikes nor waves are part of the state, so a restored hydrant is ready to take
        // hits whatever it was doing before.
        hydrant->SetIsBusy(false);
    }
}

void HydrantMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    Hydrant* hydrant = targetCell.hydrant;
    if (!hydrant || hydrant->IsBusy)
        return;
    // A hypothetical hit is stopped just like a real one, so a forecast sees the same obstacle,
    // but it adds no charge. A busy hydrant returned above and leaves the hit running.
    hit.Stop();
    if (!hit.IsHypo())
        TriggerHydrant(*hydrant);
}

void HydrantMech::TriggerHydrant(Hydrant& hydrant)
{
    hydrant.AddCharge();
    listeners.Notify(&IHydrantMechListener::OnHydrantTriggered, hydrant);
    // At a maximum of 3, two hits only charge and the third strikes. The >= also lets a hydrant
    // restored with a full count strike on its next hit.
    if (hydrant.ChargeCount >= HydrantMechDescriptor::MAX_CHARGE_COUNT)
        StartHydrantStrike(hydrant);
}

void HydrantMech::StartHydrantStrike(Hydrant& hydrant)
{
    // Set before listeners are told and before the delay, so that no hit arriving in between can
    // add a charge or start a second strike.
    hydrant.SetIsBusy(true);
    listeners.Notify(&IHydrantMechListener::OnHydrantStrike, hydrant);
    api->ScheduleAction(WAVES_START_DELAY, [this, &hydrant] { StartHydrantWaves(hydrant); });
}

void HydrantMech::StartHydrantWaves(Hydrant& hydrant)
{
    for (const Match3Core::GridDir dir : hydrant.OutletDirs)
        StartHydrantWave(hydrant, dir);
    // The delay runs from the launch of the waves, not from their end: the hydrant can take
    // charges again while its waves are still travelling.
    api->ScheduleAction(STRIKE_FINISH_DELAY, [this, &hydrant] { FinishHydrantStrike(hydrant); });
}

void HydrantMech::StartHydrantWave(Hydrant& hydrant, Match3Core::GridDir dir)
{
    std::unique_ptr<HydrantWaveProcess> process = _pool->processes.GetItem();
    // Stays valid after the move into the list, which transfers the pointer and leaves the object
    // in place.
    HydrantWaveProcess& wave = *process;
    wave.Load(*this, *hydrant.Cell, dir);
    _processes.push_back(std::move(process));
    // Only the step from no waves to one is signalled. If three outlets fire together, the first
    // raises the event and the other two do not.
    if (_processes.size() == 1)
        _hasBecomeUnstable.Raise();
    _parquetCarryProcessStart.Raise(wave);
    listeners.Notify(&IHydrantMechListener::OnHydrantWaveProcessStarted, *hydrant.Cell, wave);
}

void HydrantMech::FinishHydrantStrike(Hydrant& hydrant)
{
    hydrant.ResetChargeCount();
    hydrant.SetIsBusy(false);
}

void HydrantMech::OnWaveProcessDone(HydrantWaveProcess& process)
{
    auto found = std::find_if(_processes.begin(), _processes.end(),
                              [&](const std::unique_ptr<HydrantWaveProcess>& p) { return p.get() == &process; });
    // A process no longer in the list has already been taken out, so a repeated notice is ignored.
    if (found == _processes.end())
        return;
    // Ownership is taken before the erase, which would otherwise destroy the process while it is
    // still needed.
    std::unique_ptr<HydrantWaveProcess> done = std::move(*found);
    _processes.erase(found);
    _parquetCarryProcessDone.Raise(*done);
    // Read in its own statement: inside the call below, done could be moved from before it is
    // dereferenced.
    BoardCell* endCell = done->CurrentCell();
    ReleaseProcess(std::move(done), endCell);
    // The counterpart of the signal in StartHydrantWave, raised when the last running wave has
    // gone back to the pool.
    if (_processes.empty())
        _hasBecomeStable.Raise();
}

void HydrantMech::ReleaseProcess(std::unique_ptr<HydrantWaveProcess> process, BoardCell* endCell)
{
    // Listeners come first, while the process still holds its data; it is cleared before the pool
    // can hand it out again.
    listeners.Notify(&IHydrantMechListener::OnHydrantWaveProcessDone, *process, endCell);
    process->Clear();
    _pool->processes.ReleaseItem(std::move(process));
}

void HydrantMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    // The charge count serves as the layer's level, and the colour keeps its default 0. A cell
    // without a hydrant adds nothing.
    if (const Hydrant* hydrant = cell.hydrant)
        layers.push_back({Name(), hydrant->ChargeCount});
}

} // namespace Norvellan::Match3
