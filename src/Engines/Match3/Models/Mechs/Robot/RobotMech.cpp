/*
 * Charges robots through battery hits and walks them along their roads, one cell per charge. A
 * step passes through the activation delay, the reactions at the next cell, the swap and its
 * finish, linked by scheduled actions; a stage that cannot go on sets a waiting flag and is
 * retried from outside. Both cells stay locked and the board unstable from a step's start to its
 * finish. The selection moves on when a robot ends its road, or on stabilization once the selected
 * robot has been charged. The remaining methods answer other mechs about tiles, jets, pages and
 * goals.
 */
#include "Engines/Match3/Models/Mechs/Robot/RobotMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Robot/BatteryTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotMechListener.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"
#include "Engines/Match3/Models/Mechs/Robot/Levels/RobotLevelMech.h"
#include "Engines/Match3/Models/Mechs/Robot/RobotMechState.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Norvellan::Match3 {

namespace {

// Robots do not give way to one another. A robot stepping into a cell where
// another one stands waits for good: the other moves only when charged, the
// charge goes to the selected robot, and the selection moves on only once
// the board has settled, which the waiting step keeps it from. A robot may
// stand still on any cell of its road but its last one, where it leaves the
// board; and where two robots start on one cell, the first to leave fixes its
// swapped tile under the second. So two roads may share only a cell both end
// on. Names the first pair of roads (in level order, from 1) that shares
// another one, with those cells; empty when there is none.
std::string FindSharedRoadCells(const std::vector<Robot*>& robots)
{
    // Searches the road without its last cell. The caller has already checked that each road has
    // at least 2 cells, so end() - 1 is valid.
    const auto standsOn = [](const Robot& robot, const BoardCell* cell) {
        return std::find(robot.roadCells.begin(), robot.roadCells.end() - 1, cell) != robot.roadCells.end() - 1;
    };
    for (std::size_t a = 0; a < robots.size(); ++a)
        for (std::size_t b = a + 1; b < robots.size(); ++b) {
            const Robot& first = *robots[a];
            const Robot& second = *robots[b];
            std::vector<const BoardCell*> shared;
            // With roads A-B-C and D-B-C, B is reported and C is not, as both end there. With
            // A-B-C and C-D, C is reported, because the second robot starts on it. A cell that a
            // road passes twice is listed once.
            for (const BoardCell* cell : first.roadCells)
                if (std::find(second.roadCells.begin(), second.roadCells.end(), cell) != second.roadCells.end()
                    && (standsOn(first, cell) || standsOn(second, cell))
                    && std::find(shared.begin(), shared.end(), cell) == shared.end())
                    shared.push_back(cell);
            std::string cells;
            for (const BoardCell* cell : shared)
                cells += (cells.empty() ? "" : ", ") + cell->Pos().ToString();
            if (!cells.empty())
                return "roads " + std::to_string(first.idx + 1) + " and " + std::to_string(second.idx + 1) + " share "
                       + cells + ", where a robot may stand (roads may share only a cell both end on)";
        }
    return {};
}

} // namespace

bool BatteryTileGenerationSource::IsEnabledForGeneratorMech(bool checkCreationAllowed)
{
    return _mech.TestGenerationSourceIsEnabled(checkCreationAllowed);
}

Tile& BatteryTileGenerationSource::CreateTile()
{
    return _mech.GetTileForGenerationSource(_colorId);
}

RobotMech::RobotMech() : _batteries(*this)
{
    // One source per colour, in the order of the engine's colour ids; GetOwnTileGenerationSource
    // counts them from 1 in this same order.
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds())
        _tileGenerationSources.push_back(std::make_unique<BatteryTileGenerationSource>(*this, colorId));
}

RobotMech::~RobotMech() = default;

// Finds the mechs it works with, places the batteries and builds one robot per road. Only road
// cells off the board are refused here; the other road rules wait for TryPostLoad, when other
// mechs can be asked about the cells.
void RobotMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _hitMech = api->FindMech<HitMech>();
    _stepMechs = RobotStepMechs(api->GetMechsOfType<IRobotAffectMech>(), api->GetMechsOfType<IRobotReactMech>());
    const auto& levelMech = level.GetMech<RobotLevelMech>(Id());
    // Batteries have no budget, only the on-page limit.
    _batteries.Load(*api, levelMech.MaxBatteriesOnBoard, std::numeric_limits<int>::max());
    for (const RobotLevelMech::Battery& battery : levelMech.Batteries)
        api->LoadTileInCell(CreateBattery(battery.ColorId.has_value(), battery.ColorId.value_or(0)), battery.Pos);
    for (const std::vector<Match3Core::GridCell>& road : levelMech.Roads) {
        std::vector<BoardCell*> roadCells;
        for (const Match3Core::GridCell& pos : road) {
            BoardCell* cell = api->GetBoardCell(pos);
            if (!cell)
                throw Match3Core::M3Exception(*this, "robot road cell " + pos.ToString() + " is off the board!", {}, 2);
            roadCells.push_back(cell);
        }
        // The size is read before the robot is added, so the first robot gets idx 0. _levelRobots
        // owns the robots until Dispose, while _robots points at those still on the board; a
        // finished robot leaves only the second list, which keeps pointers in snapshots and
        // scheduled actions usable.
        auto& robot = _levelRobots.emplace_back(
            std::make_unique<Robot>(*this, static_cast<int>(_levelRobots.size()), std::move(roadCells)));
        _robots.push_back(robot.get());
    }
}

int RobotMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // Nothing has been changed yet at this point, so the call can simply be repeated later.
    if (!api->TestTileGeneratingMechsArePostLoaded())
        return LevelLoadingResultCode::NOT_READY;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    if (!_mainGoal)
        return LevelLoadingResultCode::ROBOT_GOAL_NOT_FOUND;
    if (std::any_of(_robots.begin(), _robots.end(), [](const Robot* robot) { return !robot->HasValidRoad(); }))
        return LevelLoadingResultCode::INVALID_ROBOT_ROAD_FOUND;
    // A road cell held by an element that neither bars the robot nor gives
    // way to it (a hydrant) would keep the robot waiting there for good, and
    // the board would never come to rest. Another robot's start is held by
    // this mech: robots are not blockers.
    const auto holdsForGood = [this](BoardCell* cell) {
        ICellTileSlotOccupyMech* holder = nullptr;
        return api->TestCellTileSlotOccupied(*cell, holder) && holder != this
               && dynamic_cast<IRobotAffectMech*>(holder) == nullptr
               && dynamic_cast<IRobotReactMech*>(holder) == nullptr;
    };
    // The robot's own start cell is skipped; HasValidRoad has already ensured that a second cell
    // exists.
    for (const Robot* robot : _robots)
        if (std::any_of(robot->roadCells.begin() + 1, robot->roadCells.end(), holdsForGood))
            return LevelLoadingResultCode::INVALID_ROBOT_ROAD_FOUND;
    // Thrown instead of returned, so that the message can name the two roads and the shared cells
    // along with the result code.
    if (const std::string shared = FindSharedRoadCells(_robots); !shared.empty())
        throw Match3Core::M3Exception(*this, shared, {}, LevelLoadingResultCode::INVALID_ROBOT_ROAD_FOUND);
    _batteries.PostLoad();
    _robotToCharge = FindNextRobotToCharge(nullptr);
    // A newly selected robot keeps the selection until it gets a charge, which sets the flag to
    // true.
    if (_robotToCharge)
        _robotToCharge->canBeSwitched = false;
    // When the goal asks for every robot, progress is counted in steps: roads of 4 and 6 cells
    // give 3 + 5 = 8. If it asks for fewer, it is not known which roads will count, and the goal's
    // own count is reported.
    if (_mainGoal->Progress.TotalCount == static_cast<int>(_robots.size())) {
        int stepCount = 0;
        for (const Robot* robot : _robots)
            stepCount += static_cast<int>(robot->roadCells.size()) - 1;
        _accurateMainGoalProgress.emplace(stepCount, 0, false);
    }
    return BaseApiMech::TryPostLoad(level);
}

void RobotMech::Dispose()
{
    _batteries.Dispose();
    _robots.clear();
    _levelRobots.clear();
    _robotToCharge = nullptr;
    _accurateMainGoalProgress.reset();
    _stepMechs = {};
    _goalMech = nullptr;
    _hitMech = nullptr;
    _mainGoal = nullptr;
    _canSwitchRobotsOnStabilization = false;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> RobotMech::CreateState()
{
    auto state = std::make_unique<RobotMechState>();
    // One slot per robot of the level, finished ones too: a slot is keyed by idx.
    state->robotStatesByIdx.resize(_levelRobots.size());
    return state;
}

void RobotMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<RobotMechState>(*this, state);
    _batteries.SaveState(typed.batteries, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    // The list of pointers is saved as it is. Loading an earlier snapshot therefore brings back a
    // robot that has finished since, as _levelRobots still owns it.
    typed.robots = _robots;
    typed.robotStatesByIdx.resize(_levelRobots.size());
    // Finished robots do not write their slots. What those slots hold does not matter, because
    // LoadState reads only the slots of robots in the saved list.
    for (const Robot* robot : _robots)
        robot->SaveState(typed.robotStatesByIdx[static_cast<std::size_t>(robot->idx)]);
    typed.robotToCharge = _robotToCharge;
    typed.hasAccurateMainGoalProgress = _accurateMainGoalProgress.has_value();
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
    typed.canSwitchRobotsOnStabilization = _canSwitchRobotsOnStabilization;
}

void RobotMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<RobotMechState>(*this, state);
    _batteries.LoadState(typed.batteries, typed.tileCreationProgress, typed.activePageTileCountBalanceHelper);
    // The list must be restored before the loop, which walks it to load each robot's own state.
    _robots = typed.robots;
    for (Robot* robot : _robots)
        robot->LoadState(typed.robotStatesByIdx.at(static_cast<std::size_t>(robot->idx)));
    _robotToCharge = typed.robotToCharge;
    if (typed.hasAccurateMainGoalProgress) {
        _accurateMainGoalProgress.emplace();
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
    } else {
        _accurateMainGoalProgress.reset();
    }
    _canSwitchRobotsOnStabilization = typed.canSwitchRobotsOnStabilization;
}

BatteryTile& RobotMech::CreateBattery(bool hasColor, int colorId)
{
    return _batteries.CreateTile(this, true, hasColor, colorId);
}

bool RobotMech::TestGenerationSourceIsEnabled(bool checkCreationAllowed) const
{
    return _batteries.TestGenerationSourceIsEnabled(checkCreationAllowed, _mainGoal);
}

TileGenerationSource* RobotMech::GetOwnTileGenerationSource(int ownTileVariantSubId)
{
    // Variant ids start at 1: with 5 sources, 1 to 5 are found, while 0 and 6 give null.
    if (ownTileVariantSubId < 1 || ownTileVariantSubId > static_cast<int>(_tileGenerationSources.size()))
        return nullptr;
    return _tileGenerationSources[static_cast<std::size_t>(ownTileVariantSubId - 1)].get();
}

void RobotMech::MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile)
{
    TileReceiverKit<BatteryTile>::MarkOwnTileRemovalFromCell(marker, ownTile, _hitMech);
}

// ---- charging and walking ----

void RobotMech::ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit)
{
    // Foreign tiles, hypothetical hits and weak hits change nothing, so planning can try hits
    // without charging a robot.
    auto* battery = dynamic_cast<BatteryTile*>(&targetOwnTile);
    if (!battery || !IsOwnBattery(battery) || hit.IsHypo() || hit.Strength() == HitStrength::Weak)
        return;
    // The battery is used up even when no robot is selected; its charge is then lost.
    if (Robot* robot = _robotToCharge) {
        listeners.Notify(&IRobotMechListener::OnRobotGotCharge, *robot);
        robot->canBeSwitched = true;
        AddCharge(*robot);
    }
    _batteries.KillSentTile(*battery);
}

void RobotMech::AddCharge(Robot& robot)
{
    // An idle robot spends the charge at once, while an active one keeps it for the end of its
    // step. Two quick charges to an idle robot take the count to 1, to 0 as the first step starts,
    // then to 1 again, and it walks two cells.
    ++robot._chargeCount;
    if (!robot.isActive)
        Activate(robot);
}

void RobotMech::Activate(Robot& robot)
{
    // These two values belong to the whole walk and are not renewed on each step: the stamp times
    // the delay before the first swap, and the index tells Deactivate how far back to refresh
    // cells.
    robot._activationStamp = api->LevelRoundPassedTime();
    robot._activationRoadCellIndex = robot._currentRoadCellIndex;
    // HoldsCell counts the next cell only for an active robot, so the flag has to be set before
    // the cells are updated.
    robot.isActive = true;
    listeners.Notify(&IRobotMechListener::OnRobotActivated, robot);
    api->UpdateAllMechsForCells(robot.EnumerateCells(false), true);
    TryMakeNextMove(robot);
}

// Decides at activation, and after each step with charges left, whether the walk goes on. A
// disabled or barred next cell ends it with an error, and the remaining charges are dropped.
void RobotMech::TryMakeNextMove(Robot& robot)
{
    if (robot.NextCell().IsEnabled() && AllowsRobotMove(robot.CurrentCell(), robot.NextCell()))
        StartStepForward(robot);
    else
        Deactivate(robot, true);
}

void RobotMech::Deactivate(Robot& robot, bool withError)
{
    robot._chargeCount = 0;
    robot.isActive = false;
    listeners.Notify(&IRobotMechListener::OnRobotDeactivated, robot, withError);
    // Covers the cells passed since activation too, not only those around the place where the
    // robot stopped.
    api->UpdateAllMechsForCells(robot.EnumerateCells(true), true);
}

void RobotMech::StartStepForward(Robot& robot)
{
    // The instability and both locks taken here are released only in OnSwapFinished. Every way
    // through the stages between must end there, or the board would never come to rest.
    _batteries.instability.Add();
    api->AddCellLock(robot.CurrentCell());
    api->AddCellLock(robot.NextCell());
    robot._activationDelayDone = false;
    robot._reactionsDelayDone = false;
    --robot._chargeCount;
    // For a walk stamped at 1000, the first step starts at 1000 and waits 167. The next one cannot
    // start before 1667, after the 500 of the swap, so its delay is negative and it goes straight
    // on.
    const int delay = robot._activationStamp + Robot::ACTIVATION_TIME - api->LevelRoundPassedTime();
    if (delay <= 0) {
        robot._activationDelayDone = true;
        TryStartReactions(robot);
        return;
    }
    api->ScheduleAction(delay, [this, target = &robot] {
        target->_activationDelayDone = true;
        TryStartReactions(*target);
    });
}

void RobotMech::TryStartReactions(Robot& robot)
{
    // Until the reactors are ready the step is parked with its locks in place;
    // OnReactorReadyStateChanged calls this method again.
    if (!_stepMechs.AreReactorsReady(robot.CurrentCell(), robot.NextCell())) {
        robot.isWaitingForReactorsReady = true;
        return;
    }
    // Cleared before the reactions run, so that a ready notice raised by them does not start this
    // robot's reactions a second time.
    robot.isWaitingForReactorsReady = false;
    if (_stepMechs.React(robot.CurrentCell(), robot.NextCell())) {
        api->ScheduleAction(Robot::REACTIONS_TIME, [this, target = &robot] {
            target->_reactionsDelayDone = true;
            TryStartSwapping(*target);
        });
        return;
    }
    robot._reactionsDelayDone = true;
    TryStartSwapping(robot);
}

// Reached when the reactions are over and again from TryResumeSwapAt. All conditions are tested
// anew each time, so a call that comes too early only leaves the robot waiting.
void RobotMech::TryStartSwapping(Robot& robot)
{
    if (robot._activationDelayDone && robot._reactionsDelayDone && AllowsStartRobotSwapping(robot.NextCell()))
        StartSwapping(robot);
    else
        robot.isWaitingForSwappingStart = true;
}

// StartStepForward has put one lock on the cell, hence the comparison with 1 and not 0. With a
// second lock, a moving tile or no tile, the board's own test decides.
bool RobotMech::AllowsStartRobotSwapping(BoardCell& cell)
{
    // The robot's own lock is the only one the cell may carry.
    if (cell.fixedTile && cell.fixedTile->movingLockCount == 0 && cell.tileMovingLockCount == 1)
        return true;
    return api->AllowsFixTilesInCell(cell, true, false);
}

void RobotMech::StartSwapping(Robot& robot)
{
    robot.isWaitingForSwappingStart = false;
    // The robot remembers the tile because it is fixed in no cell during the swap;
    // OnBeforeTileKill and OnTileExchanged find it through this pointer. In an empty cell it is
    // null, and the robot walks in after the same time.
    robot.swappingTile = robot.NextCell().fixedTile;
    if (Tile* tile = robot.swappingTile) {
        // The tile travels against the robot: its destination, the robot's current cell, is passed
        // before the cell it leaves.
        api->OnTileMovingStart(*tile, &robot.CurrentCell(), &robot.NextCell());
        api->UnfixTileFromCell(*tile, false);
    }
    listeners.Notify(&IRobotMechListener::OnRobotSwapProcessStarted, robot);
    api->ScheduleAction(Robot::SWAP_TIME, [this, target = &robot] { OnSwapFinished(*target); });
}

void RobotMech::OnSwapFinished(Robot& robot)
{
    // Null when the entered cell was empty or its tile was killed during the swap; the robot
    // completes the step either way.
    Tile* tile = robot.swappingTile;
    robot.swappingTile = nullptr;
    // Both cells are taken before the index moves on. Afterwards CurrentCell would be the entered
    // cell and NextCell the one beyond it.
    BoardCell& oldCell = robot.CurrentCell();
    BoardCell& enteredCell = robot.NextCell();
    if (tile) {
        tile->Move(oldCell.Pos());
        api->OnTileMovingFinish(*tile, &oldCell, &enteredCell);
        api->FixTileInCell(*tile, oldCell, false);
    }
    ++robot._currentRoadCellIndex;
    listeners.Notify(&IRobotMechListener::OnRobotSwapProcessFinished, robot);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(1);
    // Reported after the index has changed, so a mech that asks back finds the robot on the
    // entered cell.
    api->OnCellTileSlotOccupied(enteredCell);
    api->OnCellTileSlotUnoccupied(oldCell);
    // The next step starts before this one lets go of its cells, so the
    // walk stays unstable and locked from one step to the next.
    if (robot.IsOnLastRoadCell())
        FinishRoad(robot);
    else if (robot._chargeCount < 1)
        Deactivate(robot, false);
    else
        TryMakeNextMove(robot);
    // If a further step has begun, the entered cell carries two locks, one from each step;
    // removing one leaves it locked for the step under way.
    api->RemoveCellLock(enteredCell);
    api->RemoveCellLock(oldCell);
    _batteries.instability.Remove(*this);
}

void RobotMech::FinishRoad(Robot& robot)
{
    BoardCell& lastCell = robot.CurrentCell();
    // Locked before its slot is reported free below, so the cell stays closed for a while after
    // the robot is gone.
    api->AddTemporaryCellLock(lastCell, ROAD_END_CELL_LOCK_TIME);
    // Must come before the erase: the search goes on from this robot's place in the list and would
    // start at the front if the robot were no longer in it.
    SelectNextRobotAfter(robot);
    _robots.erase(std::find(_robots.begin(), _robots.end(), &robot));
    // Charges left are lost.
    robot._chargeCount = 0;
    robot.isActive = false;
    listeners.Notify(&IRobotMechListener::OnRobotFinishedRoad, robot);
    api->OnCellTileSlotUnoccupied(lastCell);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

void RobotMech::SelectNextRobotAfter(Robot& robot)
{
    Robot* next = FindNextRobotToCharge(&robot);
    // The search falls back on the robot itself when no other one is valid. This one is leaving
    // the board, so nobody is selected until a later stabilization finds a robot.
    if (next == &robot)
        next = nullptr;
    _robotToCharge = next;
    if (next) {
        next->canBeSwitched = false;
        listeners.Notify(&IRobotMechListener::OnRobotSelectedForCharge, *next);
    }
}

// Goes once round the list, beginning after the current robot: with 4 robots and the current one
// at 2, it tries 3, 0, 1 and then 2 itself. For null or a robot not in the list, the first valid
// one from the front is taken.
Robot* RobotMech::FindNextRobotToCharge(Robot* current)
{
    const auto found = std::find(_robots.begin(), _robots.end(), current);
    if (!current || found == _robots.end()) {
        for (Robot* robot : _robots)
            if (IsValidForSelection(*robot))
                return robot;
        return nullptr;
    }
    const std::size_t count = _robots.size();
    const auto position = static_cast<std::size_t>(found - _robots.begin());
    for (std::size_t k = 1; k < count; ++k)
        if (Robot* robot = _robots[(position + k) % count]; IsValidForSelection(*robot))
            return robot;
    return IsValidForSelection(*current) ? current : nullptr;
}

// The robot has to stand on the active page, in a cell where activity is allowed.
bool RobotMech::IsValidForSelection(Robot& robot)
{
    return api->ActivePageBoardCells().Contains(&robot.CurrentCell()) && api->TestActivityAllowedAtCell(robot.CurrentCell());
}

void RobotMech::ReactOnSystemStabilization()
{
    // The selection stays with a robot that has not been charged since it was selected. With no
    // robot selected the search goes ahead.
    if (!_canSwitchRobotsOnStabilization || (_robotToCharge && !_robotToCharge->canBeSwitched))
        return;
    // Used up even if the search returns the same robot, so the next search needs the flag to be
    // set again.
    _canSwitchRobotsOnStabilization = false;
    Robot* next = FindNextRobotToCharge(_robotToCharge);
    if (next == _robotToCharge)
        return;
    if (_robotToCharge && !listeners.Empty())
        listeners.Notify(&IRobotMechListener::OnRobotDeselectedForCharge, *_robotToCharge);
    _robotToCharge = next;
    if (next) {
        next->canBeSwitched = false;
        listeners.Notify(&IRobotMechListener::OnRobotSelectedForCharge, *next);
    }
}

void RobotMech::OnReactorReadyStateChanged()
{
    for (Robot* robot : _robots)
        if (robot->isWaitingForReactorsReady) {
            TryStartReactions(*robot);
            return;
        }
}

void RobotMech::TryResumeSwapAt(const BoardCell& cell)
{
    for (Robot* robot : _robots)
        if (robot->isWaitingForSwappingStart && &robot->NextCell() == &cell) {
            TryStartSwapping(*robot);
            return;
        }
}

// ---- planning ----

bool RobotMech::AllowsRobotMove(BoardCell& fromCell, BoardCell& toCell, IRobotAffectMech** affectedMech)
{
    return _stepMechs.AllowsMove(fromCell, toCell, affectedMech);
}

int RobotMech::GetAvailStepCountTillStop(const Robot& robot, IRobotAffectMech** affectedMech, int* affectedFromIndex)
{
    // On a road of 6 cells with the robot on index 1 and a bar between 3 and 4, the count is 2,
    // the index reported is 3 and the refusing mech is handed out. Without a bar the count runs to
    // the last cell.
    IRobotAffectMech* refusedBy = nullptr;
    int index = robot.CurrentRoadCellIndex();
    int count = 0;
    const auto& road = robot.roadCells;
    while (index + 1 < static_cast<int>(road.size())
           && AllowsRobotMove(*road[static_cast<std::size_t>(index)], *road[static_cast<std::size_t>(index + 1)],
                              &refusedBy)) {
        ++count;
        ++index;
    }
    if (affectedMech)
        *affectedMech = refusedBy;
    if (affectedFromIndex)
        *affectedFromIndex = index;
    return count;
}

bool RobotMech::TestIsAbleToUtilizeOneMoreCharge(const Robot& robot, IRobotAffectMech** affectedMech,
                                                 int* affectedFromIndex)
{
    // The step under way has left the charge count but has not moved the index yet, so an active
    // robot needs 1 more. With 3 open steps and 1 charge left, 3 > 2 holds; with 2 charges, 3 > 3
    // does not, and another charge would be wasted.
    return GetAvailStepCountTillStop(robot, affectedMech, affectedFromIndex)
           > robot.ChargeCount() + (robot.isActive ? 1 : 0);
}

void RobotMech::MarkJetHitCellsForCurrentRobotAdvancement(IJetHitCellMarker& marker, bool withSearch)
{
    Robot* robot = _robotToCharge;
    if (!robot)
        return;
    IRobotAffectMech* affectedMech = nullptr;
    int affectedFromIndex = 0;
    // Batteries are worth hitting only while a further charge can be walked off. Otherwise the
    // jets are pointed at whatever bars the road.
    if (TestIsAbleToUtilizeOneMoreCharge(*robot, &affectedMech, &affectedFromIndex)) {
        MarkBatteries(marker, withSearch);
    } else if (affectedMech) {
        // The count stopped at a refused step, so the cell after this index is still on the road.
        const auto from = static_cast<std::size_t>(affectedFromIndex);
        affectedMech->MarkJetHitCellsForRobotMoveAllowance(marker, *robot->roadCells[from], *robot->roadCells[from + 1]);
    }
    if (withSearch)
        api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

void RobotMech::MarkBatteries(IJetHitCellMarker& marker, bool withSearch)
{
    for (BatteryTile* battery : _batteries.tiles)
        JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *api, *battery, 1);
    if (withSearch)
        api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(), Id(), false);
}

// Expects a robot standing on the cell and throws without one. An active robot needs no help; for
// an idle one only its next step matters, unlike the advancement marking, which looks along the
// whole road.
void RobotMech::MarkJetHitCellsForUnoccupyCellTileSlot(IJetHitCellMarker& marker, BoardCell& cell)
{
    Robot* robot = FindRobotAtCell(cell);
    if (!robot)
        throw Match3Core::M3Exception(*this, "robot not found");
    if (robot->isActive)
        return;
    IRobotAffectMech* affectedMech = nullptr;
    if (AllowsRobotMove(robot->CurrentCell(), robot->NextCell(), &affectedMech))
        MarkBatteries(marker, true);
    else if (affectedMech)
        affectedMech->MarkJetHitCellsForRobotMoveAllowance(marker, robot->CurrentCell(), robot->NextCell());
}

// ---- answers to others ----

void RobotMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    _batteries.OnBeforeTileKill(tileToKill);
    // Dropping the pointer keeps OnSwapFinished from moving and fixing a killed tile. A tile is in
    // the swap of one robot at most, so the search ends at the first match.
    for (Robot* robot : _robots)
        if (robot->swappingTile == &tileToKill) {
            robot->swappingTile = nullptr;
            return;
        }
}

void RobotMech::OnTileExchanged(Tile& srcTile, Tile& destTile)
{
    // The robot must finish its swap with the replacement, as the old tile no longer stands for
    // the one being moved.
    for (Robot* robot : _robots)
        if (robot->swappingTile == &srcTile) {
            robot->swappingTile = &destTile;
            listeners.Notify(&IRobotMechListener::OnRobotSwapProcessSwappingTileExchanged, *robot);
            return;
        }
}

// Refuses the next cell of an active robot as well as each robot's own: during a swap its tile is
// unfixed, and a new tile there would be in the robot's way.
bool RobotMech::AllowsTileSpawnOrReplaceAtCell(BoardCell& cell)
{
    return std::all_of(_robots.begin(), _robots.end(),
                       [&](const Robot* robot) { return robot->AllowsSpawnTileAtCell(cell); });
}

bool RobotMech::AllowsConveyorMoving(BoardCell& fromCell, BoardCell& toCell)
{
    return std::none_of(_robots.begin(), _robots.end(), [&](const Robot* robot) {
        return &robot->CurrentCell() == &fromCell || &robot->CurrentCell() == &toCell;
    });
}

bool RobotMech::IsHeldByRobot(const BoardCell& cell) const
{
    return std::any_of(_robots.begin(), _robots.end(), [&](const Robot* robot) { return robot->HoldsCell(cell); });
}

Robot* RobotMech::FindRobotAtCell(const BoardCell& cell) const
{
    // Roads share at most the cell both end on, and a robot leaves the list on reaching it, so the
    // first match is the only one.
    for (Robot* robot : _robots)
        if (&robot->CurrentCell() == &cell)
            return robot;
    return nullptr;
}

void RobotMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const Robot* robot = FindRobotAtCell(cell))
        layers.push_back({Name(), robot->ChargeCount()});
}

bool RobotMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                           const Match3Core::GridRect& currentPageArea,
                                                           const Match3Core::GridRect& nextPageArea)
{
    // A robot blocks the switch only if it would be left behind. With rows 0 to 8 shown and 5 to
    // 13 next, one in row 3 blocks, while one in row 6 stays in view and one in row 20 was not in
    // view before.
    return std::none_of(_robots.begin(), _robots.end(), [&](const Robot* robot) {
        const Match3Core::GridCell pos = robot->CurrentCell().Pos();
        return currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos);
    });
}

std::optional<Match3Core::M3CountRelation> RobotMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // Counting by steps takes precedence where TryPostLoad set it up; before a goal has been found
    // there is no progress to report.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (_mainGoal)
        return _mainGoal->Progress;
    return std::nullopt;
}

bool RobotMech::WillDamageHindranceOnStrongCellHit(BoardCell& cell)
{
    return IsOwnBattery(cell.fixedTile) && dynamic_cast<BatteryTile*>(cell.fixedTile);
}

} // namespace Norvellan::Match3
