#pragma once

#include "Engines/Match3/Models/Mechs/Strip/Levels/StripLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What a strip element's level data reads from its block importer.
class IStripLevelMechImporter {
public:
    virtual ~IStripLevelMechImporter() = default;
    virtual std::vector<StripLevelMech::Strip> EnumerateStrips() const = 0;
};

} // namespace Norvellan::Match3
