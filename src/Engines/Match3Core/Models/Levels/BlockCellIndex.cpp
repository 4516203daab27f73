/*
 * Guards the cell indexes and direction ids that level blocks supply, throwing a coded fault on a
 * bad one. The index check also records its outcome with BlockImportFault, so a later fault in the
 * same block can be placed.
 */
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BlockImportFault.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"

#include <string>

namespace Norvellan::Match3Core {

void CheckBlockCellIndex(const M3SenderTitle& importer, std::string_view cellKind, int index,
                         const GridRect& boardArea)
{
    // Widened before multiplying so that large counts cannot overflow int, and a count of zero or
    // less yields no cells. A 3 by 4 area has 12: index 11 passes, 12 is refused.
    const long long cellCount = boardArea.rowCount > 0 && boardArea.colCount > 0
                                    ? static_cast<long long>(boardArea.rowCount) * boardArea.colCount
                                    : 0;
    if (index >= 0 && index < cellCount) {
        BlockImportFault::NoteCheckedCell(boardArea.GetCellByIndex(index));
        return;
    }
    // Must precede the throw, because Reading picks up the noted cell as it catches the fault.
    BlockImportFault::NoteCheckedCell(std::nullopt);
    throw M3Exception(importer,
                      std::string(cellKind) + " cell index " + std::to_string(index) + " is out of the board area "
                          + boardArea.ToString() + "!",
                      {}, LevelImportResultCode::INVALID_SOURCE);
}

void CheckBlockDirId(const M3SenderTitle& importer, std::string_view kind, int id)
{
    if (id < 0 || id >= GridDir::COUNT)
        throw M3Exception(importer, std::string(kind) + " direction id " + std::to_string(id) + " is not a direction!",
                          {}, LevelImportResultCode::INVALID_SOURCE);
}

} // namespace Norvellan::Match3Core
