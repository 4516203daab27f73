/*
 * Ties the jam cells to the goals: the base class keeps the hidden cells, while this code takes
 * their positions from the level, reports an uncovered cell to the listeners and the goal mech,
 * and answers the goal questions from the cells still hidden. Load must run before cells are
 * uncovered, or no goal is counted.
 */
#include "Engines/Match3/Models/Mechs/Jam/JamMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hollow/Levels/CellListLevelMech.h"
#include "Engines/Match3/Models/Mechs/Jam/IJamMechListener.h"
#include "Engines/Match3/Models/Mechs/Jam/JamMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Jam/Levels/Importers/Json/JamMechBlockImporterV74.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

namespace Norvellan::Match3 {

using JamLevelMech = CellListLevelMech<MechId::JAM>;

void JamMech::Load(Match3Core::BaseLevel& level)
{
    HiddenCellsMech::Load(level);
    _goalMech = api->FindMech<GoalMech>();
}

std::vector<Match3Core::GridCell> JamMech::LevelCells(Match3Core::BaseLevel& level)
{
    return level.GetMech<JamLevelMech>(Id()).Cells;
}

void JamMech::OnCellUncovered(BoardCell& cell)
{
    // Listeners are told before the goal count moves, so one that reads the goal here still sees
    // the old progress.
    listeners.Notify(&IJamMechListener::OnJamCellRemoved, cell);
    if (_goalMech)
        _goalMech->TryIncrementGoalCount(*this, 1, 0);
}

bool JamMech::AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& /*ownRoundGoals*/,
                                                         const Match3Core::GridRect& currentPageArea,
                                                         const Match3Core::GridRect& nextPageArea)
{
    // With equal rows, a current page of columns 0 to 8 and a next page of 5 to 13, jam in column
    // 3 holds the page, while jam in column 6 is carried over and jam in column 12 is not yet on
    // the current page.
    for (const BoardCell* cell : HiddenCells())
        if (currentPageArea.HasCell(cell->Pos()) && !nextPageArea.HasCell(cell->Pos()))
            return false;
    return true;
}

std::optional<Match3Core::M3CountRelation> JamMech::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

void JamMech::MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& /*goal*/)
{
    auto* hits = api->FindMech<HitMech>();
    if (!hits)
        return;
    // The local vector keeps the loop on a fixed list, whatever the marking does.
    const std::vector<BoardCell*> cells = HiddenCells();
    for (BoardCell* cell : cells)
        hits->MarkJetHitCellsForCellHitReaction(marker, *cell, *this, 1, 0, 0);
}

BoardCell* JamMech::TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/)
{
    auto* hits = api->FindMech<HitMech>();
    // Without a hit mech no cell counts as covered and the first jam cell is taken. Null means
    // that no jam is left or all of it is covered.
    for (BoardCell* cell : HiddenCells())
        if (!(hits && hits->TestMechIsHidden(*cell, *this)))
            return cell;
    return nullptr;
}

std::unique_ptr<Match3Core::BaseMech> JamMechDescriptor::CreateMech() const
{
    return std::make_unique<JamMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> JamMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<JamLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> JamMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 74)
        return std::make_unique<JamMechBlockImporterV74>();
    return nullptr;
}

} // namespace Norvellan::Match3
