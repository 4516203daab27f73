/*
 * Creates the lollipop element's runtime mech, its level data and the JSON importer for a given
 * block version, each as a new object that the caller owns.
 */
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Lollipop/Levels/Importers/Json/LollipopMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/LollipopLevelMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> LollipopMechDescriptor::CreateMech() const
{
    return std::make_unique<LollipopMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> LollipopMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<LollipopLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> LollipopMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 35:
        return std::make_unique<LollipopMechBlockImporterV35>();
    case 44:
        return std::make_unique<LollipopMechBlockImporterV44>();
    case 55:
        return std::make_unique<LollipopMechBlockImporterV55>();
    // Versions match exactly, with no fallback to a neighbour: 36 gives null, not the importer of
    // 35. A new block version therefore needs its own case.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
