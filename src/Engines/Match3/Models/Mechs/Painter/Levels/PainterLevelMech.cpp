/*
 * Copies the importer's marked cells into the level data, keeping their order and any duplicates.
 */
#include "Engines/Match3/Models/Mechs/Painter/Levels/PainterLevelMech.h"

#include "Engines/Match3/Models/Mechs/Painter/Levels/IPainterLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void PainterLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // Appends without clearing, so importing twice before Dispose keeps both lists.
    for (const Match3Core::GridCell& cell : importer.GetMech<IPainterLevelMechImporter>().EnumerateColorGroupMarkedCells())
        ColorGroupMarkedCells.push_back(cell);
}

} // namespace Norvellan::Match3
