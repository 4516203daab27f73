/*
 * Copies a strip element's strips from its importer into the level data, asking by _mechId because
 * different strip elements share the one importer interface.
 */
#include "Engines/Match3/Models/Mechs/Strip/Levels/StripLevelMech.h"

#include "Engines/Match3/Models/Mechs/Strip/Levels/IStripLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void StripLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    for (const Strip& strip : importer.GetMech<IStripLevelMechImporter>(_mechId).EnumerateStrips())
        Strips.push_back(strip);
}

} // namespace Norvellan::Match3
