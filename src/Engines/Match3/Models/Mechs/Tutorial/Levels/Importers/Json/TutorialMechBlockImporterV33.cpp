/*
 * Turns the index lists of the parsed tutorial block into ordered sets of board positions and
 * edges, one ActionsSet for each record. Every index passes through IndexInRows before it is
 * converted, with one extra row permitted for edges.
 */
#include "Engines/Match3/Models/Mechs/Tutorial/Levels/Importers/Json/TutorialMechBlockImporterV33.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

namespace {

using Match3Core::GridCell;
using Match3Core::GridRect;

// Cell indexes come from the level file; one that lies beyond rowLimit rows
// of the area is left out rather than wrapped or overflowed.
bool IndexInRows(const GridRect& area, int index, int rowLimit)
{
    // The product is taken in long long so that a large row limit cannot overflow int. With 9
    // columns and a limit of 9 rows, indexes 0 to 80 pass and 81 does not.
    return area.colCount > 0 && index >= 0
           && static_cast<long long>(index) < static_cast<long long>(rowLimit) * area.colCount;
}

void AddCells(const GridRect& area, const std::vector<int>& indexes, Match3Core::M3OrderedSet<GridCell>& cells)
{
    for (const int index : indexes)
        if (IndexInRows(area, index, area.rowCount))
            cells.Add(area.GetCellByIndex(index));
}

} // namespace

TutorialMechBlockImporterV33::TutorialMechBlockImporterV33() : BlockImporter(MechId::TUTORIAL) {}

std::vector<TutorialLevelMech::ActionsSet> TutorialMechBlockImporterV33::EnumerateActionsSets() const
{
    std::vector<TutorialLevelMech::ActionsSet> sets;
    const TutorialMechBlockDataV33* data = SourceData();
    if (!data)
        return sets;
    const GridRect& area = BoardArea();
    sets.reserve(data->tutorialSets.size());
    for (const TutorialMechBlockDataV33::TutorialSet& record : data->tutorialSets) {
        // The set is added before its indexes are filtered, so a record that loses all of them
        // still counts as a step and later steps keep their numbers.
        TutorialLevelMech::ActionsSet& set = sets.emplace_back();
        AddCells(area, record.swapCells, set.swapPoses);
        AddCells(area, record.triggerTileCells, set.triggerTilePoses);
        AddCells(area, record.boostActionCells, set.boostActionPoses);
        AddCells(area, record.unhiddenCells, set.unhiddenPoses);
        for (const TutorialMechBlockDataV33::UnhiddenEdge& edge : record.unhiddenEdges) {
            // The extra row lets an edge name the bottom border: on a 9 by 9 area, p = 81 with o =
            // 0 is the top edge of the cell just below column 0.
            if (!IndexInRows(area, edge.p, area.rowCount + 1))
                continue;
            const GridCell cell = area.GetCellByIndex(edge.p);
            set.unhiddenEdges.Add(edge.o == 2 ? cell.LeftEdge() : cell.TopEdge());
        }
    }
    return sets;
}

} // namespace Norvellan::Match3
