#pragma once

#include "Engines/Match3/Models/Replays/ITurnReplayLevelData.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

namespace Norvellan::Match3 {

// The level's turn budget. The match-3 scene may override it from the
// difficulty settings; the replay keeps the override so that a replayed
// round gets the same budget.
class TurnLevelMech final : public Match3Core::BaseLevelMech, public ITurnReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;

    // Replaces TurnCount when 1 or more.
    int TurnCountOverride() const override { return _turnCountOverride; }
    void SetTurnCountOverride(int turnCountOverride) override { _turnCountOverride = turnCountOverride; }

    // The round's budget: the override when it is 1 or more, else TurnCount.
    int GetTurnBudget() const { return _turnCountOverride >= 1 ? _turnCountOverride : TurnCount; }

    // From the level's "turn" block.
    int TurnCount = 0;

private:
    int _turnCountOverride = 0;
};

} // namespace Norvellan::Match3
