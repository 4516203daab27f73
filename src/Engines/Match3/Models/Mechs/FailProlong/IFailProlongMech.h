#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"

#include <span>

namespace Norvellan::Match3 {

// What the input mech asks of the fail-prolong mech.
class IFailProlongMech {
public:
    virtual ~IFailProlongMech() = default;
    // The player's answer to the out-of-turns offer, with the boosts bought;
    // true when an answer was awaited.
    virtual bool OnProlongAnswer(bool prolongAccepted, std::span<const StartAndFailBoostsType> boostTypes) = 0;
};

} // namespace Norvellan::Match3
