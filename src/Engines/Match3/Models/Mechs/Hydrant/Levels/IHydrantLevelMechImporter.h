#pragma once

#include "Engines/Match3/Models/Mechs/Hydrant/Levels/HydrantLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How the hydrant's level data reads a hydrant block.
class IHydrantLevelMechImporter {
public:
    virtual ~IHydrantLevelMechImporter() = default;
    virtual std::vector<HydrantLevelMech::Hydrant> EnumerateHydrants() const = 0;
};

} // namespace Norvellan::Match3
