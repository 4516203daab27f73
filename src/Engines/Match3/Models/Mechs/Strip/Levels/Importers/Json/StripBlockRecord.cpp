/*
 * Reads a strip block's JSON into plain numbers, checks them against the board and derives the
 * legacy goal. ReadFields lets the caller's Fields say which keys the version has, so one record
 * serves several block layouts. Check relies on the strips already read and tests each value
 * before using it in a later step.
 */
#include "Engines/Match3/Models/Mechs/Strip/Levels/Importers/Json/StripBlockRecord.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3Core/Grid/GridDir.h"

#include <algorithm>
#include <string>

namespace Norvellan::Match3 {

void StripBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, fields.stripsKey, strips, [&fields](const nlohmann::json& element, StripData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "d", item.d);
        Json::Read(element, "l", item.l);
        // A block has either a colour or a look per strip; the one not read stays 0.
        if (fields.hasColor)
            Json::Read(element, "c", item.c);
        else
            Json::Read(element, "v", item.v);
    });
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void StripBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea,
                             std::string_view kind, int minLength) const
{
    BlockObjectCells cells(importerName, boardArea);
    const std::string name(kind);
    for (const StripData& strip : strips) {
        const Match3Core::GridCell head = cells.CellOf(kind, strip.p);
        // Has to precede the FromId call below, which is given only ids 1 to 4.
        if (strip.d < 1 || strip.d > 4)
            cells.Fail(name + " at " + head.ToString() + " has no main direction: " + std::to_string(strip.d) + "!");
        // A hit would drive a shorter one below nothing.
        if (strip.l < minLength)
            cells.Fail(name + " at " + head.ToString() + " is " + std::to_string(strip.l) + " cells long, under "
                       + std::to_string(minLength) + "!");
        // Longer than the board's longer side it leaves the board whatever its
        // direction; told before its end is summed, which would overflow.
        if (strip.l > std::max(boardArea.rowCount, boardArea.colCount))
            cells.Fail(name + " at " + head.ToString() + " is " + std::to_string(strip.l)
                       + " cells long, out of the board area " + boardArea.ToString() + "!");
        const Match3Core::GridVector step = Match3Core::GridDir::FromId(strip.d).Vector();
        // The head counts as the first cell, so the end lies l - 1 steps away: a strip of length 3
        // going right from column 3 ends in column 5.
        const Match3Core::GridCell end(head.row + step.deltaRow * (strip.l - 1), head.col + step.deltaCol * (strip.l - 1));
        // Claims the whole strip, so that a later strip on any of its cells is found.
        cells.Claim(kind, Match3Core::GridRect(head, end));
        CheckBlockColorId(importerName, name, strip.c);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> StripBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // The amount is the number of strips read, not the block's goal field: four strips give a goal
    // of 4.
    return {{static_cast<int>(strips.size()), 0, true}};
}

} // namespace Norvellan::Match3
