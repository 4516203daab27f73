/*
 * Copies the two limits and the placed globes out of the block importer, so the mech reads them
 * without knowing the block version. Import appends to the globe list, so Dispose has to come
 * before a second import or the earlier globes would stay.
 */
#include "Engines/Match3/Models/Mechs/SnowGlobe/Levels/SnowGlobeLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void SnowGlobeLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<ISnowGlobeLevelMechImporter>(MechId::SNOW_GLOBE);
    MaxTotalGlobes = blockImporter.GetMaxTotalGlobesCount();
    MaxGlobesOnBoard = blockImporter.GetMaxOnBoardGlobesCount();
    for (const SnowGlobe& globe : blockImporter.EnumerateGlobes())
        Globes.push_back(globe);
}

void SnowGlobeLevelMech::Dispose()
{
    MaxTotalGlobes = 0;
    MaxGlobesOnBoard = 0;
    Globes.clear();
}

} // namespace Norvellan::Match3
