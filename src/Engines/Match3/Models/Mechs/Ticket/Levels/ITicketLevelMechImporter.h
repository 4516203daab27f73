#pragma once

#include "Engines/Match3/Models/Mechs/Ticket/Levels/TicketLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the ticket level data reads from its block importer.
class ITicketLevelMechImporter {
public:
    virtual ~ITicketLevelMechImporter() = default;
    virtual int GetMaxOnBoardScissorsCount() const = 0;
    virtual std::vector<TicketLevelMech::Scissors> EnumerateScissors() const = 0;
    virtual std::vector<TicketLevelMech::TicketTape> EnumerateTicketTapes() const = 0;
};

} // namespace Norvellan::Match3
