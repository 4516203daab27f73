#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <climits>

namespace Norvellan::Match3 {

using Match3Core::GridDir;
using Match3Core::GridPoint;
using Match3Core::GridVectorF;
using Match3Core::M3Math;

namespace {

GridPoint CornerOf(const GravityCell& cell)
{
    return cell.boardCell->Pos().TopLeftNode();
}

// Half a cell from the corner towards a side.
GridPoint HalfStep(const GridPoint& corner, GridDir dir)
{
    const GridVectorF half = GridVectorF(dir.Vector()) * 0.5f;
    return corner + half;
}

// 1 for a straight step, the engine's square root of 2 for a diagonal one.
float StepLength(const GridVectorF& delta)
{
    if (delta.deltaRow == 0.0f || delta.deltaCol == 0.0f)
        return M3Math::Abs(delta.deltaRow) + M3Math::Abs(delta.deltaCol);
    return M3Math::SQRT_2;
}

// M3Math::Ceil without the library call, for a step's delay: the same
// answer, the library's only where the truncation could not give it.
int CeilOfDelay(float time)
{
    constexpr float INT_RANGE = 2147483648.0f;
    if (!(time > -INT_RANGE && time < INT_RANGE))
        return M3Math::Ceil(time);
    const int truncated = static_cast<int>(time);
    return static_cast<float>(truncated) < time ? truncated + 1 : truncated;
}

} // namespace

const GravityMoveKinematics& GravityMoveProcess::Kinematics() const
{
    return _mech->MoveProcessStatics().kinematics;
}

int GravityMoveProcess::Now() const
{
    return _mech->Api().LevelRoundPassedTime();
}

void GravityMoveProcess::Load(GravityMech& mech, Tile& tileToMove, GravityCell* fromCellToUse,
                              GravityCell& destCellToUse, int fallStartTime)
{
    _mech = &mech;
    _loadId = mech.MoveProcessStatics().NextLoadId();
    _portalMech = mech.GetPortalMech();
    tile = &tileToMove;
    fromCell = fromCellToUse;
    destCell = &destCellToUse;
    const int now = Now();
    _startTime = fallStartTime == -1 ? now : fallStartTime;
    _passedTime = now - _startTime;
    isFinished = false;
    isKilled = false;
    _currentPhaseStartPoint = tileToMove.Pos();

    IsPortal = _portalMech && fromCell && fromCell->PrimaryDest
               && _portalMech->HasGravityCellPortalToAnotherCellInOutDir(*fromCell, *destCell);
    if (IsPortal) {
        LoadPortalEntryPhase(*fromCell);
        TargetDist = 1.0f;
    } else {
        _portal = nullptr;
        _currentPhaseDelta = CornerOf(*destCell) - _currentPhaseStartPoint;
        _currentPhaseDist = StepLength(_currentPhaseDelta);
        TargetDist = _currentPhaseDist;
    }

    if (fromCell) {
        _completeDist = 0.0f;
    } else {
        // A generated tile may enter a fall already under way, at its speed.
        const float passedDist = Kinematics().CalcPassedDistByPassedTime(static_cast<float>(_passedTime));
        TargetDist += passedDist;
        _completeDist = passedDist;
    }

    if (IsPortal)
        ScheduleStep(Kinematics().CalcPassedTimeByPassedDist(0.5f), true);
    else
        ScheduleTargetDistReachedStep(Kinematics().CalcPassedTimeByPassedDist(TargetDist));
}

void GravityMoveProcess::LoadPortalEntryPhase(GravityCell& gatewayCell)
{
    const GridPoint corner = CornerOf(gatewayCell);
    const Match3Core::GridCell& pos = gatewayCell.boardCell->Pos();
    _portal = _portalMech->GetPortalOnEdge(pos.GetEdge(gatewayCell.outDir));
    const GridDir gateSide = PortalMech::GetPortalGatewayLayoutFromPos(*_portal, pos).Dir;
    _currentPhaseDelta = HalfStep(corner, gateSide) - _currentPhaseStartPoint;
    _currentPhaseDist = 0.5f;
}

void GravityMoveProcess::ProlongToCell(GravityCell& nextDestCell)
{
    _passedTime = Now() - _startTime;
    _currentPhaseStartPoint = CornerOf(*destCell);
    _completeDist = TargetDist;

    IsPortal = _portalMech && destCell->PrimaryDest
               && _portalMech->HasGravityCellPortalToAnotherCellInOutDir(*destCell, nextDestCell);
    if (IsPortal) {
        LoadPortalEntryPhase(*destCell);
        TargetDist += 1.0f;
    } else {
        _portal = nullptr;
        _currentPhaseDelta = GridVectorF(nextDestCell.boardCell->Pos() - destCell->boardCell->Pos());
        _currentPhaseDist = StepLength(_currentPhaseDelta);
        TargetDist += _currentPhaseDist;
    }
    fromCell = destCell;
    destCell = &nextDestCell;

    if (IsPortal)
        ScheduleStep(Kinematics().CalcPassedTimeByPassedDist(TargetDist - 0.5f) - static_cast<float>(_passedTime), true);
    else
        ScheduleTargetDistReachedStep(Kinematics().CalcPassedTimeByPassedDist(TargetDist));
}

void GravityMoveProcess::SetIsKilled()
{
    isKilled = true;
    _loadId = 0;
}

namespace {

// Out of line: the message is built only on the fault path, and the release
// stays small enough to need no saved registers.
[[noreturn, gnu::noinline, gnu::cold]] void ThrowAlreadyReleased()
{
    throw Match3Core::M3Exception("GravityMoveProcess", "process already released!");
}

} // namespace

void GravityMoveProcess::Release()
{
    if (_isInPool) [[unlikely]]
        ThrowAlreadyReleased();
    GravityMech* mech = _mech;
    _mech = nullptr;
    _portalMech = nullptr;
    tile = nullptr;
    fromCell = nullptr;
    destCell = nullptr;
    _portal = nullptr;
    _loadId = 0;
    if (mech)
        mech->MoveProcessStatics().ReleaseInstance(*this);
}

GridPoint GravityMoveProcess::GetExpectedTilePosition(float levelRoundPassedTime) const
{
    // A phase of no length (a generator dropping into its own cell) ends
    // where it starts: its share of the fall would be 0 / 0.
    if (_currentPhaseDist == 0.0f)
        return _currentPhaseStartPoint;
    const float fallTime = levelRoundPassedTime - static_cast<float>(_startTime);
    const float phaseDist = Kinematics().CalcPassedDistByPassedTime(fallTime) - _completeDist;
    return _currentPhaseStartPoint + _currentPhaseDelta * (phaseDist / _currentPhaseDist);
}

void GravityMoveProcess::RefreshTilePos()
{
    tile->Move(GetExpectedTilePosition(static_cast<float>(Now())));
}

void GravityMoveProcess::ScheduleTargetDistReachedStep(float reachTime)
{
    ScheduleStep(reachTime - static_cast<float>(_passedTime), false);
}

void GravityMoveProcess::ScheduleStep(float time, bool isPortalMidStep)
{
    // Never run a step inside the call that schedules it: a fall of no length
    // (a generator dropping into its own cell) would land, and the process be
    // released, before the mech has registered it.
    const int delay = std::max(1, CeilOfDelay(time));
    const int loadId = _loadId;
    // Captures fit std::function's inline buffer: steps allocate nothing.
    if (isPortalMidStep)
        _mech->Api().ScheduleAction(delay, [this, loadId] { PerformPortalMidStep(loadId); });
    else
        _mech->Api().ScheduleAction(delay, [this, loadId] { PerformTargetDistReachedStep(loadId); });
}

void GravityMoveProcess::PerformPortalMidStep(int loadId)
{
    if (loadId != _loadId)
        return;
    _passedTime = Now() - _startTime;
    const Match3Core::GridCell& destPos = destCell->boardCell->Pos();
    const GridDir exitSide = PortalMech::GetPortalGatewayLayoutFromPos(*_portal, destPos).Dir;
    const GridPoint corner = CornerOf(*destCell);
    _currentPhaseStartPoint = destPos.GetAdjCell(exitSide).TopLeftNode();
    _currentPhaseDelta = corner - _currentPhaseStartPoint;
    _currentPhaseDist = 1.0f;
    ScheduleTargetDistReachedStep(Kinematics().CalcPassedTimeByPassedDist(TargetDist));
}

void GravityMoveProcess::PerformTargetDistReachedStep(int loadId)
{
    if (loadId != _loadId)
        return;
    tile->Move(_currentPhaseStartPoint + _currentPhaseDelta);
    // May prolong, or land the tile and release this process: nothing is read after.
    _mech->OnProcessReachedDestCell(*this);
}

GravityMoveProcessStatics::GravityMoveProcessStatics()
{
    _made.reserve(POOL_SIZE);
    _free.reserve(POOL_SIZE);
    for (int i = 0; i < POOL_SIZE; ++i) {
        _made.push_back(std::make_unique<GravityMoveProcess>());
        _free.push_back(_made.back().get());
    }
}

GravityMoveProcess& GravityMoveProcessStatics::MakeInstance()
{
    _made.push_back(std::make_unique<GravityMoveProcess>());
    return *_made.back();
}

void GravityMoveProcessStatics::ReleaseGrowingFreeList(GravityMoveProcess& process)
{
    _free.push_back(&process);
}

int GravityMoveProcessStatics::NextLoadId()
{
    _loadIdCounter = _loadIdCounter == INT_MAX ? 1 : _loadIdCounter + 1;
    return _loadIdCounter;
}

} // namespace Norvellan::Match3
