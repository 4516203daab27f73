/*
 * Rebuilds a level from records in memory: each block gets an importer that loads its record
 * before joining the list, and the board area and extra mech ids follow once the list is complete.
 */
#include "Engines/Match3Core/Models/Levels/Importers/Backup/BackupLevelImporter.h"

#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/Backup/BackupLevelData.h"
#include "Engines/Match3Core/Models/Levels/Importers/BaseBlockImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

BackupLevelImporter::BackupLevelImporter(const BackupLevelData& backup, std::string fileName, int levelPreprod)
    : BaseLevelImporter(std::move(fileName), levelPreprod, "BackupLevelImporter")
{
    for (const BackupLevelData::Block& block : backup.blocks) {
        // Must come before the next statement, which reads the version through this pointer.
        if (!block.data)
            throw M3Exception(*this, "backup block has no record: " + block.id);
        auto importer = BaseBlockImporterFactory::CreateBlockImporter(block.id, block.data->Version(), false);
        // Only a copy is kept, so the backup need not outlive this constructor.
        importer->LoadSourceBackup(block.data.get());
        AppendBlockImporter(std::move(importer));
    }
    InitBoardArea();
    DefineExtraMechIds();
}

} // namespace Norvellan::Match3Core
