/*
 * Copies a blocker's level elements out of the importer looked up by mech id, appending them in
 * its order; only Dispose empties the list.
 */
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void CellBlockerLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ICellBlockerLevelMechImporter>(_mechId);
    for (const Element& element : blockImporter.EnumerateElements())
        Elements.push_back(element);
}

} // namespace Norvellan::Match3
