#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <vector>

namespace Norvellan::Match3 {

class INearbyPosActionReactMech;
class INearbyPosActionStableAffectMech;
class INearbyPosActionTemporaryAffectMech;
class ITutorialMech;

// Turns the swap gesture (a tile dragged onto its neighbour) into an effect:
// checks the two cells, asks the tutorial, then offers the action to the
// reactors by priority (combo 100, the boosters, the plain swap 0). Its
// checks also serve the searches for possible moves. No state.
class NearbyPosActionMech final : public Match3Core::BaseApiMech<MechApi> {
public:
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    // The whole gate and dispatch; false when refused or nobody accepts.
    bool TryTrigger(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos);
    // The cell and tile gates of a swap; either cell may be empty.
    bool CheckTileSwapPossible(BoardCell& fromCell, BoardCell& toCell);
    // Whether a gesture may start at the cell.
    bool TestPosIsGoodForTrigger(const Match3Core::GridCell& pos, bool checkTutorial);
    // A swap between the cells is blocked for good (disabled, blocked by an
    // element, a tile slot taken).
    bool CheckActionWithCellsIsBlockedStably(BoardCell& cell1, BoardCell& cell2);
    // The cheap gate of the turn searcher: no lock, tile or tutorial looked at.
    bool CheckTriggerPossibleFast(BoardCell& fromCell, BoardCell& toCell)
    {
        if (!fromCell.IsEnabled() || !toCell.IsEnabled())
            return false;
        return !_mayBlockEnabledPairs || !BlockedStablyOrSlotTaken(fromCell, toCell);
    }

    // Highest priority first.
    const std::vector<INearbyPosActionReactMech*>& ReactMechs() const { return _reactMechs; }

private:
    bool BlockedStably(BoardCell& cell1, BoardCell& cell2) const;
    // Either order blocked stably, or either cell's tile slot taken.
    bool BlockedStablyOrSlotTaken(BoardCell& fromCell, BoardCell& toCell);
    bool BlockedTemporary(BoardCell& fromCell, BoardCell& toCell) const;

    std::vector<INearbyPosActionReactMech*> _reactMechs;
    std::vector<INearbyPosActionStableAffectMech*> _stableAffectMechs;
    std::vector<INearbyPosActionTemporaryAffectMech*> _temporaryAffectMechs;
    ITutorialMech* _tutorialMech = nullptr;
    // The round has a stable blocker or a mech that takes tile slots: without
    // them the fast gate refuses only disabled cells. Set at load, when the
    // round's mechs are known.
    bool _mayBlockEnabledPairs = true;
};

} // namespace Norvellan::Match3
