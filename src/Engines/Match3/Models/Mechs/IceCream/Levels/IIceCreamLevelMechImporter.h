#pragma once

#include "Engines/Match3/Models/Mechs/IceCream/Levels/IceCreamLevelMech.h"

#include <string>
#include <vector>

namespace Norvellan::Match3Core {
class IBaseLevelImporter;
}

namespace Norvellan::Match3 {

// What the ice-cream level data reads from its block importer; the level
// importer gives the generators' colours.
class IIceCreamLevelMechImporter {
public:
    virtual ~IIceCreamLevelMechImporter() = default;
    virtual std::vector<IceCreamLevelMech::IceCreamStand> EnumerateStands(
        Match3Core::IBaseLevelImporter& levelImporter) const = 0;
    // The importer's name for messages ("IceCreamMechBlockImporterV82").
    virtual std::string GetM3SenderTitle() const = 0;
};

} // namespace Norvellan::Match3
