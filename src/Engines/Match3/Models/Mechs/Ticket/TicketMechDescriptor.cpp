/*
 * Builds the ticket element's round mech, level mech and level data importer, each as a new object
 * that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/Ticket/TicketMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Ticket/Levels/Importers/Json/TicketMechBlockImporterV67.h"
#include "Engines/Match3/Models/Mechs/Ticket/Levels/TicketLevelMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> TicketMechDescriptor::CreateMech() const
{
    return std::make_unique<TicketMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> TicketMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<TicketLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> TicketMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The nullptr branch takes the importer's unique_ptr type and then converts to the interface,
    // so callers must test the result.
    return blockVersion == 67 ? std::make_unique<TicketMechBlockImporterV67>() : nullptr;
}

} // namespace Norvellan::Match3
