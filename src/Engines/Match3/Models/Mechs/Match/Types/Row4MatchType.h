#pragma once

#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

namespace Norvellan::Match3 {

// A straight line of four.
class Row4MatchType final : public MatchType {
public:
    Row4MatchType();
};

} // namespace Norvellan::Match3
