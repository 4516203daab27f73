/*
 * Copies the casket entries supplied by the level's importer into the level data.
 */
#include "Engines/Match3/Models/Mechs/Casket/Levels/CasketLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void CasketLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // Entries are appended, so importing twice without Dispose keeps both sets.
    for (const Casket& casket : importer.GetMech<ICasketLevelMechImporter>(MechId::CASKET).EnumerateCaskets())
        Caskets.push_back(casket);
}

} // namespace Norvellan::Match3
