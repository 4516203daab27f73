#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"

#include <memory>

namespace Norvellan::Match3 {

class StartBonusFactory {
public:
    // A new bonus of that type with event type 0 and isFree true; any other
    // type fails with std::invalid_argument "unknown type: {type}".
    static std::unique_ptr<StartBonus> CreateStartBonus(StartBonusType type);
};

} // namespace Norvellan::Match3
