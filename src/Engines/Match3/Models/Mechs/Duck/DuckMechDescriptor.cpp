/*
 * Creates the duck mech and chooses its block importer, adding two duck-only versions to those the
 * guidable tile base already handles.
 */
#include "Engines/Match3/Models/Mechs/Duck/DuckMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Duck/DuckMech.h"
#include "Engines/Match3/Models/Mechs/Duck/Levels/Importers/Json/DuckMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockImporterV36.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> DuckMechDescriptor::CreateMech() const
{
    return std::make_unique<DuckMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> DuckMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (auto importer = GuidableTileMechDescriptor::CreateDataBlockImporter(blockVersion))
        return importer;
    if (blockVersion == 20)
        return std::make_unique<DuckMechBlockImporterV20>();
    // Version 31 shares the importer of version 36, which serves more than one element; passing
    // Id() ties this one to the ducks.
    if (blockVersion == 31)
        return std::make_unique<GuidableTileMechBlockImporterV36>(Id());
    return nullptr;
}

} // namespace Norvellan::Match3
