#pragma once

#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/SpreadableElementLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How a spreading element's level data reads its block.
class ISpreadableElementLevelMechImporter {
public:
    virtual ~ISpreadableElementLevelMechImporter() = default;
    virtual std::vector<SpreadableElementLevelMech::Element> EnumerateElements() const = 0;
};

} // namespace Norvellan::Match3
