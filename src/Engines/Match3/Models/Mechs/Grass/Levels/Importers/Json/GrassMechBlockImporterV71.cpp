/*
 * Turns the two index lists of a grass block into cells with levels, once the board area is known.
 */
#include "Engines/Match3/Models/Mechs/Grass/Levels/Importers/Json/GrassMechBlockImporterV71.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

GrassMechBlockImporterV71::GrassMechBlockImporterV71() : BlockImporter(MechId::GRASS) {}

void GrassMechBlockImporterV71::LoadBoardArea(const Match3Core::GridRect& boardArea)
{
    // Both lists are checked before the base class gets the area; without source data there is
    // nothing to check.
    if (const GrassMechBlockDataV71* data = SourceData())
        for (const std::vector<int>* list : {&data->elements1, &data->elements2})
            for (const int index : *list)
                Match3Core::CheckBlockCellIndex(GetM3SenderTitle(), "Grass", index, boardArea);
    BlockImporter::LoadBoardArea(boardArea);
}

// Needs LoadBoardArea first. Lists {3} and {7, 3} give cell 3 at level 1, then cells 7 and 3 at
// level 2: duplicates are kept.
std::vector<GrassLevelMech::Element> GrassMechBlockImporterV71::EnumerateElements() const
{
    std::vector<GrassLevelMech::Element> elements;
    const GrassMechBlockDataV71* data = SourceData();
    if (!data)
        return elements;
    for (const int index : data->elements1)
        elements.push_back({BoardArea().GetCellByIndex(index), 1});
    for (const int index : data->elements2)
        elements.push_back({BoardArea().GetCellByIndex(index), 2});
    return elements;
}

} // namespace Norvellan::Match3
