/*
 * Holds rectangles of board cells hidden and frozen under covers, from load to timed removal.
 * LoadCovers builds the covers, links their cells and locks matching; refusals and hit reactions
 * then ask CoverAt, which the element supplies, whether a cell is covered. RemoveCover unlinks the
 * cells at once but keeps them under a cell lock, which scheduled FinalizeRowRemoval calls release
 * row by row before FinalizeRemoval releases matching. _allCovers keeps owning a cover after it
 * leaves _covers, so its idx and the delayed actions stay valid.
 */
#include "Engines/Match3/Models/Mechs/Cover/CoverMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/Wallpaper.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <string>

namespace Norvellan::Match3 {

template <class TCover>
void CoverMech<TCover>::LoadCovers(Match3Core::BaseLevel& level, const std::vector<Match3Core::GridRect>& rects,
                                   std::string_view coverKind)
{
    BaseApiMech::Load(level);
    _goalMech = api->template FindMech<GoalMech>();
    _multiCellObjectOwnMechs = api->template GetMechsOfType<IMultiCellObjectOwnMech>();
    for (const Match3Core::GridRect& rect : rects) {
        // The idx is the list size before the push, so covers count from 0 in rectangle order. The
        // object stays at one address when its unique_ptr moves, which keeps the pointers given to
        // LinkCell and _covers good.
        auto cover = std::make_unique<TCover>(static_cast<int>(_allCovers.size()), rect);
        for (int row = 0; row < rect.rowCount; ++row) {
            std::vector<BoardCell*>& cellRow = cover->CellRows.emplace_back();
            for (int col = 0; col < rect.colCount; ++col) {
                // A 2x2 rectangle at row 2, column 3 visits (2,3), (2,4), (3,3), (3,4): Cells gets
                // them in that order, CellRows gets one pair per row.
                BoardCell* cell = api->GetBoardCell({rect.row + row, rect.col + col});
                // The importer refuses rectangles leaving the board.
                if (!cell)
                    throw Match3Core::M3Exception(*this, std::string(coverKind) + " " + rect.ToString() +
                                                             " leaves the board!");
                cellRow.push_back(cell);
                cover->Cells.push_back(cell);
                LinkCell(*cell, cover.get());
            }
        }
        _covers.push_back(cover.get());
        _allCovers.push_back(std::move(cover));
    }
    for (TCover* cover : _covers)
        for (BoardCell* cell : cover->Cells)
            api->AddMatchingAtCellLock(*cell);
}

template <class TCover>
int CoverMech<TCover>::CheckCoverBounds(int disabledBoundCode, int partialObjectCode) const
{
    // The border is tested before the objects, so disabledBoundCode wins when both conditions
    // hold. A position without a cell counts as disabled.
    for (const TCover* cover : _covers)
        for (const Match3Core::GridCell pos : cover->Rect.BoundCells()) {
            BoardCell* cell = api->GetBoardCell(pos);
            if (!cell || !cell->IsEnabled())
                return disabledBoundCode;
        }
    // An object must lie wholly under one cover: a 2x2 object with a single column inside fails,
    // and so does one split between two adjoining covers, as its cells are tested against one
    // rectangle at a time.
    for (IMultiCellObjectOwnMech* owner : _multiCellObjectOwnMechs)
        for (const TCover* cover : _covers)
            for (BoardCell* cell : cover->Cells)
                if (IMultiCellObject* object = owner->GetMultiCellObjectAtCell(*cell))
                    for (BoardCell* ownCell : object->EnumerateOwnCells())
                        if (!cover->Rect.HasCell(ownCell->Pos()))
                            return partialObjectCode;
    return 0;
}

template <class TCover>
bool CoverMech<TCover>::AllowsGravityRoute(BoardCell& fromCell, BoardCell& toCell,
                                           RouteLink::MovingType /*routeType*/)
{
    // One covered end is enough to close the route, so tiles neither enter nor leave, and two
    // cells under the same cover exchange nothing either.
    return !EitherCovered(fromCell, toCell);
}

template <class TCover>
void CoverMech<TCover>::MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker& marker, BoardCell& fromCell,
                                                                BoardCell& toCell,
                                                                RouteLink::MovingType /*routeType*/)
{
    MarkCoversAtCells(marker, fromCell, toCell);
}

template <class TCover>
void CoverMech<TCover>::ReactOnCellHit(BoardCell& targetCell, Hit& hit)
{
    if (IsCovered(targetCell))
        hit.Stop();
}

template <class TCover>
void CoverMech<TCover>::ReactOnDirectionHit(BoardCell& fromCell, BoardCell& toCell, Hit& hit)
{
    const TCover* cover = CoverAt(fromCell);
    // The null test matters: two uncovered cells both give null and would compare equal, stopping
    // hits on the open board. A hit crossing a cover's edge passes here, and ReactOnCellHit stops
    // it if the target is covered.
    if (cover && cover == CoverAt(toCell))
        hit.Stop();
}

template <class TCover>
std::optional<Match3Core::M3CountRelation> CoverMech<TCover>::GetAccurateRoundGoalProgress(int /*goalSubId*/)
{
    if (_accurateMainGoalProgress)
        return _accurateMainGoalProgress;
    // The sub id argument is not used: the lookup asks for goal 0. Without a goal mech or such a
    // goal the result is empty.
    if (const Goal* goal = _goalMech ? _goalMech->FindRoundGoal(*this, 0) : nullptr)
        return goal->Progress;
    return std::nullopt;
}

template <class TCover>
bool CoverMech<TCover>::IsPresent(const TCover& cover) const
{
    // Turns false as soon as RemoveCover starts, while the cover object itself lives on in
    // _allCovers.
    return std::find(_covers.begin(), _covers.end(), &cover) != _covers.end();
}

template <class TCover>
std::vector<BoardCell*> CoverMech<TCover>::EnumerateCoverCells() const
{
    std::vector<BoardCell*> cells;
    for (const TCover* cover : _covers)
        cells.insert(cells.end(), cover->Cells.begin(), cover->Cells.end());
    return cells;
}

// Call it once per cover: load put one matching lock on each cell, and the scheduled
// FinalizeRemoval takes one off.
template <class TCover>
void CoverMech<TCover>::RemoveCover(TCover& cover)
{
    for (BoardCell* cell : cover.Cells)
        LinkCell(*cell, nullptr);
    // Only the list of present covers forgets it. The lambdas below hold a reference to the cover,
    // which _allCovers keeps alive until they run.
    std::erase(_covers, &cover);
    api->AddCellsLock(cover.Cells);
    OnCoverRemovalStarted(cover);
    const int rows = static_cast<int>(cover.CellRows.size());
    // Three rows are freed at 200, 400 and 600 ms, and FinalizeRemoval is scheduled for 600 ms
    // too, after the last row's action. With one row both fall at 200 ms.
    for (int row = 0; row < rows; ++row)
        api->ScheduleAction(REMOVAL_DURATION_PER_ROW * (row + 1),
                            [this, &cover, row] { FinalizeRowRemoval(cover, row); });
    api->ScheduleAction(REMOVAL_DURATION_PER_ROW * rows, [this, &cover] { FinalizeRemoval(cover); });
}

template <class TCover>
void CoverMech<TCover>::FinalizeRowRemoval(TCover& cover, int localRow)
{
    const std::vector<BoardCell*>& cells = cover.CellRows[static_cast<size_t>(localRow)];
    // Routes and fixed tiles are told of the change while the row is still locked; the lock goes
    // next, and gravity looks last, when the cells can take part.
    api->OnGravityRouteAffected(cells);
    for (BoardCell* cell : cells)
        api->OnFixTilesInCellAffected(*cell);
    api->RemoveCellsLock(cells);
    if (IGravityMech* gravity = api->GravityMech())
        for (BoardCell* cell : cells) {
            // The neighbours are updated because the freed cell changes what can move in or out of
            // them. For cells inside the cover this also reaches the rows above and below.
            gravity->UpdateStateInCell(cell->LeftCell);
            gravity->UpdateStateInCell(cell->RightCell);
            gravity->UpdateStateInCell(cell->UpCell);
            gravity->UpdateStateInCell(cell->DownCell);
        }
}

template <class TCover>
void CoverMech<TCover>::FinalizeRemoval(TCover& cover)
{
    // All the matching locks come off before the single search, so a match spanning several freed
    // rows, or freed cells and their surroundings, can be found whole.
    for (BoardCell* cell : cover.Cells)
        api->RemoveMatchingAtCellLock(*cell, false);
    if (IMatchMech* match = api->MatchMech())
        match->TryDetectMatchInCells(api->UnhiddenCells());
}

template <class TCover>
void CoverMech<TCover>::MarkCoverAtCell(IJetHitCellMarker& marker, BoardCell& cell)
{
    if (TCover* cover = CoverAt(cell))
        MarkCover(marker, *cover);
}

template <class TCover>
void CoverMech<TCover>::MarkAllCovers(IJetHitCellMarker& marker)
{
    // A copy: the list is the mech's own.
    const std::vector<TCover*> covers = _covers;
    for (TCover* cover : covers)
        MarkCover(marker, *cover);
}

template <class TCover>
void CoverMech<TCover>::MarkCoversAtCells(IJetHitCellMarker& marker, BoardCell& first, BoardCell& second)
{
    TCover* firstCover = CoverAt(first);
    TCover* secondCover = CoverAt(second);
    if (firstCover)
        MarkCover(marker, *firstCover);
    // Without the inequality a cover lying over both cells would be marked twice.
    if (secondCover && secondCover != firstCover)
        MarkCover(marker, *secondCover);
}

template <class TCover>
void CoverMech<TCover>::SaveAccurateProgress(std::optional<Match3Core::M3CountRelationState>& state) const
{
    // The reset comes first so that a reused state object does not keep an earlier progress when
    // there is none now.
    state.reset();
    if (_accurateMainGoalProgress) {
        state.emplace();
        _accurateMainGoalProgress->SaveState(*state);
    }
}

template <class TCover>
void CoverMech<TCover>::LoadAccurateProgress(const std::optional<Match3Core::M3CountRelationState>& state)
{
    // Restores into an existing progress only: a saved one is ignored when the mech has none, and
    // an empty state leaves the current one untouched.
    if (_accurateMainGoalProgress && state)
        _accurateMainGoalProgress->LoadState(*state);
}

// The two covers of the game.
template class CoverMech<Blanket>;
// The template's members are defined in this source, so another cover type needs its own
// instantiation here or its calls will not link.
template class CoverMech<Wallpaper>;

} // namespace Norvellan::Match3
