/*
 * Runs the life of the boxes: they are created from the level, hide their cell's tile at
 * post-load, lose levels to hits and give the tile back when destroyed. _allBoxes owns the boxes
 * until Dispose, while _boxes and the cell slots hold plain pointers to those still standing, so
 * both must change together. Hits go through DamageBox, whereas robots and route removal call
 * DestroyBox directly. Goal progress is kept twice, per box in the goal mech and, where possible,
 * per level here.
 */
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMechState.h"
#include "Engines/Match3/Models/Mechs/BaseBox/IBaseBoxMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>

namespace Norvellan::Match3 {

BaseBoxMech::~BaseBoxMech() = default;

void BaseBoxMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    // Either mech may be missing from the level, so later uses test these pointers for null.
    _goalMech = api->FindMech<GoalMech>();
    _robotMech = api->FindMech<IRobotMech>();
    int idx = 0;
    for (const BaseBoxLevelMech::BaseBox& srcBox : level.GetMech<BaseBoxLevelMech>(Id()).Boxes) {
        BoardCell* cell = api->GetBoardCell(srcBox.Pos);
        if (!cell)
            throw Match3Core::M3Exception(*this, "box " + srcBox.Pos.ToString() + " is off the board!", {}, 2);
        // The idx equals the box's position in _allBoxes, which lets saved states be looked up by
        // it. Boxes are allocated singly, so the plain pointers taken below survive the vector's
        // growth.
        _allBoxes.push_back(CreateBox(srcBox, *cell, idx++));
        BaseBox& box = *_allBoxes.back();
        SetBoxAtCell(*cell, &box);
        _boxes.push_back(&box);
    }
}

int BaseBoxMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // Both waits come before any tile is hidden, so a pass that returns 1 leaves the boxes
    // untouched and can be repeated.
    if (const auto* simpleTileMech = api->FindMech<SimpleTileMech>(); simpleTileMech && !simpleTileMech->isPostLoaded)
        return 1;
    if (const auto* bubbleMech = api->FindMech<BubbleMech>(); bubbleMech && !bubbleMech->isPostLoaded)
        return 1;
    for (BaseBox* box : _boxes) {
        if (const int result = box->PostLoad(*api); result != 0)
            return result;
        if (Tile* tile = box->Cell->fixedTile) {
            api->HideTile(*tile);
            box->SetHiddenTile(tile);
        }
    }
    _accurateMainGoalProgress.reset();
    const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    // Levels are counted only when the goal asks for exactly as many boxes as there are. With
    // boxes of level 1, 2 and 3 and a goal of 3, the total becomes 6; with a goal of 2 it stays
    // unset, since the boxes that will count are not known.
    if (goal && goal->Progress.TotalCount == static_cast<int>(_boxes.size())) {
        // Levels come from the level file; a total past an int keeps the
        // goal's own progress.
        if (const auto levels = Match3Core::M3Math::IntSum(_boxes, [](const BaseBox* box) { return box->Level; }))
            _accurateMainGoalProgress.emplace(*levels, 0, false);
    }
    return 0;
}

void BaseBoxMech::Dispose()
{
    for (const auto& box : _allBoxes)
        if (box->HiddenTile) {
            // A tile under a box is off the board: the board does not release it.
            if (!box->HiddenTile->isOnBoard)
                box->HiddenTile->Release();
            box->SetHiddenTile(nullptr);
        }
    // The plain pointers go before the boxes they point to.
    _boxes.clear();
    _allBoxes.clear();
    _accurateMainGoalProgress.reset();
    _goalMech = nullptr;
    _robotMech = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> BaseBoxMech::CreateState()
{
    auto state = std::make_unique<BaseBoxMechState>();
    state->boxStatesByIdx.resize(_allBoxes.size());
    return state;
}

void BaseBoxMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<BaseBoxMechState>(*this, state);
    typed.boxes = _boxes;
    // Boxes already gone keep an empty entry, so idx still fits. The order of _boxes can't serve
    // as the key, because conveyors change it.
    typed.boxStatesByIdx.assign(_allBoxes.size(), {});
    // The hidden tile is saved as a link to its own state, so tempState must be set by now; a null
    // one would be read back as no hidden tile.
    for (const BaseBox* box : _boxes)
        typed.boxStatesByIdx[static_cast<std::size_t>(box->idx)] = {box->Cell, box->Level,
                                                                    box->HiddenTile ? box->HiddenTile->tempState : nullptr};
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->SaveState(typed.accurateMainGoalProgress);
}

void BaseBoxMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<BaseBoxMechState>(*this, state);
    // The board cells bring their box slots back with their own state.
    _boxes = typed.boxes;
    for (BaseBox* box : _boxes) {
        const BaseBoxMechState::BaseBoxState& saved = typed.boxStatesByIdx.at(static_cast<std::size_t>(box->idx));
        box->ChangeCell(*saved.cell);
        box->Level = saved.level;
        // The saved tile state leads back to the live tile through tempTile, so the tiles have to
        // be loaded before the boxes. The cast also gives null for a tile of another type, which
        // ends in the exception below.
        Tile* tile = saved.hiddenTile ? dynamic_cast<Tile*>(saved.hiddenTile->tempTile) : nullptr;
        if (saved.hiddenTile && !tile)
            throw Match3Core::M3Exception(*this, "hidden tile state has no loaded tile!");
        box->SetHiddenTile(tile);
    }
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(typed.accurateMainGoalProgress);
}

void BaseBoxMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    BaseBox* box = GetBoxAtCell(targetCell);
    if (!box)
        return;
    // The hit is stopped before the other tests, so a hypothetical hit or one the box refuses ends
    // here too, without costing a level.
    hit.Stop();
    if (!hit.IsHypo() && TestHitAllowed(hit, *box))
        DamageBox(*box);
}

void BaseBoxMech::DamageBox(BaseBox& box)
{
    // A level 3 box goes to 2, then to 1, and the third hit destroys it. The last level is not
    // subtracted; DestroyBox counts it instead.
    if (box.Level < 2) {
        DestroyBox(box, false);
        return;
    }
    box.DecrementLevel();
    listeners.Notify(&IBaseBoxMechListener::OnBoxLevelChanged, box);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(1);
}

void BaseBoxMech::DestroyBox(BaseBox& box, bool forRobot)
{
    BoardCell& cell = *box.Cell;
    api->AddTemporaryCellLock(cell, DESTROY_LOCK_TIME);
    // The box leaves the list and the slot before the notifications below, because route and fix
    // checks ask HasBoxAtCell and would still find the cell shut.
    _boxes.erase(std::find(_boxes.begin(), _boxes.end(), &box));
    SetBoxAtCell(cell, nullptr);
    if (box.HiddenTile) {
        // This lock is separate from the temporary one and lasts until RevealTileInCell removes
        // it, so each path here must end in that call.
        api->AddCellLock(cell);
        if (forRobot) {
            RevealTileInCell(box, true);
        } else {
            // Until the reveal, the flag does what the box did: it keeps spawns out of the cell
            // and makes a robot wait.
            cell.boxTileRevealInProgress = true;
            // The captured box stays valid after its destruction because _allBoxes still owns it.
            api->ScheduleAction(REVEAL_DELAY, [this, &box] { RevealTileInCell(box, false); });
        }
    }
    // The goal counts one per box, whatever its level, while the accurate progress takes all
    // levels left. A level 3 box removed at once adds 1 to the former and 3 to the latter; after
    // two hits it adds only the last 1.
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(box.Level);
    api->OnGravityRouteAffected(cell);
    api->OnFixTilesInCellAffected(cell);
    listeners.Notify(&IBaseBoxMechListener::OnBoxDestroyed, box);
    if (IGravityMech* gravity = api->GravityMech())
        for (BoardCell* adjCell : {cell.LeftCell, cell.RightCell, cell.UpCell, cell.DownCell})
            gravity->UpdateStateInCell(adjCell);
}

void BaseBoxMech::RevealTileInCell(BaseBox& box, bool ignoreFixTileNotification)
{
    BoardCell& cell = *box.Cell;
    cell.boxTileRevealInProgress = false;
    Tile* tile = box.HiddenTile;
    // The box lets go of the tile before it returns to the board, so HiddenTile never names a tile
    // already revealed.
    box.SetHiddenTile(nullptr);
    if (tile)
        api->RevealTile(*tile, cell, true, ignoreFixTileNotification);
    api->RemoveCellLock(cell);
    // The robot mech is told last, when the flag and the lock no longer hold the cell.
    if (_robotMech)
        _robotMech->OnReactorReadyStateChanged();
}

bool BaseBoxMech::ReactOnRobotMove(BoardCell& /*fromCell*/, BoardCell& toCell)
{
    BaseBox* box = GetBoxAtCell(toCell);
    if (!box)
        return false;
    // A robot clears the box in one move at any level, and the tile is back before this returns.
    DestroyBox(*box, true);
    return true;
}

void BaseBoxMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    if (BaseBox* box = GetBoxAtCell(targetCell))
        DestroyBox(*box, false);
}

void BaseBoxMech::FixElementsInCellsForConveyor(const ElementsByCell& elementsByNewCell)
{
    for (const auto& [newCell, element] : elementsByNewCell) {
        // The pointer must be the BaseBox pointer that GetConveyorMovableElementAtCell gave out; a
        // void pointer made from a derived type need not cast back correctly.
        auto* box = static_cast<BaseBox*>(element);
        box->ChangeCell(*newCell);
        SetBoxAtCell(*newCell, box);
        // Appending relies on UnfixElementInCellForConveyor having removed the box first;
        // otherwise it would be listed twice.
        _boxes.push_back(box);
        listeners.Notify(&IBaseBoxMechListener::OnBoxMoved, *box);
    }
}

void BaseBoxMech::UnfixElementInCellForConveyor(BoardCell& boardCell)
{
    BaseBox* box = GetBoxAtCell(boardCell);
    if (!box)
        return;
    // The box keeps its old Cell until it is fixed again, so in between it is alive but in neither
    // the list nor a slot.
    _boxes.erase(std::find(_boxes.begin(), _boxes.end(), box));
    SetBoxAtCell(boardCell, nullptr);
}

void BaseBoxMech::MarkBoxCell(IJetHitCellMarker& marker, BaseBox& box)
{
    JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, *api, *box.Cell, *this, box.Level);
}

void BaseBoxMech::MarkVisibleBoxes(IJetHitCellMarker& marker)
{
    for (BaseBox* box : _boxes)
        MarkBoxCell(marker, *box);
}

void BaseBoxMech::MarkJetHitCellsForHindranceRemoval(IJetHitCellMarker& marker)
{
    MarkVisibleBoxes(marker);
}

void BaseBoxMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    MarkVisibleBoxes(marker);
    // Tiles yet to be unhidden may matter to the goal as well, so their probable slots are marked
    // besides the standing boxes.
    api->MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
}

void BaseBoxMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                              Hit& /*hypoHit*/)
{
    if (BaseBox* box = GetBoxAtCell(targetCell))
        marker.MarkHitCell(targetCell, box->Level);
}

void BaseBoxMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                          BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    auto* hitMech = dynamic_cast<HitMech*>(api->HitMech());
    if (!hitMech)
        return;
    // A route is shut by a box at either end, so both cells are looked at, the destination first.
    for (BoardCell* cell : {&toCell, &fromCell})
        if (BaseBox* box = GetBoxAtCell(*cell))
            hitMech->MarkJetHitCellsForCellHitReaction(marker, *cell, *this, box->Level, 0, 0);
}

void BaseBoxMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    auto* hitMech = dynamic_cast<HitMech*>(api->HitMech());
    if (BaseBox* box = GetBoxAtCell(targetCell); box && hitMech)
        hitMech->MarkJetHitCellsForCellHitReaction(marker, targetCell, *this, box->Level, 0, 0);
}

bool BaseBoxMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                             const Match3Core::GridRect& currentPageArea,
                                                             const Match3Core::GridRect& nextPageArea)
{
    // Only a box that the switch would leave behind holds it back. If the pages cover rows 0 to 8
    // and 5 to 13, a box in row 3 blocks the switch and one in row 6 does not.
    return std::none_of(_boxes.begin(), _boxes.end(), [&](const BaseBox* box) {
        return currentPageArea.HasCell(box->Cell->Pos()) && !nextPageArea.HasCell(box->Cell->Pos());
    });
}

// Every box: destroying one frees its cell for tiles whatever it hid.
void BaseBoxMech::MarkJetHitCellsForHiddenTiles(IJetHitCellMarker& marker)
{
    MarkVisibleBoxes(marker);
}

std::vector<HiddenTileGeneratingMech::HiddenTile> BaseBoxMech::HiddenTiles() const
{
    std::vector<HiddenTile> hiddenTiles;
    for (const BaseBox* box : _boxes)
        if (box->HiddenTile)
            hiddenTiles.push_back({box->Cell->Pos(), box->HiddenTile});
    return hiddenTiles;
}

std::optional<Match3Core::M3CountRelation> BaseBoxMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    // Progress by level comes first because it moves with each hit. With levels 1, 2 and 3, one
    // hit on the last box gives 1 of 6 here, while the goal itself still has 0 of 3.
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

BoardCell* BaseBoxMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    auto* hitMech = dynamic_cast<HitMech*>(api->HitMech());
    // One hit finishes a box only at level 1, and it must not be hidden at its cell. The first
    // match in list order wins; without a HitMech the hidden test is skipped.
    for (BaseBox* box : _boxes)
        if (box->Level == 1 && !(hitMech && hitMech->TestMechIsHidden(*box->Cell, *this)))
            return box->Cell;
    return nullptr;
}

// A box's level; the tile it hides is off the board and not shown.
void BaseBoxMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const BaseBox* box = GetBoxAtCell(cell))
        layers.push_back({Name(), box->Level});
}

} // namespace Norvellan::Match3
