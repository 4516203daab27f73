/*
 * Creates the objects the aquarium element is made of. Each factory method returns a new object
 * that the caller owns, and the descriptor keeps no pointer to it.
 */
#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Aquarium/AquariumMech.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/AquariumLevelMech.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Levels/Importers/Json/AquariumMechBlockImporterV65.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> AquariumMechDescriptor::CreateMech() const
{
    return std::make_unique<AquariumMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> AquariumMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<AquariumLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> AquariumMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The conditional has the concrete importer's pointer type; the new importer or the null
    // converts to the interface pointer on return.
    return blockVersion == 65 ? std::make_unique<AquariumMechBlockImporterV65>() : nullptr;
}

} // namespace Norvellan::Match3
