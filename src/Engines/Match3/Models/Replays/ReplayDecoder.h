#pragma once

#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3Core/Replays/BaseTypedReplayDecoder.h"

namespace Norvellan::Match3 {

// Reads the game's extra data in format versions 1 to 3: version 1 has
// neither overrides nor tuning values, version 2 adds the colour weight
// overrides and the turn count override, version 3 the swap, gravity and jet
// tuning. Start boosts and bonuses come back free.
class ReplayDecoder final : public Match3Core::BaseTypedReplayDecoder<Replay> {
protected:
    void ReadExtraData(Match3Core::BaseReplayDataReader& reader, Replay& replay) const override;
};

} // namespace Norvellan::Match3
