#pragma once

#include "Engines/Match3Core/Utils/M3Math.h"

namespace Norvellan::Match3 {

// The fall's kinematics, shared by all move processes of a round: constant
// acceleration from rest up to the maximum velocity, then constant velocity.
// Distances in cells, times in round ms, all in single precision (the step
// times a round schedules depend on every bit).
class GravityMoveKinematics {
public:
    static constexpr float DEFAULT_MAX_VEL = 0.012f;
    static constexpr float DEFAULT_ACC = 0.0001f;

    GravityMoveKinematics() { SetupStaticVars(0.0f, 0.0f); }

    // A zero maximum velocity selects both defaults; a non-zero one keeps the
    // given acceleration, which must then be positive (no motion otherwise),
    // and a negative velocity is refused too (an engine fault: replays
    // carry these values).
    void SetupStaticVars(float maxVel, float acc);

    // Inline: every step of a fall asks them (the build contracts no
    // floating-point operations, so the answers are the same bits).
    // Distance fallen totalTime ms after the fall began.
    float CalcPassedDistByPassedTime(float totalTime) const
    {
        if (totalTime < _accPhaseTime) {
            const float timeSquare = totalTime * totalTime;
            return timeSquare * _accDiv2;
        }
        const float constPhaseTime = totalTime - _accPhaseTime;
        const float constPhaseDist = _maxVel * constPhaseTime;
        return _accPhaseDist + constPhaseDist;
    }
    // Time at which the fall has covered totalDist; the acceleration phase's
    // square root is the engine's four-decimal one.
    float CalcPassedTimeByPassedDist(float totalDist) const
    {
        if (totalDist < _accPhaseDist) {
            const float ratio = totalDist / _accDiv2;
            return Match3Core::M3Math::Sqrt(ratio);
        }
        const float constPhaseDist = totalDist - _accPhaseDist;
        const float constPhaseTime = constPhaseDist / _maxVel;
        return _accPhaseTime + constPhaseTime;
    }

    float MaxVel() const { return _maxVel; }
    float Acc() const { return _acc; }
    float AccPhaseTime() const { return _accPhaseTime; }
    float AccDiv2() const { return _accDiv2; }
    float AccPhaseDist() const { return _accPhaseDist; }

private:
    float _maxVel = DEFAULT_MAX_VEL;
    float _acc = DEFAULT_ACC;
    float _accPhaseTime = 0.0f;
    float _accDiv2 = 0.0f;
    float _accPhaseDist = 0.0f;
};

} // namespace Norvellan::Match3
