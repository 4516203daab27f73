/*
 * Parses the text of a conveyor block into belts and rejects data that contradicts itself.
 * ReadJsonText first reads the belts with their direction lists and then looks for duplicate
 * cells, since that check runs across belts. Whether an index lies on the board cannot be told
 * here; the block importer checks it once the board area is known.
 */
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/Importers/Json/ConveyorMechBlockDataV25.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <set>
#include <string>

namespace Norvellan::Match3 {

namespace {

void ReadDirections(const nlohmann::json& object, std::string_view key,
                    std::vector<ConveyorMechBlockDataV25::Direction>& out)
{
    namespace Json = Match3Core::LevelJsonFields;
    BlockJsonFields::ReadObjects(object, key, out, [key](const nlohmann::json& element, auto& direction) {
        Json::Read(element, "p", direction.p);
        Json::Read(element, "d", direction.d);
        // The id is checked here because the importer later hands it to GridDir::FromId without a
        // check of its own.
        if (direction.d < 0 || direction.d >= Match3Core::GridDir::COUNT)
            throw Match3Core::LevelFormatError("conveyor: direction id " + std::to_string(direction.d) + " in \""
                                               + std::string(key) + "\" is not 0 to 8");
    });
}

// Each cell at most once in the list, and (for belts) in no earlier belt.
void CheckUnique(const std::vector<int>& cells, std::set<int>& seen, const std::string& what)
{
    for (const int cell : cells)
        if (!seen.insert(cell).second)
            throw Match3Core::LevelFormatError("conveyor: cell " + std::to_string(cell) + " is twice in " + what);
}

} // namespace

void ConveyorMechBlockDataV25::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "conveyors", conveyors, [](const nlohmann::json& element, Belt& belt) {
        Json::Read(element, "cells", belt.cells);
        ReadDirections(element, "outDirs", belt.outDirs);
        ReadDirections(element, "inDirs", belt.inDirs);
        Json::Read(element, "colorId", belt.colorId);
    });
    // One set serves all belts, so the belts 1, 2 and 2, 3 fail at the second 2, just as a single
    // belt 1, 1 does.
    std::set<int> beltCells;
    for (const Belt& belt : conveyors) {
        CheckUnique(belt.cells, beltCells, "the belts");
        for (const auto* directions : {&belt.outDirs, &belt.inDirs}) {
            std::vector<int> cells;
            for (const Direction& direction : *directions)
                cells.push_back(direction.p);
            // A fresh set for each list: a cell may have both an outgoing and an incoming
            // direction, but not two of the same kind.
            std::set<int> seen;
            CheckUnique(cells, seen, "a belt's direction list");
        }
    }
}

} // namespace Norvellan::Match3
