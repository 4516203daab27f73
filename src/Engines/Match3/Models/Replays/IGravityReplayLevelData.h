#pragma once

namespace Norvellan::Match3 {

// What a replay takes from the gravity level data and, for playback, puts
// back. The gravity level data implements it.
class IGravityReplayLevelData {
public:
    virtual ~IGravityReplayLevelData() = default;
    virtual float MaxVel() const = 0;
    virtual float Acc() const = 0;
    virtual void SetMaxVel(float maxVel) = 0;
    virtual void SetAcc(float acc) = 0;
};

} // namespace Norvellan::Match3
