#pragma once

#include "Engines/Match3/Models/Mechs/Portal/Levels/PortalLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// What the portal level data reads from its block importer.
class IPortalLevelMechImporter {
public:
    virtual ~IPortalLevelMechImporter() = default;
    // The block's portals in record order.
    virtual std::vector<PortalLevelMech::Portal> EnumeratePortals() const = 0;
};

} // namespace Norvellan::Match3
