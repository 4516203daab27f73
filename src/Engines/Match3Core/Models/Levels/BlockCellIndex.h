#pragma once

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string_view>

namespace Norvellan::Match3Core {

struct GridRect;

// Level blocks name their cells by index into the board area. An index outside
// it fails the import with code 2, naming the kind of cell ("Simple tile");
// a fault of the block's own checks raised after an index passed is reported
// at that cell (BlockImportFault).
void CheckBlockCellIndex(const M3SenderTitle& importer, std::string_view cellKind, int index,
                         const GridRect& boardArea);

// A direction id a block gives a cell (0 to 8) is checked before the grid
// reads it: one it does not know fails the import with code 2, naming the
// kind of thing directed ("Generator").
void CheckBlockDirId(const M3SenderTitle& importer, std::string_view kind, int id);

} // namespace Norvellan::Match3Core
