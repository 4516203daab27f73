#pragma once

#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

namespace Norvellan::Match3 {

// A bar of three with a stem of two leaving its middle cell at a right
// angle: four stem directions times five places of the origin.
class ShapeTMatchType final : public MatchType {
public:
    ShapeTMatchType();
};

} // namespace Norvellan::Match3
