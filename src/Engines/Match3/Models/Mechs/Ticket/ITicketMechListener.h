#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class ScissorsTile;
class TicketTapeCuttingLine;
class TicketTapeTicket;

// The ticket element's view. Durations are round milliseconds.
class ITicketMechListener : public Match3Core::IMechListener {
public:
    virtual ~ITicketMechListener() = default;
    // The line is claimed; the tile is killed right after, so the view takes
    // over its visual now.
    virtual void OnScissorsTransferringStarted(ScissorsTile& scissors, TicketTapeCuttingLine& targetCuttingLine,
                                               int duration) = 0;
    // Before the cut there is tried.
    virtual void OnScissorsTransferringFinished(TicketTapeCuttingLine& cuttingLine) = 0;
    // The freed tickets (never both none) are already marked cutStarted.
    virtual void OnTicketTapeCutStart(TicketTapeCuttingLine& cutLine, TicketTapeTicket* leftCutTicket,
                                      TicketTapeTicket* rightCutTicket) = 0;
    // CUT_APPLY_DELAY later: the freed tickets have left; before the goal rises.
    virtual void OnTicketTapeCutFinish(TicketTapeCuttingLine& cutLine, TicketTapeTicket* leftCutTicket,
                                       TicketTapeTicket* rightCutTicket) = 0;
};

} // namespace Norvellan::Match3
