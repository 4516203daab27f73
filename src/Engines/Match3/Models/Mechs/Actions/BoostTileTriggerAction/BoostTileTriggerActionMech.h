#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IBoostTileTriggerActionBlockMech;
class IBoostTileTriggerActionReactMech;
class ITutorialMech;

// Turns a double tap on a cell into a booster firing: checks the cell, asks
// the blockers and the tutorial, then offers the tap to the booster mechs by
// priority (jet 30, bomb 20, line 10; the colour bomb always declines). No state.
class BoostTileTriggerActionMech final : public Match3Core::BaseApiMech<MechApi> {
public:
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    // The whole gate and dispatch; a cell without a booster makes every
    // reactor decline.
    bool TryTrigger(const Match3Core::GridCell& pos);
    // The cell holds a booster tile that no blocker holds back; the page and
    // the tutorial are not looked at.
    bool TestPosIsGoodForTrigger(const Match3Core::GridCell& pos);
    // Enabled and not blocked.
    bool CheckTriggerPossible(BoardCell& cell);
    // Not blocked.
    bool CheckTriggerPossibleFast(BoardCell& cell);

    // Highest priority first.
    const std::vector<IBoostTileTriggerActionReactMech*>& Reactors() const { return _reactors; }

private:
    std::vector<IBoostTileTriggerActionBlockMech*> _blockers;
    std::vector<IBoostTileTriggerActionReactMech*> _reactors;
    ITutorialMech* _tutorialMech = nullptr;
};

} // namespace Norvellan::Match3
