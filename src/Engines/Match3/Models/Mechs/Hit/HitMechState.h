/*
 * Holds the hit source counter that a hit mech snapshot carries.
 */
#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"

namespace Norvellan::Match3 {

class HitMechState final : public Match3Core::BaseMechState {
public:
    int nextHitSourceId = 0;
};

} // namespace Norvellan::Match3
