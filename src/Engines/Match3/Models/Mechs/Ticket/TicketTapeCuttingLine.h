#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

namespace Norvellan::Match3 {

class TicketTape;
class TicketTapeTicket;

struct TicketTapeCuttingLineState {
    int cutStartTime = -1;
};

// The line between two neighbouring tickets of a tape, where scissors cut.
class TicketTapeCuttingLine final {
public:
    TicketTapeCuttingLine(TicketTape& parentTape, int idx, TicketTapeTicket& leftTicket, TicketTapeTicket& rightTicket);

    bool IsCutStarted() const { return cutStartTime >= 0; }
    void SaveState(TicketTapeCuttingLineState& state) const { state.cutStartTime = cutStartTime; }
    void LoadState(const TicketTapeCuttingLineState& state) { cutStartTime = state.cutStartTime; }

    const int idx;
    TicketTape& ParentTape;
    // The vertical edge on the right of the left ticket's cell.
    const Match3Core::GridEdge Edge;
    TicketTapeTicket& LeftTicket;
    TicketTapeTicket& RightTicket;
    // Round time of the cut's start; -1 before.
    int cutStartTime = -1;
    // What the started cut frees; either may be none.
    TicketTapeTicket* leftCutTicket = nullptr;
    TicketTapeTicket* rightCutTicket = nullptr;
};

} // namespace Norvellan::Match3
