#pragma once

#include "Core/Event.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class GravityCell;
class GravityMech;
class IJetHitCellMarker;

// Plans new out-directions for cells (water turns gravity upward below its
// line), repairs plans that would make two cells push tiles into each other
// and commits them together.
//
// The plans are walked in planning order, where a plan added after a removal
// takes the place of the most recently removed one (even when every plan was
// removed in between), so the commit visits cells in the same order on every
// run.
class OutDirApi {
public:
    explicit OutDirApi(GravityMech& mech);
    OutDirApi(const OutDirApi&) = delete;
    OutDirApi& operator=(const OutDirApi&) = delete;

    // Nothing planned.
    bool IsStable() const { return _plannedCount == 0; }

    // Plans the direction for the cell; its current out-direction drops any plan instead.
    void ChangeOutDirForCell(BoardCell& boardCell, Match3Core::GridDir newOutDir);
    // Adds a plan without comparing; a second plan for the cell this way is a
    // caller error (std::invalid_argument).
    void ChangeOutDirForCell(GravityCell& gravCell, Match3Core::GridDir newOutDir);
    // The planned out-direction, else the current one.
    Match3Core::GridDir GetPlannedOutDirForCell(const GravityCell& gravCell) const;

    // Two enabled cells whose plans face each other, directly or through a
    // portal, are both planned ZERO. A planned direction that is not ZERO or
    // a main direction is a caller error ("invalid dir").
    void FixInvalidPlannedOutDirs();
    // Repairs, applies every plan in planning order, raises
    // OutDirsChangedForCells with the planned cells and forgets the plans.
    void CommitChangedOutDirs();
    // Forgets every plan.
    void Clear();

    // Only water turns out-directions: without it nothing is marked.
    void MarkJetHitCellsForOutDirChange(IJetHitCellMarker& marker, GravityCell& targetCell,
                                        Match3Core::GridDir targetDir);

    // The planned cells in planning order (see the class comment).
    std::vector<GravityCell*> PlannedCells() const;

    Engine::Event<const std::vector<GravityCell*>&> OutDirsChangedForCells;

private:
    struct Plan {
        GravityCell* cell = nullptr;
        Match3Core::GridDir dir;
    };

    void SetPlan(GravityCell& cell, Match3Core::GridDir dir);
    void RemovePlan(GravityCell& cell);

    GravityMech& _mech;
    // Plans live in slots; a freed slot is reused last-freed first.
    std::vector<Plan> _slots;
    std::vector<int> _freeSlots;
    Match3Core::M3OrderedMap<const GravityCell*, int> _slotByCell;
    int _plannedCount = 0;
    std::vector<GravityCell*> _changedCells;
};

} // namespace Norvellan::Match3
