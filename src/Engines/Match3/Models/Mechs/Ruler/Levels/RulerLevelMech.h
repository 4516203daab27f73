#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Strip/Levels/StripLevelMech.h"

namespace Norvellan::Match3 {

// The rulers of a level: head cell, direction, length and look, in order.
class RulerLevelMech final : public StripLevelMech {
public:
    RulerLevelMech() : StripLevelMech(MechId::RULER) {}
};

} // namespace Norvellan::Match3
