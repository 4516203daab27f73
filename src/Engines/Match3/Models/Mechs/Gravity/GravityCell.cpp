/*
 * Keeps one cell's route links together with facts derived from them: the cells at their other
 * ends and the strengths of the sources. Diagonal links sit in paired lists of links and cells, so
 * a change has to touch both. AddLink and RemoveLink also request stopper checks, which the Fast
 * setters leave out. A restore runs LoadState, has the links recreated, then calls
 * RestoreSecondaryLinkOrder with the same state. The two Check methods compare the kept facts with
 * the links and throw on a difference.
 */
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCellState.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

using Match3Core::GridDir;

namespace {

// The links, and the kept cells beside them, put in the order of their
// other ends (link->*cellOf) as order lists them; any other link goes last.
void ReorderLinks(std::vector<RouteLink*>& links, std::vector<GravityCell*>& cells,
                  const std::vector<GravityCell*>& order, GravityCell* RouteLink::*cellOf)
{
    // With links to A, B, C and the order C, A, the first pass rotates C to the front (C, A, B),
    // the second finds A already in place, and B, which order does not name, stays last.
    std::size_t placed = 0;
    for (GravityCell* cell : order) {
        const auto it = std::find_if(links.begin() + static_cast<std::ptrdiff_t>(placed), links.end(),
                                     [&](const RouteLink* link) { return link->*cellOf == cell; });
        if (it == links.end())
            continue;
        std::rotate(links.begin() + static_cast<std::ptrdiff_t>(placed), it, it + 1);
        ++placed;
    }
    // Rewritten by index from the links, so cells must come in with as many entries as links.
    for (std::size_t i = 0; i < links.size(); ++i)
        cells[i] = links[i]->*cellOf;
}

// Erases one occurrence and keeps the order of the rest; an absent value changes nothing.
template <class T>
void RemoveFirst(std::vector<T*>& list, T* value)
{
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end())
        list.erase(it);
}

} // namespace

// _ownMemos is declared ahead of the two references, so it is already built when they bind to it.
// With given memos it stays null and the references point into the caller's object.
GravityCell::GravityCell(BoardCell& boardCell, GravityMech* mech, GravityCellMemos* memos)
    : boardCell(&boardCell)
    , _ownMemos(memos ? nullptr : std::make_unique<GravityCellMemos>())
    , forcedUpdate(memos ? memos->forcedUpdate : _ownMemos->forcedUpdate)
    , routePlan(memos ? memos->routePlan : _ownMemos->routePlan)
    , _mech(mech)
{
    // Links are made and broken all round long: no allocation once warm.
    _secondarySourceCells.reserve(4);
    _secondaryDestCells.reserve(4);
    _secondarySources.reserve(4);
    _secondaryDests.reserve(4);
    Reset(boardCell, mech);
}

void GravityCell::Reset(BoardCell& cell, GravityMech* mech)
{
    boardCell = &cell;
    _mech = mech;
    outDir = GridDir::DOWN;
    hasGenerator = false;
    generatorDir = GridDir::ZERO;
    isStopper = false;
    isDestForMoveProcess = false;
    trySetStopperStatusScheduled = false;
    tryClearStopperStatusScheduled = false;
    tryStartMoveProcessFromThisScheduled = false;
    routePlan.Forget();
    forcedUpdate.Suspend();
    cellIndex = -1;
    enabledIndex = -1;
    // The slots must stay in the order PASSAGE_INDEX expects, or a direction would find another
    // side's cell.
    _passages = {{{GridDir::LEFT, nullptr}, {GridDir::RIGHT, nullptr}, {GridDir::UP, nullptr}, {GridDir::DOWN, nullptr}}};
    // Drops this cell's side only: the cells at the other ends keep their pointers until they are
    // reset too.
    ForgetLinks();
}

void GravityCell::AddLink(RouteLink& link)
{
    const bool isSource = link.SourceCell == this;
    if (!isSource && link.DestCell != this)
        throw Match3Core::M3Exception(*this, "Гравитационной ячейке присвоен неверный участок пути!");
    // Read before the link is attached, or a first source could not be told from a later one.
    const bool hadSource = PrimarySource != nullptr || !_secondarySources.empty();
    if (link.LinkPriority == RouteLink::Priority::Primary) {
        if (isSource)
            SetPrimaryDest(&link);
        else
            SetPrimarySource(&link);
    } else if (isSource) {
        AddSecondaryLinkForSourceCellFast(link);
    } else {
        AddSecondaryLinkForDestCellFast(link);
    }
    // A new way out may free the cell's tile; a first source may make it a
    // stopper's feeder.
    if (isSource) {
        MarkMoveStartCandidate();
        ScheduleTryClearStopperStatus();
    }
    if (!hadSource && !isSource)
        ScheduleTrySetStopperStatus();
}

void GravityCell::RemoveLink(RouteLink& link)
{
    const bool isSource = link.SourceCell == this;
    if (!isSource && link.DestCell != this)
        throw Match3Core::M3Exception(*this, "У гравитационной ячейки отнимается неверный участок пути!");
    if (link.LinkPriority == RouteLink::Priority::Secondary) {
        if (std::find(_secondarySources.begin(), _secondarySources.end(), &link) != _secondarySources.end()) {
            // The cell is found by value, so the paired lists stay in step only while no two
            // diagonal sources share a source cell.
            RemoveFirst(_secondarySourceCells, link.SourceCell);
            RemoveFirst(_secondarySources, &link);
            // Each strong diagonal source counts 2 above the straight one's bit: a strong straight
            // source and two strong diagonal ones make 5, and losing one diagonal leaves 3.
            if (link.LinkStrength == RouteLink::Strength::Strong)
                _strongSources = static_cast<std::uint8_t>(_strongSources - STRONG_SECONDARY_SOURCE);
        } else if (std::find(_secondaryDests.begin(), _secondaryDests.end(), &link) != _secondaryDests.end()) {
            RemoveFirst(_secondaryDestCells, link.DestCell);
            RemoveFirst(_secondaryDests, &link);
        }
    } else if (PrimaryDest == &link) {
        SetPrimaryDest(nullptr);
    } else if (PrimarySource == &link) {
        SetPrimarySource(nullptr);
    }
    // A lost way out may leave the tile stuck, or open a diagonal one.
    if (isSource) {
        MarkMoveStartCandidate();
        ScheduleTrySetStopperStatus();
    }
}

void GravityCell::AddPrimaryLinkForSourceCellFast(RouteLink& link)
{
    SetPrimaryDest(&link);
    MarkMoveStartCandidate();
}

void GravityCell::AddSecondaryLinkForSourceCellFast(RouteLink& link)
{
    _secondaryDests.push_back(&link);
    _secondaryDestCells.push_back(link.DestCell);
    MarkMoveStartCandidate();
}

void GravityCell::AddSecondaryLinkForDestCellFast(RouteLink& link)
{
    _secondarySources.push_back(&link);
    _secondarySourceCells.push_back(link.SourceCell);
    if (link.LinkStrength == RouteLink::Strength::Strong)
        _strongSources = static_cast<std::uint8_t>(_strongSources + STRONG_SECONDARY_SOURCE);
}

// The link is neither broken nor released, only listed anew: moving a in a, b, c gives b, c, a. It
// must already be listed, as an absent one would simply be added.
void GravityCell::MoveSecondaryDestToBack(RouteLink& link)
{
    RemoveFirst(_secondaryDestCells, link.DestCell);
    RemoveFirst(_secondaryDests, &link);
    AddSecondaryLinkForSourceCellFast(link);
}

void GravityCell::ReleaseBroken(RouteLink* link)
{
    link->BreakLink();
    link->Release();
}

void GravityCell::ClearPrimarySource()
{
    if (PrimarySource)
        ReleaseBroken(PrimarySource);
}

void GravityCell::ClearSecondarySources()
{
    // Walks from the back and checks the size again each time, because breaking a link can shrink
    // the list. If three entries drop to one after the first break, i = 2 is skipped and i = 1 is
    // still handled.
    for (std::size_t i = _secondarySources.size(); i > 0; --i)
        if (i <= _secondarySources.size())
            ReleaseBroken(_secondarySources[i - 1]);
}

void GravityCell::ClearAllLinks(bool keepDestLinks)
{
    ClearPrimarySource();
    ClearSecondarySources();
    if (keepDestLinks)
        return;
    if (PrimaryDest)
        ReleaseBroken(PrimaryDest);
    for (std::size_t i = _secondaryDests.size(); i > 0; --i)
        if (i <= _secondaryDests.size())
            ReleaseBroken(_secondaryDests[i - 1]);
}

// The caller takes over the links and has to release them or put them to use.
GravityCell::DetachedLinks GravityCell::DetachDestinationLinks()
{
    DetachedLinks links;
    if (RouteLink* primary = PrimaryDest) {
        links.Add(primary);
        primary->BreakLink();
    }
    for (std::size_t i = _secondaryDests.size(); i > 0; --i) {
        if (i > _secondaryDests.size())
            continue;
        // Copied out first, since the list entry may be gone once the link is broken.
        RouteLink* link = _secondaryDests[i - 1];
        links.Add(link);
        link->BreakLink();
    }
    return links;
}

std::array<GravityCell*, 4> GravityCell::EnumerateDiagonalAdjCells() const
{
    const auto gravityOf = [](const BoardCell* cell) { return cell ? cell->gravityCell : nullptr; };
    const BoardCell* up = boardCell->UpCell;
    const BoardCell* down = boardCell->DownCell;
    return {
        up ? gravityOf(up->LeftCell) : nullptr,
        up ? gravityOf(up->RightCell) : nullptr,
        down ? gravityOf(down->LeftCell) : nullptr,
        down ? gravityOf(down->RightCell) : nullptr,
    };
}

// Links are saved only as the cells at their diagonal ends, in list order; passages and the
// scheduled flags are left out.
void GravityCell::SaveState(GravityCellState& state) const
{
    state.outDir = outDir;
    state.hasGenerator = hasGenerator;
    state.generatorDir = generatorDir;
    state.isStopper = isStopper;
    state.secondarySourceCells = _secondarySourceCells;
    state.secondaryDestCells = _secondaryDestCells;
}

// Has to run before any link is recreated at this cell, since ForgetLinks would wipe it. Passages
// and the scheduled flags stay as they are.
void GravityCell::LoadState(const GravityCellState& state)
{
    outDir = state.outDir;
    hasGenerator = state.hasGenerator;
    generatorDir = state.generatorDir;
    isStopper = state.isStopper;
    routePlan.Forget();
    forcedUpdate.Forget();
    ForgetLinks();
}

// Straight links need no such step: a cell has at most one each way.
void GravityCell::RestoreSecondaryLinkOrder(const GravityCellState& state)
{
    ReorderLinks(_secondarySources, _secondarySourceCells, state.secondarySourceCells, &RouteLink::SourceCell);
    ReorderLinks(_secondaryDests, _secondaryDestCells, state.secondaryDestCells, &RouteLink::DestCell);
}

void GravityCell::CheckPrimaryCells() const
{
    if (_primarySourceCell != (PrimarySource ? PrimarySource->SourceCell : nullptr)
        || _primaryDestCell != (PrimaryDest ? PrimaryDest->DestCell : nullptr))
        throw Match3Core::M3Exception(*this, "a kept straight link's cell disagrees with the link!");
}

void GravityCell::CheckKeptLinkFacts() const
{
    CheckPrimaryCells();
    const auto isStrong = [](const RouteLink* link) { return link->LinkStrength == RouteLink::Strength::Strong; };
    const auto strongSecondaries = std::count_if(_secondarySources.begin(), _secondarySources.end(), isStrong);
    // The integer division drops the straight source's bit, so 5 gives 2 strong diagonal sources.
    if (((_strongSources & STRONG_PRIMARY_SOURCE) != 0) != (PrimarySource && isStrong(PrimarySource))
        || _strongSources / STRONG_SECONDARY_SOURCE != strongSecondaries
        || _secondarySourceCells.size() != _secondarySources.size() || _secondaryDestCells.size() != _secondaryDests.size())
        throw Match3Core::M3Exception(*this, "a cell's kept link strengths or lists disagree with its links!");
}

std::string GravityCell::ToString() const
{
    return boardCell->ToString();
}

} // namespace Norvellan::Match3
