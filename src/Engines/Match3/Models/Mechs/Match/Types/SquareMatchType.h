#pragma once

#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

namespace Norvellan::Match3 {

// A 2x2 block.
class SquareMatchType final : public MatchType {
public:
    SquareMatchType();
};

} // namespace Norvellan::Match3
