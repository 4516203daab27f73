#pragma once

namespace Norvellan::Match3 {

// A marker: the mech's elements react to weak hits, so match detection and
// the colour bomb's blow must produce them (the mech API's HasWeakSenseMechs).
class IWeakHitSenseMech {
public:
    virtual ~IWeakHitSenseMech() = default;
};

} // namespace Norvellan::Match3
