/*
 * Copies the safes from the importer registered under MechId::SAFE into the level data. It
 * appends, so a second Import without Dispose between them would list the safes twice.
 */
#include "Engines/Match3/Models/Mechs/Safe/Levels/SafeLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Safe/Levels/ISafeLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void SafeLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    for (const Safe& safe : importer.GetMech<ISafeLevelMechImporter>(MechId::SAFE).EnumerateSafes())
        Safes.push_back(safe);
}

} // namespace Norvellan::Match3
