#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;

// A fixed object on one cell: hits charge it, and its third charge makes it
// send a water wave out of every outlet.
class Hydrant {
public:
    Hydrant(BoardCell& cell, std::vector<Match3Core::GridDir> outletDirs, int idx)
        : idx(idx), Cell(&cell), OutletDirs(std::move(outletDirs))
    {
    }

    void AddCharge() { ++ChargeCount; }
    void ResetChargeCount() { ChargeCount = 0; }
    void SetIsBusy(bool value) { IsBusy = value; }

    // Its position in the level's list; indexes the saved state.
    int idx;
    BoardCell* Cell;
    // In level order.
    std::vector<Match3Core::GridDir> OutletDirs;
    int ChargeCount = 0;
    // From the strike until it is finished; a busy hydrant takes no charge.
    bool IsBusy = false;
};

} // namespace Norvellan::Match3
