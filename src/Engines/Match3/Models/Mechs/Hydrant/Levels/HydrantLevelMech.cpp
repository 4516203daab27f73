/*
 * Fills the level data with the hydrants that the block importer lists, keeping their order.
 * Import appends, so running it twice without Dispose in between would list each hydrant twice.
 */
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/HydrantLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Levels/IHydrantLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void HydrantLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IHydrantLevelMechImporter>(MechId::HYDRANT);
    for (const Hydrant& hydrant : blockImporter.EnumerateHydrants())
        Hydrants.push_back(hydrant);
}

} // namespace Norvellan::Match3
