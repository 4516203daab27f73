#pragma once

namespace Norvellan::Match3 {

// What a replay takes from the jet level data and, for playback, puts back:
// the jet flight timing. The jet level data implements it.
class IJetReplayLevelData {
public:
    virtual ~IJetReplayLevelData() = default;
    virtual int DurationCoef1() const = 0;
    virtual int DurationCoef2() const = 0;
    virtual int MaxTotalDuration1() const = 0;
    virtual int MaxTotalDuration2() const = 0;
    virtual void SetDurationCoef1(int value) = 0;
    virtual void SetDurationCoef2(int value) = 0;
    virtual void SetMaxTotalDuration1(int value) = 0;
    virtual void SetMaxTotalDuration2(int value) = 0;
};

} // namespace Norvellan::Match3
