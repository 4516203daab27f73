/*
 * Checks the fall's two parameters and derives the acceleration phase's duration and distance, the
 * thresholds its time and distance lookups branch on.
 */
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveKinematics.h"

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
    // The defaults give 0.012 / 0.0001 = 120 ms, during which a tile falls 0.72 cells.
    _accPhaseTime = _maxVel / _acc;
    _accDiv2 = _acc * 0.5f;
    const float accPhaseTimeSquare = _accPhaseTime * _accPhaseTime;
    _accPhaseDist = _accDiv2 * accPhaseTimeSquare;
}

} // namespace Norvellan::Match3
