/*
 * Turns a block id and version into an importer by asking the registered descriptors. The throwing
 * entry point wraps the trying one, which looks for a mech of that name first and walks the legacy
 * hooks otherwise.
 */
#include "Engines/Match3Core/Models/Levels/Importers/BaseBlockImporterFactory.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelFileData.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"

namespace Norvellan::Match3Core {

std::unique_ptr<IBlockImporter> BaseBlockImporterFactory::CreateBlockImporter(std::string_view blockId, int blockVersion,
                                                                              bool legacyBoardMode)
{
    auto importer = TryCreateBlockImporter(blockId, blockVersion, legacyBoardMode);
    if (!importer) {
        std::string message = "Can't create importer for block: ";
        message += blockId;
        message += ", for version: ";
        message += std::to_string(blockVersion);
        throw M3Exception("BaseBlockImporterFactory", message, {}, 0);
    }
    return importer;
}

std::unique_ptr<IBlockImporter> BaseBlockImporterFactory::TryCreateBlockImporter(std::string_view blockId,
                                                                                 int blockVersion, bool legacyBoardMode)
{
    // A legacy "board" block skips the lookup by name, so its old version number reaches the
    // legacy hooks and is not taken for a current one.
    if (!(legacyBoardMode && blockId == "board")) {
        if (const BaseMechDescriptor* descriptor = LevelData::TryFindMechDescriptorByBlockId(blockId)) {
            try {
                // This answer is final even when it is null: the block of a known mech does not go
                // on to the hooks below.
                return descriptor->CreateDataBlockImporter(blockVersion);
            } catch (const MechNotImplementedException&) {
                return nullptr;
            }
        }
    }
    for (const BaseMechDescriptor* descriptor : BaseM3::Get().Mechs())
        if (auto importer = descriptor->TryCreateLegacyDataBlockImporter(blockId, blockVersion))
            return importer;
    return nullptr;
}

} // namespace Norvellan::Match3Core
