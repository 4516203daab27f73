/*
 * Turns raw portal records into pairs of gateway layouts on the board. Cell indexes and directions
 * are checked when the area arrives and again before portals are listed, so the conversion can
 * rely on them. All access to the record goes through Data, which raises when there is none.
 */
#include "Engines/Match3/Models/Mechs/Portal/Levels/Importers/Json/PortalMechBlockImporterV26.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

PortalMechBlockImporterV26::PortalMechBlockImporterV26() : BlockImporter(MechId::PORTAL) {}

void PortalMechBlockImporterV26::LoadBoardArea(const Match3Core::GridRect& boardArea)
{
    // The new area is passed in because BoardArea() does not hold it yet; checking first means a
    // refused block never reaches the base's loading.
    CheckGateways(boardArea);
    BlockImporter::LoadBoardArea(boardArea);
}

std::vector<PortalLevelMech::Portal> PortalMechBlockImporterV26::EnumeratePortals() const
{
    CheckGateways(BoardArea());
    std::vector<PortalLevelMech::Portal> portals;
    portals.reserve(Data().portals.size());
    for (const PortalMechBlockDataV26::PortalData& portal : Data().portals)
        portals.emplace_back(GetPortalGatewayLayout(portal.g1), GetPortalGatewayLayout(portal.g2));
    return portals;
}

PortalGatewayLayout PortalMechBlockImporterV26::GetPortalGatewayLayout(const PortalMechBlockDataV26::GatewayData& gateway) const
{
    // The index counts row by row: in an area 9 wide, p 20 is 2 * 9 + 2, the third cell of the
    // third row.
    return PortalGatewayLayout{BoardArea().GetCellByIndex(gateway.p), Match3Core::GridDir::FromId(gateway.d)};
}

// Gravity joins the two gateway cells directly, so both must be board cells;
// a side the grid does not know is refused as the file's fault (code 2).
void PortalMechBlockImporterV26::CheckGateways(const Match3Core::GridRect& boardArea) const
{
    for (const PortalMechBlockDataV26::PortalData& portal : Data().portals)
        for (const PortalMechBlockDataV26::GatewayData* gateway : {&portal.g1, &portal.g2}) {
            // The cell is checked before the side, so a gateway wrong in both is refused for its
            // cell.
            Match3Core::CheckBlockCellIndex(*this, "Portal gateway", gateway->p, boardArea);
            Match3Core::CheckBlockDirId(*this, "Portal gateway", gateway->d);
        }
}

const PortalMechBlockDataV26& PortalMechBlockImporterV26::Data() const
{
    const PortalMechBlockDataV26* data = SourceData();
    // CheckGateways comes through here too, so an importer without a record already fails in
    // LoadBoardArea.
    if (data == nullptr)
        throw Match3Core::M3Exception(*this, "portal block has no record");
    return *data;
}

} // namespace Norvellan::Match3
