#pragma once

#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

namespace Norvellan::Match3 {

// A straight line of five.
class Row5MatchType final : public MatchType {
public:
    Row5MatchType();
};

} // namespace Norvellan::Match3
