/*
 * Turns the parsed version 65 block into the types the aquarium level data stores.
 * AquariumLevelMech::Import reaches it through IAquariumLevelMechImporter, and each getter builds
 * its result from Data() at the time of the call, in block order.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/IAquariumLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/Importers/Json/AquariumMechBlockDataV65.h"

namespace Norvellan::Match3 {

class AquariumMechBlockImporterV65 final : public ElementBlockImporter<AquariumMechBlockDataV65>,
                                           public IAquariumLevelMechImporter {
public:
    AquariumMechBlockImporterV65() : ElementBlockImporter(MechId::AQUARIUM, "AquariumMechBlockImporter") {}

    int GetMaxOnBoardFishFoodCount() const override { return Data().maxFishFoodOnBoard; }
    std::vector<Match3Core::GridCell> EnumerateFishFoodPoses() const override
    {
        std::vector<Match3Core::GridCell> poses;
        // The block stores indexes, which gain a position only through BoardArea(); the same
        // conversion gives an aquarium its top-left cell.
        for (const int index : Data().fishFoods)
            poses.push_back(BoardArea().GetCellByIndex(index));
        return poses;
    }
    std::vector<AquariumLevelMech::Aquarium> EnumerateAquariums() const override
    {
        std::vector<AquariumLevelMech::Aquarium> aquariums;
        for (const auto& data : Data().aquariums)
            aquariums.push_back({{BoardArea().GetCellByIndex(data.p), Aquarium::AQUARIUM_SIZE, Aquarium::AQUARIUM_SIZE},
                                 data.c,
                                 data.g});
        return aquariums;
    }
};

} // namespace Norvellan::Match3
