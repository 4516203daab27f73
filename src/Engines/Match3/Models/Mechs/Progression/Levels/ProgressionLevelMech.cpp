/*
 * Fills the level's page list from the block importer, appending in the importer's order, so the
 * list must be empty beforehand.
 */
#include "Engines/Match3/Models/Mechs/Progression/Levels/ProgressionLevelMech.h"

#include "Engines/Match3/Models/Mechs/Progression/Levels/IProgressionLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void ProgressionLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    for (const Match3Core::GridRect& page : importer.GetMech<IProgressionLevelMechImporter>().GetPages())
        Pages.push_back(page);
}

} // namespace Norvellan::Match3
