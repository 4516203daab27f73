#pragma once

namespace Norvellan::Match3 {

// What a replay takes from the swap level data and, for playback, puts back.
// The swap level data implements it.
class ISwapReplayLevelData {
public:
    virtual ~ISwapReplayLevelData() = default;
    // Milliseconds.
    virtual int SwapDuration() const = 0;
    virtual void SetSwapDuration(int swapDuration) = 0;
};

} // namespace Norvellan::Match3
