/*
 * Copies the TVs from the block importer into the level data in their order; Import appends, so
 * TVs already held stay until Dispose clears them.
 */
#include "Engines/Match3/Models/Mechs/Tv/Levels/TvLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Tv/Levels/ITvLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void TvLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    for (const Tv& tv : importer.GetMech<ITvLevelMechImporter>(MechId::TV).EnumerateTvs())
        Tvs.push_back(tv);
}

} // namespace Norvellan::Match3
