/*
 * Creates the key mech and picks the importer that fits a level block, with the legacy block id
 * handled apart from the current one. The caller owns the result, and null means that no importer
 * fits.
 */
#include "Engines/Match3/Models/Mechs/Key/KeyMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Key/KeyMech.h"
#include "Engines/Match3/Models/Mechs/Key/Levels/Importers/Json/KeyLegacyBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Key/Levels/Importers/Json/KeyMechBlockImporterV31.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> KeyMechDescriptor::CreateMech() const
{
    return std::make_unique<KeyMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> KeyMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The shared guidable versions are asked first; 31 is tried only when they give null.
    if (auto importer = GuidableTileMechDescriptor::CreateDataBlockImporter(blockVersion))
        return importer;
    if (blockVersion == 31)
        return std::make_unique<KeyMechBlockImporterV31>();
    return nullptr;
}

std::unique_ptr<Match3Core::IBlockImporter> KeyMechDescriptor::TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                               int blockVersion) const
{
    // Id and version must both match: "mech:rune" with version 31 gives null.
    if (blockId == "mech:rune" && blockVersion == 20)
        return std::make_unique<KeyLegacyBlockImporterV20>();
    return nullptr;
}

} // namespace Norvellan::Match3
