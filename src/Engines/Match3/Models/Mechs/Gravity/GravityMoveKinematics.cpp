#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveKinematics.h"

#include "Engines/Match3Core/Utils/M3Math.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

void GravityMoveKinematics::SetupStaticVars(float maxVel, float acc)
{
    if (maxVel == 0.0f) {
        maxVel = DEFAULT_MAX_VEL;
        acc = DEFAULT_ACC;
    } else if (!(maxVel > 0.0f) || !(acc > 0.0f)) {
        throw Match3Core::M3Exception("GravityMoveProcess", "gravity needs a positive maximum velocity and acceleration!");
    }
    _maxVel = maxVel;
    _acc = acc;
    _accPhaseTime = _maxVel / _acc;
    _accDiv2 = _acc * 0.5f;
    const float accPhaseTimeSquare = _accPhaseTime * _accPhaseTime;
    _accPhaseDist = _accDiv2 * accPhaseTimeSquare;
}

float GravityMoveKinematics::CalcPassedDistByPassedTime(float totalTime) const
{
    if (totalTime < _accPhaseTime) {
        const float timeSquare = totalTime * totalTime;
        return timeSquare * _accDiv2;
    }
    const float constPhaseTime = totalTime - _accPhaseTime;
    const float constPhaseDist = _maxVel * constPhaseTime;
    return _accPhaseDist + constPhaseDist;
}

float GravityMoveKinematics::CalcPassedTimeByPassedDist(float totalDist) const
{
    if (totalDist < _accPhaseDist) {
        const float ratio = totalDist / _accDiv2;
        return Match3Core::M3Math::Sqrt(ratio);
    }
    const float constPhaseDist = totalDist - _accPhaseDist;
    const float constPhaseTime = constPhaseDist / _maxVel;
    return _accPhaseTime + constPhaseTime;
}

} // namespace Norvellan::Match3
