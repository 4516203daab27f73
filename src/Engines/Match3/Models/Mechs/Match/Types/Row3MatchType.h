#pragma once

#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

namespace Norvellan::Match3 {

// A straight line of three.
class Row3MatchType final : public MatchType {
public:
    Row3MatchType();
};

} // namespace Norvellan::Match3
