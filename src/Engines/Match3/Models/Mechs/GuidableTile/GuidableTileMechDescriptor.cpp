/*
 * Creates the level data object and the block importer for a guidable element. Both receive the
 * descriptor's own id, which lets several elements share these classes and still read their own
 * blocks.
 */
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/GuidableTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockImporterV36.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockImporterV44.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileMechBlockImporterV55.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseLevelMech> GuidableTileMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<GuidableTileLevelMech>(Id());
}

std::unique_ptr<Match3Core::IBlockImporter> GuidableTileMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 36:
        return std::make_unique<GuidableTileMechBlockImporterV36>(Id());
    case 44:
        return std::make_unique<GuidableTileMechBlockImporterV44>(Id());
    case 55:
        return std::make_unique<GuidableTileMechBlockImporterV55>(Id());
    // Versions are matched exactly: 45 gives null and does not fall back to the importer for 44. A
    // derived descriptor can take null as its cue to try its own versions.
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3
