/*
 * Reads the ticket block from JSON into plain lists, then checks those lists against the board
 * area. Reading does no checking of positions or colours itself, so the data is fit for import
 * only after the check has passed. Positions stay cell indexes here, and the check turns them into
 * cells only to test them.
 */
#include "Engines/Match3/Models/Mechs/Ticket/Levels/Importers/Json/TicketMechBlockDataV67.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

namespace Norvellan::Match3 {

void TicketMechBlockDataV67::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxScissorsOnBoard", maxScissorsOnBoard);
    BlockJsonFields::ReadObjects(object, "scissorsList", scissorsList,
                                 [](const nlohmann::json& element, ScissorsData& item) {
                                     Json::Read(element, "p", item.p);
                                     Json::Read(element, "c", item.c);
                                 });
    BlockJsonFields::ReadObjects(object, "ticketTapes", ticketTapes,
                                 [](const nlohmann::json& element, TicketTapeData& item) {
                                     Json::Read(element, "p1", item.p1);
                                     Json::Read(element, "p2", item.p2);
                                     Json::Read(element, "g", item.g);
                                 });
}

void TicketMechBlockDataV67::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // Tapes are claimed in their own set of cells, so a tape collides with another tape but not
    // with scissors.
    BlockObjectCells tapeCells(importerName, boardArea);
    for (const TicketTapeData& tape : ticketTapes) {
        const Match3Core::GridCell begin = tapeCells.CellOf("Ticket tape", tape.p1);
        const Match3Core::GridCell end = tapeCells.CellOf("Ticket tape", tape.p2);
        // A tape needs at least one boundary between two of its tickets: columns 2 to 3 pass,
        // columns 2 to 2 or 3 to 2 fail.
        if (end.col <= begin.col)
            tapeCells.Fail("Ticket tape from " + begin.ToString() + " to " + end.ToString()
                           + " does not run rightwards over two cells or more!");
        // The row of the end cell is ignored: from row 4, column 1 to row 6, column 3 the claim
        // covers row 4, columns 1 to 3, the same cells the level data's tape occupies.
        tapeCells.Claim("Ticket tape", Match3Core::GridRect(begin, Match3Core::GridCell(begin.row, end.col)));
    }
    // Scissors lie under tickets or beside them; two never share a cell.
    BlockObjectCells scissorsCells(importerName, boardArea);
    for (const ScissorsData& scissors : scissorsList) {
        scissorsCells.Claim("Scissors", scissorsCells.CellOf("Scissors", scissors.p));
        CheckBlockColorId(importerName, "Scissors", scissors.c);
    }
}

} // namespace Norvellan::Match3
