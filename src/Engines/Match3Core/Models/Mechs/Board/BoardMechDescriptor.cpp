/*
 * Answers the engine's requests about the board mech by handing out new objects: the mech itself,
 * its level data, and the block importer that fits a stored version. The two importer methods
 * follow separate version numberings, so the caller's choice between them decides how the same
 * number is understood.
 */
#include "Engines/Match3Core/Models/Mechs/Board/BoardMechDescriptor.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechId.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/BoardLevelMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockImporter.h"

namespace Norvellan::Match3Core {

int BoardMechDescriptor::Id() const
{
    return BaseMechId::BOARD;
}

std::unique_ptr<BaseMech> BoardMechDescriptor::CreateMech() const
{
    return BaseM3::Get().CreateBoardMech();
}

std::unique_ptr<BaseLevelMech> BoardMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BoardLevelMech>();
}

std::unique_ptr<IBlockImporter> BoardMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 1:
        return std::make_unique<BoardMechBlockImporterV1>();
    case 2:
        return std::make_unique<BoardMechBlockImporterV2>();
    case 3:
        return std::make_unique<BoardMechBlockImporterV3>();
    // An unknown version gives null rather than an exception, so the caller has to test the
    // result.
    default:
        return nullptr;
    }
}

std::unique_ptr<IBlockImporter> BoardMechDescriptor::TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                      int blockVersion) const
{
    if (blockId != Name())
        return nullptr;
    switch (blockVersion) {
    case 20:
        return std::make_unique<BoardMechBlockImporterV1>();
    case 23:
        return std::make_unique<BoardMechBlockImporterV2>();
    // Stored version 1 means the V3 record here but the V1 record in CreateDataBlockImporter, so
    // the two switches cannot share one table.
    case 1:
    case 31:
        return std::make_unique<BoardMechBlockImporterV3>();
    default:
        return nullptr;
    }
}

} // namespace Norvellan::Match3Core
