/*
 * Creates the progression mech, its level data and the importer that fits a block's version. The
 * current version 31 and the legacy versions 20 and 23 have separate methods, and only the legacy
 * one also looks at the block id. Results are new objects owned by the caller, or null where no
 * importer fits.
 */
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionLegacyBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionLegacyBlockImporterV23.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionMechBlockImporterV31.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/ProgressionLevelMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ProgressionMechDescriptor::CreateMech() const
{
    return std::make_unique<ProgressionMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> ProgressionMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<ProgressionLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> ProgressionMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 31)
        return std::make_unique<ProgressionMechBlockImporterV31>();
    return nullptr;
}

std::unique_ptr<Match3Core::IBlockImporter> ProgressionMechDescriptor::TryCreateLegacyDataBlockImporter(
    std::string_view blockId, int blockVersion) const
{
    // The id is tested before the version, so a block of another kind that also has version 20 or
    // 23 is not read as progression pages.
    if (blockId != "progression")
        return nullptr;
    if (blockVersion == 20)
        return std::make_unique<ProgressionLegacyBlockImporterV20>();
    if (blockVersion == 23)
        return std::make_unique<ProgressionLegacyBlockImporterV23>();
    // Version 31 ends here with null too, as it is not a legacy version.
    return nullptr;
}

} // namespace Norvellan::Match3
