/*
 * Builds a tape as a chain of tickets joined by cutting lines, and shrinks it as cuts are made. A
 * line is first reserved, which narrows the free run; GetCutTickets then decides what its cut
 * frees, and ApplyCut later takes those tickets off and moves the tape's ends. Tickets and lines
 * stay allocated after they leave the tape, so the raw pointers between them and in saved states
 * remain valid. The walks, the count and the state code all go by the two end pointers.
 */
#include "Engines/Match3/Models/Mechs/Ticket/TicketTape.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <stdexcept>

namespace Norvellan::Match3 {

TicketTapeTicket::TicketTapeTicket(TicketTape& parentTape, int idx, BoardCell& cell, MechApi& api)
    : idx(idx), ParentTape(parentTape), Cell(cell)
{
    // The cell keeps a raw pointer to this ticket, so the ticket must not move in memory; the tape
    // holds it by unique_ptr for that.
    cell.ticket = this;
    api.AddMatchingAtCellLock(cell);
}

void TicketTapeTicket::OnRemove(MechApi& api)
{
    IsRemoved = true;
    // Cleared before the lock goes, so code that runs during the unlock already finds the cell
    // uncovered. A pointer to another ticket is left alone.
    if (Cell.ticket == this)
        Cell.ticket = nullptr;
    // Gives back the lock taken in the constructor, so this method should run once per ticket
    // laid.
    api.RemoveMatchingAtCellLock(Cell, false);
}

void TicketTapeTicket::SaveState(TicketTapeTicketState& state) const
{
    state.isRemoved = IsRemoved;
    state.cutStarted = cutStarted;
}

void TicketTapeTicket::LoadState(const TicketTapeTicketState& state)
{
    IsRemoved = state.isRemoved;
    cutStarted = state.cutStarted;
}

TicketTapeCuttingLine::TicketTapeCuttingLine(TicketTape& parentTape, int idx, TicketTapeTicket& leftTicket,
                                             TicketTapeTicket& rightTicket)
    : idx(idx), ParentTape(parentTape), Edge(leftTicket.Cell.Pos().RightEdge()), LeftTicket(leftTicket),
      RightTicket(rightTicket)
{
}

TicketTape::TicketTape(const TicketLevelMech::TicketTape& levelTape, MechApi& api, int idx)
    : idx(idx), _groupId(levelTape.GroupId)
{
    const int count = levelTape.Size();
    BoardCell* cell = api.GetBoardCell(levelTape.BeginPos);
    for (int i = 0; i < count; ++i) {
        // Covers both a begin position off the board and a row that ends too early: four tickets
        // begun two cells from the end fail at i = 2.
        if (!cell)
            throw Match3Core::M3Exception("TicketTape", "ticket tape " + std::to_string(idx) + " runs off the board!", {}, 2);
        _tickets.push_back(std::make_unique<TicketTapeTicket>(*this, i, *cell, api));
        cell = cell->RightCell;
    }
    for (int i = 0; i + 1 < count; ++i) {
        TicketTapeTicket& left = *_tickets[static_cast<std::size_t>(i)];
        TicketTapeTicket& right = *_tickets[static_cast<std::size_t>(i + 1)];
        auto& line = _lines.emplace_back(std::make_unique<TicketTapeCuttingLine>(*this, i, left, right));
        left.RightCuttingLine = line.get();
        right.LeftCuttingLine = line.get();
    }
    if (!_tickets.empty()) {
        _leftmostTicket = _tickets.front().get();
        _rightmostTicket = _tickets.back().get();
    }
    // A tape of one ticket has no line, so both ends of the free run stay null and it offers
    // nothing to cut.
    if (!_lines.empty()) {
        LeftmostAvailableCuttingLine = _lines.front().get();
        RightmostAvailableCuttingLine = _lines.back().get();
    }
}

int TicketTape::AvailableCuttingLineCount() const
{
    if (!LeftmostAvailableCuttingLine || !RightmostAvailableCuttingLine)
        return 0;
    return RightmostAvailableCuttingLine->Edge.col - LeftmostAvailableCuttingLine->Edge.col + 1;
}

int TicketTape::GetTicketCount() const
{
    return static_cast<int>(EnumerateTickets().size());
}

std::vector<TicketTapeTicket*> TicketTape::EnumerateTickets() const
{
    std::vector<TicketTapeTicket*> tickets;
    if (!_leftmostTicket)
        return tickets;
    for (TicketTapeTicket* ticket = _leftmostTicket;; ticket = &ticket->RightCuttingLine->RightTicket) {
        tickets.push_back(ticket);
        // The right end is tested before stepping, because the ticket there may still have a line
        // to a neighbour that is gone. A lone ticket has no line to follow.
        if (ticket == _rightmostTicket || !ticket->RightCuttingLine)
            break;
    }
    return tickets;
}

std::vector<BoardCell*> TicketTape::EnumerateOwnCells()
{
    std::vector<BoardCell*> cells;
    for (TicketTapeTicket* ticket : EnumerateTickets())
        cells.push_back(&ticket->Cell);
    return cells;
}

void TicketTape::ReserveCuttingLineForCut(TicketTapeCuttingLine& line)
{
    // The last free line is being taken, so the run becomes empty.
    if (LeftmostAvailableCuttingLine == RightmostAvailableCuttingLine) {
        LeftmostAvailableCuttingLine = nullptr;
        RightmostAvailableCuttingLine = nullptr;
    } else if (&line == LeftmostAvailableCuttingLine) {
        LeftmostAvailableCuttingLine = line.RightTicket.RightCuttingLine;
    } else {
        RightmostAvailableCuttingLine = line.LeftTicket.LeftCuttingLine;
    }
}

std::pair<TicketTapeTicket*, TicketTapeTicket*> TicketTape::GetCutTickets(const TicketTapeCuttingLine& line,
                                                                          int currentTime) const
{
    const TicketTapeCuttingLine* q = line.LeftTicket.LeftCuttingLine;
    const TicketTapeCuttingLine* p = line.RightTicket.RightCuttingLine;
    const auto isReady = [currentTime](const TicketTapeCuttingLine* neighbour) {
        // The started test must come first: an unstarted line holds -1, and -1 + 200 would pass as
        // ready from time 199 on.
        return neighbour->IsCutStarted() && currentTime >= neighbour->cutStartTime + TICKET_CUT_DELAY;
    };
    // A ticket leaves with the later of the two cuts beside it. If the line beyond it is uncut,
    // the ticket stays for that line's cut; at the tape's end there is no such line and it is
    // freed at once.
    TicketTapeTicket* left = (line.LeftTicket.cutStarted || (q && !isReady(q))) ? nullptr : &line.LeftTicket;
    TicketTapeTicket* right = (line.RightTicket.cutStarted || (p && !isReady(p))) ? nullptr : &line.RightTicket;
    // Neighbouring cuts that have all started, one of them too freshly: wait for it.
    const bool allStarted = (!q || q->IsCutStarted()) && (!p || p->IsCutStarted());
    const bool anyFresh = (q && !isReady(q)) || (p && !isReady(p));
    if (allStarted && anyFresh)
        return {nullptr, nullptr};
    return {left, right};
}

void TicketTape::ApplyCut(TicketTapeCuttingLine& line, MechApi& api)
{
    // Both pointers must have been filled in when the cut started; they are not worked out again
    // here.
    TicketTapeTicket* left = line.leftCutTicket;
    TicketTapeTicket* right = line.rightCutTicket;
    // Both sides free means nothing else is left standing, so the tape becomes empty.
    if (left && right) {
        _leftmostTicket = nullptr;
        _rightmostTicket = nullptr;
    } else if (right) {
        _rightmostTicket = &line.LeftTicket;
    } else if (left) {
        _leftmostTicket = &line.RightTicket;
    } else {
        throw std::logic_error("invalid operation");
    }
    // The ends have moved by now, so code that runs while a cell is unlocked sees the shortened
    // tape.
    if (left)
        left->OnRemove(api);
    if (right)
        right->OnRemove(api);
}

TicketTapeState TicketTape::CreateState() const
{
    TicketTapeState state;
    state.ticketStatesByIdx.resize(_tickets.size());
    state.cuttingLineStatesByIdx.resize(_lines.size());
    return state;
}

void TicketTape::SaveState(TicketTapeState& state) const
{
    state.leftmostTicket = _leftmostTicket;
    state.rightmostTicket = _rightmostTicket;
    state.leftmostAvailableCuttingLine = LeftmostAvailableCuttingLine;
    state.rightmostAvailableCuttingLine = RightmostAvailableCuttingLine;
    // Sized here as well, so a state that did not come from CreateState can be filled too.
    state.ticketStatesByIdx.resize(_tickets.size());
    state.cuttingLineStatesByIdx.resize(_lines.size());
    for (const TicketTapeTicket* ticket : EnumerateTickets()) {
        ticket->SaveState(state.ticketStatesByIdx[static_cast<std::size_t>(ticket->idx)]);
        // The line right of the last ticket leads off the standing tape and is skipped.
        if (ticket != _rightmostTicket && ticket->RightCuttingLine) {
            const TicketTapeCuttingLine& line = *ticket->RightCuttingLine;
            line.SaveState(state.cuttingLineStatesByIdx[static_cast<std::size_t>(line.idx)]);
        }
    }
}

void TicketTape::LoadState(const TicketTapeState& state)
{
    // The ends must be restored first, because the walk below follows them to find which tickets
    // and lines to load. They point to this tape's own tickets, so a state fits only the tape that
    // saved it.
    _leftmostTicket = state.leftmostTicket;
    _rightmostTicket = state.rightmostTicket;
    LeftmostAvailableCuttingLine = state.leftmostAvailableCuttingLine;
    RightmostAvailableCuttingLine = state.rightmostAvailableCuttingLine;
    for (TicketTapeTicket* ticket : EnumerateTickets()) {
        ticket->LoadState(state.ticketStatesByIdx.at(static_cast<std::size_t>(ticket->idx)));
        if (ticket != _rightmostTicket && ticket->RightCuttingLine) {
            TicketTapeCuttingLine& line = *ticket->RightCuttingLine;
            line.LoadState(state.cuttingLineStatesByIdx.at(static_cast<std::size_t>(line.idx)));
        }
    }
}

} // namespace Norvellan::Match3
