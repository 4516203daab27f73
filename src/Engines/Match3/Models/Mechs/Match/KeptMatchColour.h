#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

// The cell's kept match colour, read in place of its tile's. Development
// builds compare it with the tile's at every read, so a writer that skipped
// the mark faults where its colour is first read.
[[gnu::always_inline]] inline int KeptMatchColorId(const BoardCell& cell)
{
    if constexpr (Match3Core::CROSS_CHECKS) {
        if (cell.matchColorId != cell.SlowMatchColorId())
            throw Match3Core::M3Exception("match", "kept match colour of cell " + cell.Pos().ToString()
                                                       + " differs from its tile: a writer skipped the mark");
    }
    return cell.matchColorId;
}

} // namespace Norvellan::Match3
