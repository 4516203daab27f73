/*
 * Converts between elapsed time and rolled distance for a motion that speeds up evenly from rest
 * and then holds its top speed.
 */
#include "Engines/Match3/Models/Mechs/Strip/StripMotion.h"

#include "Engines/Match3Core/Utils/M3Math.h"

namespace Norvellan::Match3 {

float StripMotion::CalcPassedDistByPassedTime(float time) const
{
    if (time < AccPhaseTime())
        return AccDiv2() * time * time;
    return AccPhaseDist() + maxVel * (time - AccPhaseTime());
}

float StripMotion::CalcPassedTimeByPassedDist(float dist) const
{
    if (dist < AccPhaseDist())
        return Match3Core::M3Math::Sqrt(dist / AccDiv2());
    return (dist - AccPhaseDist()) / maxVel + AccPhaseTime();
}

// With acc 2 and maxVel 4 the acceleration phase lasts 2 and covers 4, so from length 10 a dt of 3
// leaves 10 - (1 * 4 + 4) = 2.
float StripMotion::DynamicLength(int startLength, int dt) const
{
    // The phase boundary is compared in whole ms.
    const float passed = dt > static_cast<int>(AccPhaseTime())
                             ? (static_cast<float>(dt) - AccPhaseTime()) * maxVel + AccPhaseDist()
                             : static_cast<float>(dt) * static_cast<float>(dt) * AccDiv2();
    return static_cast<float>(startLength) - passed;
}

} // namespace Norvellan::Match3
