#pragma once

namespace Norvellan::Match3 {

// How a strip (ruler, towel) rolls up: from rest at a constant acceleration
// up to its top speed, then at that speed; lengths in cells, times in round
// ms, all in single precision so that step times come out the same on every
// build. A strip reduced to its last cell runs only to minFloatLength.
struct StripMotion {
    float minFloatLength;
    float maxVel;
    float acc;

    float AccPhaseTime() const { return maxVel / acc; }
    float AccDiv2() const { return acc / 2.0f; }
    float AccPhaseDist() const { return AccDiv2() * AccPhaseTime() * AccPhaseTime(); }
    float CalcPassedDistByPassedTime(float time) const;
    float CalcPassedTimeByPassedDist(float dist) const;
    // The length shown dt ms after a reduction from startLength began; not
    // clamped to the target.
    float DynamicLength(int startLength, int dt) const;
};

} // namespace Norvellan::Match3
