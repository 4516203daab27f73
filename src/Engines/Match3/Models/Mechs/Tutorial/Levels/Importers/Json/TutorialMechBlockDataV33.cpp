/*
 * Parses the tutorial block's JSON into plain records of cell and edge indexes. ReadJsonText walks
 * the sets and, inside each, its edges, while IsRecord separates null entries from malformed ones.
 * No index is checked against a board here, since the board area is not known at this point.
 */
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/Importers/Json/TutorialMechBlockDataV33.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

namespace {

namespace Fields = Match3Core::LevelJsonFields;

// A null record keeps its defaults, as the level format's mapper does.
bool IsRecord(const nlohmann::json& record, const char* what)
{
    if (record.is_null())
        return false;
    if (!record.is_object())
        throw Match3Core::LevelFormatError(std::string(what) + " is not an object");
    return true;
}

} // namespace

void TutorialMechBlockDataV33::ReadJsonText(std::string_view text)
{
    const nlohmann::json object = Fields::ParseObject(text);
    for (const nlohmann::json& record : Fields::ReadArray(object, "tutorialSets")) {
        TutorialSet set;
        // A null entry is still appended as an empty set, so the position of a set in the list,
        // which is its step number, matches the file.
        if (IsRecord(record, "tutorial set")) {
            Fields::Read(record, "swapCells", set.swapCells);
            Fields::Read(record, "triggerTileCells", set.triggerTileCells);
            Fields::Read(record, "boostActionCells", set.boostActionCells);
            Fields::Read(record, "unhiddenCells", set.unhiddenCells);
            for (const nlohmann::json& edgeRecord : Fields::ReadArray(record, "unhiddenEdges")) {
                UnhiddenEdge edge;
                if (IsRecord(edgeRecord, "unhidden edge")) {
                    Fields::Read(edgeRecord, "p", edge.p);
                    Fields::Read(edgeRecord, "o", edge.o);
                }
                // A null edge record is added with its defaults, p = 0 and o = 0, which is the top
                // edge of cell 0.
                set.unhiddenEdges.push_back(edge);
            }
        }
        tutorialSets.push_back(std::move(set));
    }
}

} // namespace Norvellan::Match3
