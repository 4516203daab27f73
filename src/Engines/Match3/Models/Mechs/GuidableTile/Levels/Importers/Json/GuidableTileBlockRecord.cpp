/*
 * Turns the JSON text of a guidable element's block into a record, and the record into board cells
 * and a legacy goal. Cells are stored as plain indexes, because the board area is not known while
 * reading; CheckCells has to pass before CellsOf converts them.
 */
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string>

namespace Norvellan::Match3 {

namespace {

// A cell index list: plain indexes, or records whose "p" is the index (the
// form some older files store their start tiles in).
void ReadIndexes(const nlohmann::json& object, std::string_view key, std::vector<int>& out)
{
    namespace Json = Match3Core::LevelJsonFields;
    for (const nlohmann::json& element : Json::ReadArray(object, key)) {
        int index = 0;
        // Both forms end up as the same number: {"p": 12} and a bare 12 each give 12. The bare
        // value is wrapped in a small object under the list's key so that the same Read call can
        // handle it.
        if (element.is_object())
            Json::Read(element, "p", index);
        else
            Json::Read(nlohmann::json{{std::string(key), element}}, key, index);
        out.push_back(index);
    }
}

} // namespace

void GuidableTileBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxTotal", maxTotal);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    ReadIndexes(object, fields.tilesKey, tiles);
    ReadIndexes(object, "receivers", receivers);
    // Goal fields are read only for records whose format has them; otherwise the members keep the
    // values they had.
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void GuidableTileBlockRecord::CheckCells(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const std::vector<int>* list : {&tiles, &receivers})
        for (const int index : *list)
            Match3Core::CheckBlockCellIndex(importerName, "Guidable tile", index, boardArea);
}

std::vector<Match3Core::GridCell> GuidableTileBlockRecord::CellsOf(const std::vector<int>& indexes,
                                                                   const Match3Core::GridRect& boardArea)
{
    std::vector<Match3Core::GridCell> cells;
    cells.reserve(indexes.size());
    for (const int index : indexes)
        cells.push_back(boardArea.GetCellByIndex(index));
    return cells;
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> GuidableTileBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // The goal asks for the whole budget. The last value is true only when the placed tiles use it
    // up: a maxTotal of 3 with three tiles gives true, with two tiles false.
    return {{maxTotal, 0, maxTotal == static_cast<int>(tiles.size())}};
}

} // namespace Norvellan::Match3
