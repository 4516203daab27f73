/*
 * Copies the aquarium block's contents out of the importer registered under MechId::AQUARIUM and
 * resets them on Dispose.
 */
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/AquariumLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/IAquariumLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void AquariumLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IAquariumLevelMechImporter>(MechId::AQUARIUM);
    MaxFishFoodsOnBoard = blockImporter.GetMaxOnBoardFishFoodCount();
    // Both loops append, so a repeated Import needs a Dispose in between, or the earlier entries
    // stay in front of the new ones.
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateFishFoodPoses())
        FishFoodPoses.push_back(pos);
    for (const Aquarium& aquarium : blockImporter.EnumerateAquariums())
        Aquariums.push_back(aquarium);
}

void AquariumLevelMech::Dispose()
{
    // Zero means no limit here, not a ban on fish food.
    MaxFishFoodsOnBoard = 0;
    FishFoodPoses.clear();
    Aquariums.clear();
}

} // namespace Norvellan::Match3
