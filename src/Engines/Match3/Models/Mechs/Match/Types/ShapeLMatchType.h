#pragma once

#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

namespace Norvellan::Match3 {

// Two perpendicular lines of three that share their end cell (the corner):
// four orientations times five places of the origin.
class ShapeLMatchType final : public MatchType {
public:
    ShapeLMatchType();
};

} // namespace Norvellan::Match3
