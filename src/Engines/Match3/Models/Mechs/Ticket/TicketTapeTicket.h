#pragma once

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;
class TicketTape;
class TicketTapeCuttingLine;

// A ticket's saved flags.
struct TicketTapeTicketState {
    bool isRemoved = false;
    bool cutStarted = false;
};

// One ticket of a tape: it covers its cell, whose tile then takes part in no
// match (the cell carries a matching lock while the ticket lies there).
class TicketTapeTicket final {
public:
    TicketTapeTicket(TicketTape& parentTape, int idx, BoardCell& cell, MechApi& api);

    void OnRemove(MechApi& api);
    void SaveState(TicketTapeTicketState& state) const;
    void LoadState(const TicketTapeTicketState& state);

    // Position on the tape, from the left.
    const int idx;
    TicketTape& ParentTape;
    BoardCell& Cell;
    // None at the tape's ends.
    TicketTapeCuttingLine* LeftCuttingLine = nullptr;
    TicketTapeCuttingLine* RightCuttingLine = nullptr;
    bool IsRemoved = false;
    // A cut that frees this ticket has started.
    bool cutStarted = false;
};

} // namespace Norvellan::Match3
