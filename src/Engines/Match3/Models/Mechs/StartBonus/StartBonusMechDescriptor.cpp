/*
 * Creates the parts of the start bonus feature: the round's mech, its level data and the importer
 * that fits a block's version. The mech looks its level data up by type during Load, so the two
 * classes made here belong together. A null importer says that this descriptor has none for the
 * block.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusLegacyBlockImporterV32.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/Importers/Json/StartBonusMechBlockImporterV40.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> StartBonusMechDescriptor::CreateMech() const
{
    return std::make_unique<StartBonusMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> StartBonusMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<StartBonusLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> StartBonusMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // No block id is passed in, so the version alone decides.
    if (blockVersion == StartBonusMechBlockDataV40::VERSION)
        return std::make_unique<StartBonusMechBlockImporterV40>();
    return nullptr;
}

std::unique_ptr<Match3Core::IBlockImporter> StartBonusMechDescriptor::TryCreateLegacyDataBlockImporter(
    std::string_view blockId, int blockVersion) const
{
    // Both id and version must match; the legacy id with another version gets null, just like a
    // foreign id.
    if (blockId == StartBonusLegacyBlockDataV32::BLOCK_ID && blockVersion == StartBonusLegacyBlockDataV32::VERSION)
        return std::make_unique<StartBonusLegacyBlockImporterV32>();
    return nullptr;
}

} // namespace Norvellan::Match3
