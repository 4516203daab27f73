/*
 * Turns the checked ticket block into the level data's own types, so that the level mech depends
 * on the importer interface and not on the JSON layout. Cell indexes become grid cells through the
 * board area, and block order is kept in both lists. Each call builds new lists.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Ticket/Levels/ITicketLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Ticket/Levels/Importers/Json/TicketMechBlockDataV67.h"

#include <optional>

namespace Norvellan::Match3 {

// The ticket block of version 67 (the goal comes from the goal block).
class TicketMechBlockImporterV67 final : public ElementBlockImporter<TicketMechBlockDataV67>,
                                         public ITicketLevelMechImporter {
public:
    TicketMechBlockImporterV67() : ElementBlockImporter(MechId::TICKET, "TicketMechBlockImporter") {}

    int GetMaxOnBoardScissorsCount() const override { return Data().maxScissorsOnBoard; }
    // The block marks a missing colour by a number below 1, the level data by an empty optional: c
    // = 0 gives no colour, c = 3 gives colour 3.
    std::vector<TicketLevelMech::Scissors> EnumerateScissors() const override
    {
        std::vector<TicketLevelMech::Scissors> scissorsList;
        for (const auto& data : Data().scissorsList)
            scissorsList.push_back(
                {BoardArea().GetCellByIndex(data.p), data.c >= 1 ? std::optional<int>(data.c) : std::nullopt});
        return scissorsList;
    }
    std::vector<TicketLevelMech::TicketTape> EnumerateTicketTapes() const override
    {
        std::vector<TicketLevelMech::TicketTape> tapes;
        for (const auto& data : Data().ticketTapes)
            tapes.push_back({BoardArea().GetCellByIndex(data.p1), BoardArea().GetCellByIndex(data.p2), data.g});
        return tapes;
    }
};

} // namespace Norvellan::Match3
