#pragma once

#include "Engines/Match3/Models/Mechs/Conveyor/Levels/ConveyorLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// How the conveyor's level data reads a conveyor block.
class IConveyorLevelMechImporter {
public:
    virtual ~IConveyorLevelMechImporter() = default;
    virtual std::vector<ConveyorLevelMech::Conveyor> EnumerateConveyors() const = 0;
};

} // namespace Norvellan::Match3
