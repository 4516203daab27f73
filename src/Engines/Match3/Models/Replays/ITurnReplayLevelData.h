#pragma once

namespace Norvellan::Match3 {

// What a replay takes from the turn level data and, for playback, puts back.
// The turn level data implements it.
class ITurnReplayLevelData {
public:
    virtual ~ITurnReplayLevelData() = default;
    virtual int TurnCountOverride() const = 0;
    virtual void SetTurnCountOverride(int turnCountOverride) = 0;
};

} // namespace Norvellan::Match3
