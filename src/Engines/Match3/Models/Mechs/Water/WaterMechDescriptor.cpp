/*
 * Builds the water mech, its level data and the importer that fits a block's version, each as a
 * new object the caller owns.
 */
#include "Engines/Match3/Models/Mechs/Water/WaterMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Water/Levels/Importers/Json/WaterMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/WaterLevelMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> WaterMechDescriptor::CreateMech() const
{
    return std::make_unique<WaterMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> WaterMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<WaterLevelMech>();
}

// The version has to match exactly: 44 gives the V44 importer, while 45 falls through to null. A
// new block version therefore needs its own case here, and the caller has to test the result.
std::unique_ptr<Match3Core::IBlockImporter> WaterMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 20:
        return std::make_unique<WaterMechBlockImporterV20>();
    case 21:
        return std::make_unique<WaterMechBlockImporterV21>();
    case 44:
        return std::make_unique<WaterMechBlockImporterV44>();
    case 52:
        return std::make_unique<WaterMechBlockImporterV52>();
    case 55:
        return std::make_unique<WaterMechBlockImporterV55>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
