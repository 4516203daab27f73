#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveKinematics.h"
#include "Engines/Match3/Models/Mechs/Portal/Levels/PortalLevelMech.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Grid/GridVector.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class GravityCell;
class GravityMech;
class PortalMech;
class Tile;

// Carries one tile from cell to cell along route links: constant acceleration
// from rest up to the maximum velocity, measured from the start of the fall,
// so a tile prolonged through several cells keeps accelerating. A portal step
// is drawn in two halves: into the entry gate, then out of the exit gate.
//
// The process keeps at most one step on the round timeline; a step carries
// the load id it was scheduled with and does nothing once that id is gone
// (the process was killed, released or reloaded), so a pooled process never
// runs steps of an earlier life.
class GravityMoveProcess {
public:
    // Starts a move; fromCell is null for a tile entering from a generator,
    // and fallStartTime -1 means now.
    void Load(GravityMech& mech, Tile& tileToMove, GravityCell* fromCellToUse, GravityCell& destCellToUse,
              int fallStartTime);
    // Extends the move by one more cell, without stopping.
    void ProlongToCell(GravityCell& nextDestCell);
    void SetIsKilled();
    // Forgets the round and goes back to the pool ("process already released!"
    // for one that is there).
    void Release();

    // The tile's position at a round time (ms, fractional for a view between
    // engine steps); not clamped to the current phase.
    Match3Core::GridPoint GetExpectedTilePosition(float levelRoundPassedTime) const;
    // Moves the tile to its position at the current round time.
    void RefreshTilePos();

    int LoadId() const { return _loadId; }
    int StartTime() const { return _startTime; }
    const PortalLevelMech::Portal* CurrentPortal() const { return _portal; }

    Tile* tile = nullptr;
    GravityCell* fromCell = nullptr;
    GravityCell* destCell = nullptr;
    // Fall distance at which the current destination is reached.
    float TargetDist = 0.0f;
    bool isFinished = false;
    bool isKilled = false;
    // The current step goes through a portal.
    bool IsPortal = false;

private:
    friend class GravityMoveProcessStatics;
    friend class GravityMoveProcessList;

    const GravityMoveKinematics& Kinematics() const;
    int Now() const;
    // The portal step's entry half: into the gate on the cell's out-direction side.
    void LoadPortalEntryPhase(GravityCell& gatewayCell);
    void ScheduleTargetDistReachedStep(float reachTime);
    void ScheduleStep(float time, bool isPortalMidStep);
    void PerformPortalMidStep(int loadId);
    void PerformTargetDistReachedStep(int loadId);

    GravityMech* _mech = nullptr;
    PortalMech* _portalMech = nullptr;
    int _passedTime = 0;
    int _startTime = 0;
    float _completeDist = 0.0f;
    float _currentPhaseDist = 0.0f;
    Match3Core::GridPoint _currentPhaseStartPoint;
    Match3Core::GridVectorF _currentPhaseDelta;
    const PortalLevelMech::Portal* _portal = nullptr;
    int _loadId = 0;
    bool _isInPool = false;
    // Its neighbours in the mech's list of running moves, while listed.
    GravityMoveProcess* _listPrev = nullptr;
    GravityMoveProcess* _listNext = nullptr;
    bool _isListed = false;
};

// What the move processes of a round share: the kinematics, the pool and the
// load id counter (BaseMechApi::RoundShared).
class GravityMoveProcessStatics {
public:
    static constexpr int POOL_SIZE = 80;

    GravityMoveProcessStatics();
    // The process released last, or a new one.
    GravityMoveProcess& GetInstance()
    {
        if (_free.empty())
            return MakeInstance();
        GravityMoveProcess* process = _free.back();
        _free.pop_back();
        process->_isInPool = false;
        return *process;
    }
    void ReleaseInstance(GravityMoveProcess& process)
    {
        process._isInPool = true;
        // The list holds every process made but for those at work: it grows
        // only past the first POOL_SIZE, and that is kept out of the way.
        if (_free.size() == _free.capacity()) [[unlikely]]
            return ReleaseGrowingFreeList(process);
        _free.push_back(&process);
    }
    // The next load id; never 0, which marks a dead process.
    int NextLoadId();

    GravityMoveKinematics kinematics;
    int PooledProcessCount() const { return static_cast<int>(_free.size()); }

private:
    GravityMoveProcess& MakeInstance();
    [[gnu::noinline]] void ReleaseGrowingFreeList(GravityMoveProcess& process);

    // Every process made lives here for the statics' life; a start and a
    // release only move its address on and off the free list.
    std::vector<std::unique_ptr<GravityMoveProcess>> _made;
    std::vector<GravityMoveProcess*> _free;
    int _loadIdCounter = 0;
};

} // namespace Norvellan::Match3
