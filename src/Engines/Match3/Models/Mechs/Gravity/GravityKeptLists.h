#pragma once

#include <vector>

namespace Norvellan::Match3 {

class GravityCell;
class IFixTilesInCellAffectMech;
class IGravityMovingTemporaryAffectMech;

// Kept by the round for its next loads, so a load fills them without allocating.
struct GravityKeptLists {
    // The enabled cells' gravity cells by enabledIndex: the passes over the
    // flagged cells reach them without their board cells.
    std::vector<GravityCell*> enabledCells;
    // The mech API's fix-affect mechs but gravity, in its order: the
    // move-start test has given gravity's own answer already.
    std::vector<IFixTilesInCellAffectMech*> otherFixTilesAffectMechs;
    // The mechs that may hold a move back, in the mech API's order.
    std::vector<IGravityMovingTemporaryAffectMech*> movingTemporaryAffectMechs;
    // How many of the mechs above have their mark raised: the move-start
    // test skips a list while none has (most of the time).
    int raisedRefuseMarks = 0;
    int raisedHoldMarks = 0;
};

} // namespace Norvellan::Match3
