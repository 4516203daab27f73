#pragma once

#include "Engines/Match3/Models/Mechs/Portal/PortalGatewayLayout.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

// The level's portals, in block order.
class PortalLevelMech final : public Match3Core::BaseLevelMech {
public:
    // Two gates that lead into each other.
    class Portal {
    public:
        Portal(const PortalGatewayLayout& gateway1Layout, const PortalGatewayLayout& gateway2Layout)
            : Gateway1Layout(gateway1Layout), Gateway2Layout(gateway2Layout)
        {
        }

        // The other gate; a layout that is neither gate is an engine fault.
        const PortalGatewayLayout& GetAnotherGateway(const PortalGatewayLayout& gatewayLayout) const;

        std::string ToString() const;

        PortalGatewayLayout Gateway1Layout;
        PortalGatewayLayout Gateway2Layout;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Portals.clear(); }

    std::vector<Portal> Portals;
};

} // namespace Norvellan::Match3
