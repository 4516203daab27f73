/*
 * Parses the aquarium block's JSON text into plain fields and checks the placement of its objects.
 * ReadJsonText has to run first: on an unread block Check has nothing to claim. Positions stay raw
 * cell indexes until Check turns them into cells for its own use.
 */
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/Importers/Json/AquariumMechBlockDataV65.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"

namespace Norvellan::Match3 {

void AquariumMechBlockDataV65::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxFishFoodOnBoard", maxFishFoodOnBoard);
    Json::Read(object, "fishFoods", fishFoods);
    BlockJsonFields::ReadObjects(object, "aquariums", aquariums, [](const nlohmann::json& element, AquariumData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
        Json::Read(element, "g", item.g);
    });
}

void AquariumMechBlockDataV65::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // Both loops claim through this one object, so a fish food under an aquarium clashes just as
    // two overlapping aquariums do.
    BlockObjectCells cells(importerName, boardArea);
    for (const AquariumData& aquarium : aquariums)
        cells.Claim("Aquarium", cells.RectFrom("Aquarium", aquarium.p, Aquarium::AQUARIUM_SIZE, Aquarium::AQUARIUM_SIZE));
    for (const int fishFood : fishFoods)
        cells.Claim("Fish food", cells.CellOf("Fish food", fishFood));
}

} // namespace Norvellan::Match3
