#pragma once

#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/FlowerPotLevelMech.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

// What the flower-pot level data reads from its block importer.
class IFlowerPotLevelMechImporter {
public:
    virtual ~IFlowerPotLevelMechImporter() = default;
    virtual int GetMaxOnBoardPotCount() const = 0;
    virtual std::vector<FlowerPotLevelMech::Pot> EnumeratePots() const = 0;
    virtual std::vector<FlowerPotLevelMech::Shelf> EnumerateShelves() const = 0;
    // The importer's name for messages ("FlowerPotMechBlockImporterV55").
    virtual std::string GetM3SenderTitle() const = 0;
};

} // namespace Norvellan::Match3
