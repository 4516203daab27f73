#pragma once

#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class ComboMech;
class ComboProcess;
class Tile;

// The kind of a combo: one object per kind per round, owned by the combo mech.
class Combo {
public:
    Combo() = default;
    Combo(const Combo&) = delete;
    Combo& operator=(const Combo&) = delete;
    virtual ~Combo() = default;

    virtual bool TestTileTypesAcceptableForStart(int tile1MechId, int tile2MechId) const = 0;
    // With the combo mech's Load: the combo takes what the round keeps for it.
    virtual void Load(Match3Core::BaseMechApi& /*api*/) {}
    virtual ComboProcess& GetProcessInstance() = 0;
    virtual void ReleaseProcessInstance(ComboProcess& processInstance) = 0;
    virtual void AddProcess(ComboProcess& process) = 0;
    virtual void RemoveProcess(ComboProcess& process) = 0;
    // Releases every running process and lets go of the pool.
    virtual void Dispose() = 0;
    virtual bool BlocksGravityMovingTemporary(BoardCell& fromCell, BoardCell& toCell) const = 0;
    virtual bool BlocksNearbyPosActionTemporary(BoardCell& fromCell, BoardCell& toCell) const = 0;
    virtual bool BlocksNearbyPosActionFromCellTemporary(BoardCell& fromCell) const = 0;
    virtual bool TestBlocksBoostTrigger(BoardCell& cell) const = 0;
    virtual bool TestAllowsTileHit(Tile& /*tile*/) { return true; }

    ComboMech* comboMech = nullptr;
};

// A combo with its own process class: a pool of processes (two made up
// front, more on demand) and the list of those running. While a process runs
// the cells it involves are closed to gravity moves, swap gestures and
// booster taps. The pool is the round's (BaseMechApi::RoundShared), so a
// round kept for many loads makes its processes once.
template <class TProcess>
class ComboOf : public Combo {
public:
    static constexpr int INITIAL_PROCESS_COUNT = 2;
    using Pool = Match3Core::M3Pool<TProcess>;

    void Load(Match3Core::BaseMechApi& api) override
    {
        _processPool = &api.RoundShared<Pool>(INITIAL_PROCESS_COUNT);
    }

    // A combo used unloaded, or again after Dispose, makes a pool of its own.
    ComboProcess& GetProcessInstance() override
    {
        if (!_processPool) {
            _ownPool = std::make_unique<Pool>(INITIAL_PROCESS_COUNT);
            _processPool = _ownPool.get();
        }
        std::unique_ptr<TProcess> owned = _processPool->GetItem();
        TProcess& process = *owned;
        _takenProcesses.push_back(std::move(owned));
        return process;
    }

    void ReleaseProcessInstance(ComboProcess& processInstance) override
    {
        const auto it = std::find_if(_takenProcesses.begin(), _takenProcesses.end(),
                                     [&processInstance](const auto& taken) { return taken.get() == &processInstance; });
        if (it == _takenProcesses.end())
            return;
        std::unique_ptr<TProcess> owned = std::move(*it);
        _takenProcesses.erase(it);
        if (_processPool)
            _processPool->ReleaseItem(std::move(owned));
    }

    void AddProcess(ComboProcess& process) override { _processes.push_back(&static_cast<TProcess&>(process)); }

    void RemoveProcess(ComboProcess& process) override
    {
        const auto it = std::find(_processes.begin(), _processes.end(), &static_cast<TProcess&>(process));
        if (it != _processes.end())
            _processes.erase(it);
    }

    // A process dropped mid-run is destroyed, not pooled: the round's pool
    // holds only finished processes for its next loads.
    void Dispose() override
    {
        std::vector<std::unique_ptr<TProcess>> dropped;
        dropped.swap(_takenProcesses);
        const std::vector<TProcess*> running = _processes;
        _processes.clear();
        for (TProcess* process : running)
            process->Release();
        dropped.clear();
        _takenProcesses.swap(dropped);
        _processPool = nullptr;
        _ownPool.reset();
    }

    bool BlocksGravityMovingTemporary(BoardCell& fromCell, BoardCell& toCell) const override
    {
        return AnyProcessInvolves(fromCell) || AnyProcessInvolves(toCell);
    }
    bool BlocksNearbyPosActionTemporary(BoardCell& fromCell, BoardCell& toCell) const override
    {
        return AnyProcessInvolves(fromCell) || AnyProcessInvolves(toCell);
    }
    bool BlocksNearbyPosActionFromCellTemporary(BoardCell& fromCell) const override
    {
        return AnyProcessInvolves(fromCell);
    }
    bool TestBlocksBoostTrigger(BoardCell& cell) const override { return AnyProcessInvolves(cell); }

    // The combo views read it.
    bool IsStable() const { return _processes.empty(); }
    const std::vector<TProcess*>& Processes() const { return _processes; }

protected:
    bool AnyProcessInvolves(const BoardCell& cell) const
    {
        return std::any_of(_processes.begin(), _processes.end(),
                           [&cell](const TProcess* process) { return process->HasInvolvedCell(cell); });
    }

private:
    Pool* _processPool = nullptr;
    std::unique_ptr<Pool> _ownPool;
    // Taken from the pool and not yet given back, running or not.
    std::vector<std::unique_ptr<TProcess>> _takenProcesses;
    std::vector<TProcess*> _processes;
};

} // namespace Norvellan::Match3
