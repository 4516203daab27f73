#include "Engines/Match3/Models/Mechs/Blanket/BlanketMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMechState.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMechListener.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/BlanketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/IMultiCellObject.h"
#include "Engines/Match3/Models/Mechs/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void BlanketMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
    _multiCellObjectOwnMechs = api->GetMechsOfType<IMultiCellObjectOwnMech>();
    const auto& levelMech = level.GetMech<BlanketLevelMech>(Id());
    for (const Match3Core::GridRect& rect : levelMech.BlanketRects) {
        auto blanket = std::make_unique<Blanket>(static_cast<int>(_allBlankets.size()), rect);
        for (int row = 0; row < rect.rowCount; ++row) {
            std::vector<BoardCell*>& cellRow = blanket->CellRows.emplace_back();
            for (int col = 0; col < rect.colCount; ++col) {
                BoardCell* cell = api->GetBoardCell({rect.row + row, rect.col + col});
                if (!cell)
                    throw Match3Core::M3Exception(*this, "blanket " + rect.ToString() + " leaves the board!");
                cellRow.push_back(cell);
                blanket->Cells.push_back(cell);
                cell->blanket = blanket.get();
            }
        }
        _blankets.push_back(blanket.get());
        _allBlankets.push_back(std::move(blanket));
    }
    for (const BlanketLevelMech::Button& levelButton : levelMech.Buttons) {
        BoardCell* cell = api->GetBoardCell(levelButton.Pos);
        auto owner = std::find_if(_blankets.begin(), _blankets.end(),
                                  [&](const Blanket* blanket) { return blanket->Rect.HasCell(levelButton.Pos); });
        // The importer refuses buttons outside the blankets and off the board.
        if (!cell || owner == _blankets.end())
            throw Match3Core::M3Exception(*this, "blanket button " + levelButton.Pos.ToString() + " lies in no blanket!");
        Blanket& blanket = **owner;
        auto button = std::make_unique<Button>(static_cast<int>(blanket.AllButtons.size()), *cell, levelButton.Level,
                                               blanket);
        cell->blanketButton = button.get();
        blanket.Buttons.push_back(button.get());
        blanket.AllButtons.push_back(std::move(button));
    }
    for (Blanket* blanket : _blankets)
        for (BoardCell* cell : blanket->Cells)
            api->AddMatchingAtCellLock(*cell);
}

int BlanketMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    if (const int code = TryPostLoadChecks())
        return code;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    int buttonCount = 0;
    int levelSum = 0;
    for (const Blanket* blanket : _blankets)
        for (const Button* button : blanket->Buttons) {
            ++buttonCount;
            levelSum += button->Level;
        }
    if (_mainGoal && _mainGoal->Progress.TotalCount == buttonCount)
        _accurateMainGoalProgress = Match3Core::M3CountRelation(levelSum, 0, false);
    return 0;
}

int BlanketMech::TryPostLoadChecks()
{
    for (const Blanket* blanket : _blankets)
        if (blanket->Buttons.empty())
            return LevelLoadingResultCode::BLANKET_WITHOUT_BUTTONS;
    for (const Blanket* blanket : _blankets)
        for (const Match3Core::GridCell pos : blanket->Rect.BoundCells()) {
            BoardCell* cell = api->GetBoardCell(pos);
            if (!cell || !cell->IsEnabled())
                return LevelLoadingResultCode::DISABLED_CELL_UNDER_BLANKET_BOUND;
        }
    for (IMultiCellObjectOwnMech* owner : _multiCellObjectOwnMechs)
        for (const Blanket* blanket : _blankets)
            for (BoardCell* cell : blanket->Cells)
                if (IMultiCellObject* object = owner->GetMultiCellObjectAtCell(*cell))
                    for (BoardCell* ownCell : object->EnumerateOwnCells())
                        if (!blanket->Rect.HasCell(ownCell->Pos()))
                            return LevelLoadingResultCode::PARTIAL_MULTI_CELL_OBJECT_UNDER_BLANKET;
    return 0;
}

std::unique_ptr<Match3Core::BaseMechState> BlanketMech::CreateState()
{
    return std::make_unique<BlanketMechState>();
}

void BlanketMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<BlanketMechState>(*this, state);
    typed.blankets = _blankets;
    typed.blanketStatesByIdx.assign(_allBlankets.size(), {});
    for (const auto& blanket : _allBlankets) {
        BlanketMechState::BlanketState& saved = typed.blanketStatesByIdx[static_cast<size_t>(blanket->idx)];
        saved.buttons = blanket->Buttons;
        saved.buttonLevelsByIdx.assign(blanket->AllButtons.size(), 0);
        for (const Button* button : blanket->Buttons)
            saved.buttonLevelsByIdx[static_cast<size_t>(button->idx)] = button->Level;
    }
    typed.accurateMainGoalProgress.reset();
    if (_accurateMainGoalProgress) {
        typed.accurateMainGoalProgress.emplace();
        _accurateMainGoalProgress->SaveState(*typed.accurateMainGoalProgress);
    }
}

void BlanketMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<BlanketMechState>(*this, state);
    if (typed.blanketStatesByIdx.size() != _allBlankets.size())
        throw Match3Core::M3Exception(*this, "blanket state of another level!");
    _blankets = typed.blankets;
    for (const auto& blanket : _allBlankets) {
        const BlanketMechState::BlanketState& saved = typed.blanketStatesByIdx[static_cast<size_t>(blanket->idx)];
        blanket->Buttons = saved.buttons;
        for (Button* button : blanket->Buttons)
            button->Level = saved.buttonLevelsByIdx.at(static_cast<size_t>(button->idx));
    }
    if (_accurateMainGoalProgress && typed.accurateMainGoalProgress)
        _accurateMainGoalProgress->LoadState(*typed.accurateMainGoalProgress);
}

std::vector<BoardCell*> BlanketMech::EnumerateBlanketCells() const
{
    std::vector<BoardCell*> cells;
    for (const Blanket* blanket : _blankets)
        cells.insert(cells.end(), blanket->Cells.begin(), blanket->Cells.end());
    return cells;
}

bool BlanketMech::AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    return !EitherCovered(fromCell, toCell);
}

void BlanketMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    if (Button* button = targetCell.blanketButton)
        RemoveButton(*button);
}

void BlanketMech::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                          BoardCell& toCell, RouteLink::MovingType /*routeType*/)
{
    MarkBlanketsAtCells(marker, fromCell, toCell);
}

void BlanketMech::MarkJetHitCellsForRobotMoveAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                       BoardCell& toCell)
{
    MarkBlanketsAtCells(marker, fromCell, toCell);
}

void BlanketMech::MarkJetHitCellsForParquetPassageAllowanceAtCell(IJetHitCellMarker& marker, BoardCell& targetCell)
{
    if (Blanket* blanket = targetCell.blanket)
        MarkBlanket(marker, *blanket);
}

void BlanketMech::MarkJetHitCellsForCellHitStopReactionRemoval(IJetHitCellMarker& marker, BoardCell& targetCell,
                                                               Hit& /*hypoHit*/)
{
    if (Blanket* blanket = targetCell.blanket)
        MarkBlanket(marker, *blanket);
}

void BlanketMech::MarkBlanketsAtCells(IJetHitCellMarker& marker, BoardCell& first, BoardCell& second)
{
    if (first.blanket)
        MarkBlanket(marker, *first.blanket);
    if (second.blanket && second.blanket != first.blanket)
        MarkBlanket(marker, *second.blanket);
}

void BlanketMech::MarkBlanket(IJetHitCellMarker& marker, Blanket& blanket)
{
    auto* hits = api->FindMech<HitMech>();
    if (!hits)
        return;
    // A copy: marking never removes buttons, but the list is the blanket's own.
    const std::vector<Button*> buttons = blanket.Buttons;
    for (Button* button : buttons)
        if (!api->IsCellHidden(*button->Cell))
            hits->MarkJetHitCellsForCellHitReaction(marker, *button->Cell, *this, button->Level, 0, 0);
}

void BlanketMech::MarkAllBlankets(IJetHitCellMarker& marker)
{
    const std::vector<Blanket*> blankets = _blankets;
    for (Blanket* blanket : blankets)
        MarkBlanket(marker, *blanket);
}

bool BlanketMech::TestAllowsTileHit(Tile& tile)
{
    return !tile.fixedCell || !HasBlanketAtCell(*tile.fixedCell);
}

bool BlanketMech::AllowsShuffleForTile(Tile& targetTile)
{
    return !targetTile.fixedCell || !HasBlanketAtCell(*targetTile.fixedCell);
}

void BlanketMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    if (!HasBlanketAtCell(targetCell))
        return;
    hit.Stop();
    if (Button* button = targetCell.blanketButton; button && !hit.IsHypo())
        DamageButton(*button);
}

void BlanketMech::ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit)
{
    const bool inOne = std::any_of(_blankets.begin(), _blankets.end(), [&](const Blanket* blanket) {
        return blanket->Rect.HasCell(fromCell.Pos()) && blanket->Rect.HasCell(toCell.Pos());
    });
    if (inOne)
        hit.Stop();
}

void BlanketMech::DamageButton(Button& button)
{
    if (button.Level < 2) {
        RemoveButton(button);
        return;
    }
    --button.Level;
    if (listener)
        listener->OnBlanketButtonLevelChanged(button);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(1);
}

void BlanketMech::RemoveButton(Button& button)
{
    Blanket& blanket = *button.ParentBlanket;
    std::erase(blanket.Buttons, &button);
    button.Cell->blanketButton = nullptr;
    if (listener)
        listener->OnBlanketButtonRemoved(button);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(button.Level);
    if (blanket.Buttons.empty())
        api->ScheduleAction(BLANKET_REMOVAL_DELAY, [this, &blanket] { RemoveBlanket(blanket); });
}

void BlanketMech::RemoveBlanket(Blanket& blanket)
{
    // A page left behind may have removed it already.
    if (std::find(_blankets.begin(), _blankets.end(), &blanket) == _blankets.end())
        return;
    for (BoardCell* cell : blanket.Cells)
        cell->blanket = nullptr;
    std::erase(_blankets, &blanket);
    api->AddCellsLock(blanket.Cells);
    if (listener)
        listener->OnBlanketRemovalStarted(blanket);
    const int rows = static_cast<int>(blanket.CellRows.size());
    for (int row = 0; row < rows; ++row)
        api->ScheduleAction(BLANKET_REMOVAL_DURATION_PER_CELL * (row + 1),
                            [this, &blanket, row] { FinalizeBlanketRowRemoval(blanket, row); });
    api->ScheduleAction(BLANKET_REMOVAL_DURATION_PER_CELL * rows, [this, &blanket] { FinalizeBlanketRemoval(blanket); });
}

void BlanketMech::FinalizeBlanketRowRemoval(Blanket& blanket, int localRow)
{
    const std::vector<BoardCell*>& cells = blanket.CellRows[static_cast<size_t>(localRow)];
    api->OnGravityRouteAffected(cells);
    for (BoardCell* cell : cells)
        api->OnFixTilesInCellAffected(*cell);
    api->RemoveCellsLock(cells);
    if (IGravityMech* gravity = api->GravityMech())
        for (BoardCell* cell : cells) {
            gravity->UpdateStateInCell(cell->LeftCell);
            gravity->UpdateStateInCell(cell->RightCell);
            gravity->UpdateStateInCell(cell->UpCell);
            gravity->UpdateStateInCell(cell->DownCell);
        }
}

void BlanketMech::FinalizeBlanketRemoval(Blanket& blanket)
{
    for (BoardCell* cell : blanket.Cells)
        api->RemoveMatchingAtCellLock(*cell, false);
    if (IMatchMech* match = api->MatchMech())
        match->TryDetectMatchInCells(api->UnhiddenCells());
}

bool BlanketMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                             const Match3Core::GridRect& currentPageArea,
                                                             const Match3Core::GridRect& nextPageArea)
{
    for (const Blanket* blanket : _blankets)
        for (const Button* button : blanket->Buttons)
            if (currentPageArea.HasCell(button->Cell->Pos()) && !nextPageArea.HasCell(button->Cell->Pos()))
                return false;
    return true;
}

std::optional<Match3Core::M3CountRelation> BlanketMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

BoardCell* BlanketMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    auto* hits = api->FindMech<HitMech>();
    for (const Blanket* blanket : _blankets)
        for (const Button* button : blanket->Buttons)
            if (button->Level == 1 && !(hits && hits->TestMechIsHidden(*button->Cell, *this)))
                return button->Cell;
    return nullptr;
}

} // namespace Norvellan::Match3
