/*
 * Runs blankets, covers that stay until their buttons are hit away. Load ties each button to the
 * blanket whose rectangle holds it, a real hit goes through DamageButton, and once RemoveButton
 * has taken the last button it schedules RemoveBlanket, which hands over to the shared cover
 * removal. A present button is reachable both from its cell's blanketButton slot and from its
 * blanket's Buttons list, and the two have to agree.
 */
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMechState.h"
#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMechListener.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/BlanketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void BlanketMech::Load(Match3Core::BaseLevel& level)
{
    const auto& levelMech = level.GetMech<BlanketLevelMech>(Id());
    // The covers have to exist first, because each button below is matched against _covers.
    LoadCovers(level, levelMech.BlanketRects, "blanket");
    for (const BlanketLevelMech::Button& levelButton : levelMech.Buttons) {
        BoardCell* cell = api->GetBoardCell(levelButton.Pos);
        auto owner = std::find_if(_covers.begin(), _covers.end(),
                                  [&](const Blanket* blanket) { return blanket->Rect.HasCell(levelButton.Pos); });
        // The importer refuses buttons outside the blankets and off the board.
        if (!cell || owner == _covers.end())
            throw Match3Core::M3Exception(*this, "blanket button " + levelButton.Pos.ToString() + " lies in no blanket!");
        Blanket& blanket = **owner;
        // The index is the button's place in AllButtons, taken before the push, so the first gets
        // 0. Saved levels are stored by it.
        auto button = std::make_unique<Button>(static_cast<int>(blanket.AllButtons.size()), *cell, levelButton.Level,
                                               blanket);
        cell->blanketButton = button.get();
        blanket.Buttons.push_back(button.get());
        blanket.AllButtons.push_back(std::move(button));
    }
}

int BlanketMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    BaseApiMech::TryPostLoad(level);
    // RemoveButton is what schedules a blanket's removal, so a blanket loaded without buttons
    // would have nothing to set it off.
    for (const Blanket* blanket : _covers)
        if (blanket->Buttons.empty())
            return LevelLoadingResultCode::BLANKET_WITHOUT_BUTTONS;
    if (const int code = CheckCoverBounds(LevelLoadingResultCode::DISABLED_CELL_UNDER_BLANKET_BOUND,
                                          LevelLoadingResultCode::PARTIAL_MULTI_CELL_OBJECT_UNDER_BLANKET))
        return code;
    _mainGoal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr;
    int buttonCount = 0;
    int levelSum = 0;
    for (const Blanket* blanket : _covers)
        for (const Button* button : blanket->Buttons) {
            ++buttonCount;
            levelSum += button->Level;
        }
    // Progress by level fits only a goal that wants every button. Buttons of level 1 and 2 give a
    // count of 2 and a level sum of 3: a goal of 2 gets the finer progress, whose increments add
    // up to 3, while a goal of 1 does without it.
    if (_mainGoal && _mainGoal->Progress.TotalCount == buttonCount)
        _accurateMainGoalProgress = Match3Core::M3CountRelation(levelSum, 0, false);
    return 0;
}

std::unique_ptr<Match3Core::BaseMechState> BlanketMech::CreateState()
{
    return std::make_unique<BlanketMechState>();
}

void BlanketMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<BlanketMechState>(*this, state);
    typed.blankets = _covers;
    typed.blanketStatesByIdx.assign(_allCovers.size(), {});
    for (const auto& blanket : _allCovers) {
        BlanketMechState::BlanketState& saved = typed.blanketStatesByIdx[static_cast<size_t>(blanket->idx)];
        saved.buttons = blanket->Buttons;
        // A removed button's slot stays 0, and LoadState does not read it, since it walks only the
        // saved list of present buttons.
        saved.buttonLevelsByIdx.assign(blanket->AllButtons.size(), 0);
        for (const Button* button : blanket->Buttons)
            saved.buttonLevelsByIdx[static_cast<size_t>(button->idx)] = button->Level;
    }
    SaveAccurateProgress(typed.accurateMainGoalProgress);
}

void BlanketMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<BlanketMechState>(*this, state);
    if (typed.blanketStatesByIdx.size() != _allCovers.size())
        throw Match3Core::M3Exception(*this, "blanket state of another level!");
    _covers = typed.blankets;
    for (const auto& blanket : _allCovers) {
        const BlanketMechState::BlanketState& saved = typed.blanketStatesByIdx[static_cast<size_t>(blanket->idx)];
        // The list comes back before the levels, as the loop walks it. Plain pointers are enough
        // because AllButtons still owns the buttons removed since the snapshot.
        blanket->Buttons = saved.buttons;
        for (Button* button : blanket->Buttons)
            button->Level = saved.buttonLevelsByIdx.at(static_cast<size_t>(button->idx));
    }
    LoadAccurateProgress(typed.accurateMainGoalProgress);
}

std::vector<BoardCell*> BlanketMech::EnumerateBlanketCells() const
{
    return EnumerateCoverCells();
}

void BlanketMech::RemoveGravityRouteAffectionAtCell(BoardCell& targetCell)
{
    if (Button* button = targetCell.blanketButton)
        RemoveButton(*button);
}

void BlanketMech::MarkCover(IJetHitCellMarker& marker, Blanket& blanket)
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

void BlanketMech::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    CoverMech::ReactOnCellHit(targetCell, hit);
    // A hypothetical hit must leave the button as it is, so only a real one gets through.
    if (Button* button = targetCell.blanketButton; button && !hit.IsHypo())
        DamageButton(*button);
}

void BlanketMech::ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit)
{
    // Both cells must lie in the same present blanket; a step into a blanket from outside, or
    // between two neighbouring ones, is not stopped here.
    const bool inOne = std::any_of(_covers.begin(), _covers.end(), [&](const Blanket* blanket) {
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
    // Lowered before the notice, so that listeners read the new level from the button.
    --button.Level;
    listeners.Notify(&IBlanketMechListener::OnBlanketButtonLevelChanged, button);
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(1);
}

void BlanketMech::RemoveButton(Button& button)
{
    Blanket& blanket = *button.ParentBlanket;
    // The button leaves both the list and its cell before anyone is told, so listeners and the
    // goal already find it gone. The reference stays valid, as AllButtons keeps the object.
    std::erase(blanket.Buttons, &button);
    button.Cell->blanketButton = nullptr;
    listeners.Notify(&IBlanketMechListener::OnBlanketButtonRemoved, button);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
    // Adds the levels still left. A level 2 button hit twice gives 1 in DamageButton and 1 here;
    // one taken outright with its page gives 2 here, so the sum comes out the same.
    if (_accurateMainGoalProgress)
        _accurateMainGoalProgress->Increment(button.Level);
    if (blanket.Buttons.empty())
        api->ScheduleAction(BLANKET_REMOVAL_DELAY, [this, &blanket] { RemoveBlanket(blanket); });
}

void BlanketMech::RemoveBlanket(Blanket& blanket)
{
    // A page left behind may have removed it already.
    if (IsPresent(blanket))
        RemoveCover(blanket);
}

void BlanketMech::OnCoverRemovalStarted(Blanket& blanket)
{
    listeners.Notify(&IBlanketMechListener::OnBlanketRemovalStarted, blanket);
}

// A button whose cell also lies in the next page's area does not hold the switch back; only one
// that the new page would lose does.
bool BlanketMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                             const Match3Core::GridRect& currentPageArea,
                                                             const Match3Core::GridRect& nextPageArea)
{
    for (const Blanket* blanket : _covers)
        for (const Button* button : blanket->Buttons)
            if (currentPageArea.HasCell(button->Cell->Pos()) && !nextPageArea.HasCell(button->Cell->Pos()))
                return false;
    return true;
}

// Level 1 is required because a hit on a higher button only lowers its level and completes
// nothing. Without a HitMech no button counts as hidden.
BoardCell* BlanketMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    auto* hits = api->FindMech<HitMech>();
    for (const Blanket* blanket : _covers)
        for (const Button* button : blanket->Buttons)
            if (button->Level == 1 && !(hits && hits->TestMechIsHidden(*button->Cell, *this)))
                return button->Cell;
    return nullptr;
}

// A covered cell shows its button's level on a button cell, else 0.
void BlanketMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (cell.blanket)
        layers.push_back({Name(), cell.blanketButton ? cell.blanketButton->Level : 0});
}

} // namespace Norvellan::Match3
