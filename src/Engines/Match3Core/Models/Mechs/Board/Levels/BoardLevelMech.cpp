/*
 * Copies the board part of a level out of its importer: first the area, then the enabled cells,
 * appended in the importer's order, so EnabledCells is expected to start empty.
 */
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"

#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"

namespace Norvellan::Match3Core {

void BoardLevelMech::Import(IBaseLevelImporter& importer)
{
    const auto& boardImporter = importer.GetMech<IBoardLevelMechImporter>();
    Area = boardImporter.GetBoardArea();
    for (const GridCell& cell : boardImporter.EnumerateEnabledBoardCells())
        EnabledCells.push_back(cell);
}

} // namespace Norvellan::Match3Core
