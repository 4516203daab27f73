#pragma once

#include "Engines/Match3/Models/Mechs/Ticket/TicketTape.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// The ticket element's snapshot: its scissors, the tapes still standing in
// target order, every tape's state by idx, its counts.
class TicketMechState final : public Match3Core::BaseMechState {
public:
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    std::vector<Match3Core::BaseTileState*> scissorsList;
    std::vector<TicketTape*> ticketTapes;
    std::vector<TicketTapeState> ticketTapeStatesByIdx;
    Match3Core::M3CountRelationState tileCreationProgress;
};

} // namespace Norvellan::Match3
