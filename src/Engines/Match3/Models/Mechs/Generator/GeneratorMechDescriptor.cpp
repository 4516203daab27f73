/*
 * Creates the objects behind the generator mech: the mech itself, its level data, and the importer
 * that matches a level block's version. Each call makes a new object and gives the caller sole
 * ownership. The level data takes its content from an importer when GeneratorLevelMech::Import
 * runs.
 */
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockImporterV50.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> GeneratorMechDescriptor::CreateMech() const
{
    return std::make_unique<GeneratorMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> GeneratorMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<GeneratorLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> GeneratorMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 20)
        return std::make_unique<GeneratorMechBlockImporterV20>();
    if (blockVersion == 50)
        return std::make_unique<GeneratorMechBlockImporterV50>();
    // Versions are matched exactly, so 30 gets null rather than the version-20 importer.
    return nullptr;
}

} // namespace Norvellan::Match3
