/*
 * Answers the creation calls of a mech without rules from its table row. Where the row allows a
 * block, the result is an importer that stores text, which PendingLevelMech later collects; where
 * the row has no such entry, the answer is null or the base class's.
 */
#include "Engines/Match3/Models/Mechs/Pending/PendingMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/MechTable.h"
#include "Engines/Match3/Models/Mechs/Pending/PendingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Pending/PendingLevelMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> PendingMechDescriptor::CreateMech() const
{
    return nullptr;
}

std::unique_ptr<Match3Core::BaseLevelMech> PendingMechDescriptor::CreateLevelMech() const
{
    // Data that is never imported has no texts to hold, so the base class decides what stands in
    // for it.
    if (Row().imported == Match3Core::LevelDataImportingPolicy::Never)
        return MechDescriptor::CreateLevelMech();
    return std::make_unique<PendingLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> PendingMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // A row without versions is left to the base class, whereas a row with versions answers null
    // for one it does not list.
    if (Row().blockVersions.count == 0)
        return MechDescriptor::CreateDataBlockImporter(blockVersion);
    if (!Row().blockVersions.Contains(blockVersion))
        return nullptr;
    return std::make_unique<PendingBlockImporter>(Id(), blockVersion);
}

std::unique_ptr<Match3Core::IBlockImporter> PendingMechDescriptor::TryCreateLegacyDataBlockImporter(
    std::string_view blockId, int blockVersion) const
{
    const MechLegacyBlock& legacy = Row().legacyBlock;
    // The first test keeps a row without a legacy block from matching a block whose id is empty.
    if (legacy.blockId.empty() || blockId != legacy.blockId || !legacy.versions.Contains(blockVersion))
        return nullptr;
    return std::make_unique<PendingBlockImporter>(Id(), blockVersion);
}

std::unique_ptr<Match3Core::IBlockImporter> PendingMechDescriptor::CreateMissingDataBlockImporter(
    Match3Core::IBaseLevelImporter& levelImporter) const
{
    if (!Row().suppliesMissingBlock)
        return MechDescriptor::CreateMissingDataBlockImporter(levelImporter);
    // Version 0 with no text loaded: PendingLevelMech::Import skips such an importer, so it adds
    // nothing to BlockTexts.
    return std::make_unique<PendingBlockImporter>(Id(), 0);
}

} // namespace Norvellan::Match3
