#pragma once

#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3Core/Replays/BaseTypedReplayEncoder.h"

namespace Norvellan::Match3 {

// The game's replay text: the generic layer, then the extra data in format
// version 3 (fields 9 to 22: start boosts, win-streak bonuses, colour weight
// overrides, turn count override, swap, gravity and jet tuning, level id and
// level library).
class ReplayEncoder final : public Match3Core::BaseTypedReplayEncoder<Replay> {
public:
    static constexpr int FORMAT_VERSION = 3;

protected:
    void WriteExtraData(Match3Core::BaseReplayDataWriter& writer, const Replay& replay) const override;
};

} // namespace Norvellan::Match3
