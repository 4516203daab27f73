/*
 * Copies the ticket block's limit, scissors and tapes into the level data through the importer
 * interface, and resets them on disposal.
 */
#include "Engines/Match3/Models/Mechs/Ticket/Levels/TicketLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Ticket/Levels/ITicketLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void TicketLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ITicketLevelMechImporter>(MechId::TICKET);
    MaxScissorsOnBoard = blockImporter.GetMaxOnBoardScissorsCount();
    // Items are appended to what is there, so a second import without a disposal in between would
    // double both lists.
    for (const Scissors& scissors : blockImporter.EnumerateScissors())
        ScissorsList.push_back(scissors);
    for (const TicketTape& tape : blockImporter.EnumerateTicketTapes())
        TicketTapes.push_back(tape);
}

void TicketLevelMech::Dispose()
{
    MaxScissorsOnBoard = 0;
    ScissorsList.clear();
    TicketTapes.clear();
}

} // namespace Norvellan::Match3
