/*
 * Keeps the block importers of one level file in a list, and answers by scanning it for a mech id.
 * A derived class appends the importers first, because the board area step and the extra id step
 * cover just what the list holds when they run. The ids gathered here are what BaseLevel::Import
 * reads to decide which optional mechs to include.
 */
#include "Engines/Match3Core/Models/Levels/BaseLevelImporter.h"

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BlockImportFault.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

// The class name is held as a view and not copied, so its characters must outlive the importer, as
// a string literal's do.
BaseLevelImporter::BaseLevelImporter(std::string fileName, int levelPreprod, std::string_view className)
    : _fileName(std::move(fileName))
    , _levelPreprod(levelPreprod)
    , _className(className)
{
}

BaseLevelImporter::~BaseLevelImporter() = default;

bool BaseLevelImporter::HasMech(int mechId) const
{
    for (const auto& importer : _blockImporters)
        if (importer->RelatedMechId() == mechId)
            return true;
    return false;
}

void BaseLevelImporter::Dispose()
{
    for (const auto& importer : _blockImporters)
        importer->Dispose();
    _blockImporters.clear();
}

std::string BaseLevelImporter::ToString() const
{
    std::string text(_className);
    text += "(";
    text += _fileName;
    text += ")";
    return text;
}

void BaseLevelImporter::AppendBlockImporter(std::unique_ptr<IBlockImporter> importer)
{
    _blockImporters.push_back(std::move(importer));
}

void BaseLevelImporter::InitBoardArea()
{
    const GridRect boardArea = GetMech<IBoardLevelMechImporter>().GetBoardArea();
    // Zero counts pass and so does 256 on either side, while 257 or -1 is refused. Checking before
    // the loop means no importer is handed an area of more than 65536 cells.
    if (boardArea.rowCount < 0 || boardArea.colCount < 0 || boardArea.rowCount > MAX_BOARD_SIDE
        || boardArea.colCount > MAX_BOARD_SIDE)
        throw M3Exception(*this, "Invalid board area: " + boardArea.ToString() + "!", {}, LevelImportResultCode::INVALID_SOURCE);
    // Each importer gets its own Reading scope, so a cell checked by one is not blamed for a fault
    // in the next.
    for (const auto& importer : _blockImporters)
        BlockImportFault::Reading(BlockName(*importer), [&] { importer->LoadBoardArea(boardArea); });
}

std::string BaseLevelImporter::BlockName(const IBlockImporter& importer)
{
    // A block whose mech is not registered still gets a name for fault texts: id 57 becomes "mech
    // 57".
    const BaseMechDescriptor* descriptor = BaseM3::Get().FindMechById(importer.RelatedMechId());
    return descriptor ? std::string(descriptor->Name()) : "mech " + std::to_string(importer.RelatedMechId());
}

void BaseLevelImporter::DefineExtraMechIds()
{
    const BaseM3& engine = BaseM3::Get();
    for (const auto& importer : _blockImporters) {
        const BaseMechDescriptor* descriptor = engine.FindMechById(importer->RelatedMechId());
        // Mechs that are always included are left out, as BaseLevel::IncludesMech accepts them
        // without a listing.
        if (descriptor != nullptr && descriptor->InLevelIncludingPolicy() != InLevelIncludingPolicy::Always)
            _extraMechIds.push_back(descriptor->Id());
    }
}

} // namespace Norvellan::Match3Core
