/*
 * Holds the level's portals as pairs of gates, filled through the importer interface so that no
 * block version matters here, and finds the partner of a given gate.
 */
#include "Engines/Match3/Models/Mechs/Portal/Levels/PortalLevelMech.h"

#include "Engines/Match3/Models/Mechs/Portal/Levels/IPortalLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

const PortalGatewayLayout& PortalLevelMech::Portal::GetAnotherGateway(const PortalGatewayLayout& gatewayLayout) const
{
    // The result refers to a member of this portal, so it lasts only as long as the portal stays
    // in place; growing the Portals vector can move it.
    if (gatewayLayout == Gateway1Layout)
        return Gateway2Layout;
    if (gatewayLayout == Gateway2Layout)
        return Gateway1Layout;
    std::string message = "Портал не содержит эти ворота " + gatewayLayout.Pos.ToString() + " ";
    message += gatewayLayout.Dir.Name();
    throw Match3Core::M3Exception(*this, message);
}

std::string PortalLevelMech::Portal::ToString() const
{
    std::string text = "Portal " + Gateway1Layout.Pos.ToString() + " ";
    text += Gateway1Layout.Dir.Name();
    text += " <> " + Gateway2Layout.Pos.ToString() + " ";
    text += Gateway2Layout.Dir.Name();
    return text;
}

void PortalLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    // Adds to what Portals already holds; only Dispose empties the list.
    for (const Portal& portal : importer.GetMech<IPortalLevelMechImporter>().EnumeratePortals())
        Portals.push_back(portal);
}

} // namespace Norvellan::Match3
