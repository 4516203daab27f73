#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3/Models/Mechs/Ticket/Levels/TicketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTapeCuttingLine.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTapeTicket.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;

// A tape's saved state: its ends and, by idx, its tickets' and lines' states.
struct TicketTapeState {
    TicketTapeTicket* leftmostTicket = nullptr;
    TicketTapeTicket* rightmostTicket = nullptr;
    TicketTapeCuttingLine* leftmostAvailableCuttingLine = nullptr;
    TicketTapeCuttingLine* rightmostAvailableCuttingLine = nullptr;
    std::vector<TicketTapeTicketState> ticketStatesByIdx;
    std::vector<TicketTapeCuttingLineState> cuttingLineStatesByIdx;
};

// A horizontal strip of tickets, one per cell, with a cutting line between
// every two. Scissors claim its lines from both ends inwards, so the
// unclaimed lines stay one unbroken run; a cut frees the tickets it
// separates from the rest.
class TicketTape final : public IMultiCellObject {
public:
    // A cut frees the ticket beside an already cut line only this long after that cut started.
    static constexpr int TICKET_CUT_DELAY = 200;

    // The tape runs rightwards along the begin cell's row.
    TicketTape(const TicketLevelMech::TicketTape& levelTape, MechApi& api, int idx);

    int AvailableCuttingLineCount() const;
    bool IsOutOfTickets() const { return !_leftmostTicket || !_rightmostTicket; }
    int GetTicketCount() const;
    std::vector<TicketTapeTicket*> EnumerateTickets() const;
    std::vector<BoardCell*> EnumerateOwnCells() override;
    int GroupId() const { return _groupId; }

    void ReserveCuttingLineForCut(TicketTapeCuttingLine& line);
    // The tickets a cut at the line frees now (left, right); none, none
    // while a neighbouring cut is too fresh.
    std::pair<TicketTapeTicket*, TicketTapeTicket*> GetCutTickets(const TicketTapeCuttingLine& line,
                                                                  int currentTime) const;
    // Takes the line's cut tickets off the tape.
    void ApplyCut(TicketTapeCuttingLine& line, MechApi& api);

    TicketTapeState CreateState() const;
    void SaveState(TicketTapeState& state) const;
    void LoadState(const TicketTapeState& state);

    const int idx;
    TicketTapeCuttingLine* LeftmostAvailableCuttingLine = nullptr;
    TicketTapeCuttingLine* RightmostAvailableCuttingLine = nullptr;

private:
    int _groupId = 0;
    std::vector<std::unique_ptr<TicketTapeTicket>> _tickets;
    std::vector<std::unique_ptr<TicketTapeCuttingLine>> _lines;
    TicketTapeTicket* _leftmostTicket = nullptr;
    TicketTapeTicket* _rightmostTicket = nullptr;
};

} // namespace Norvellan::Match3
