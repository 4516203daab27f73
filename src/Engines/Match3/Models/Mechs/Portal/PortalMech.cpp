/*
 * Indexes a level's portals by the cell edge each gate sits on and answers edge and cell queries
 * from that index. Load copies the portal list and then fills the map with pointers into the copy,
 * so the two must be filled and cleared together. Queries about a single edge all go through
 * GetPortalOnEdge, while the others walk the map.
 */
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

#include <algorithm>

namespace Norvellan::Match3 {

using Match3Core::GridCell;
using Match3Core::GridEdge;

void PortalMech::Load(Match3Core::BaseLevel& level)
{
    BaseMech::Load(level);
    const auto* levelMech = level.GetMech<PortalLevelMech>(true);
    if (levelMech == nullptr)
        return;
    // Copied, so the round does not depend on the level data's lifetime; the
    // map points into this list, which is not resized afterwards.
    _portals = levelMech->Portals;
    // Taken by reference on purpose: the map stores the element's address, and a loop copy would
    // leave it pointing at a dead object.
    for (const Portal& portal : _portals) {
        _portalsByEdge.Set(portal.Gateway1Layout.Edge(), &portal);
        _portalsByEdge.Set(portal.Gateway2Layout.Edge(), &portal);
    }
}

void PortalMech::Dispose()
{
    // The map goes first, since its values point into _portals.
    _portalsByEdge.Clear();
    _portals.clear();
}

std::vector<const PortalMech::Portal*> PortalMech::Portals() const
{
    std::vector<const Portal*> portals;
    // A portal usually appears twice, once for each gate's edge, and the search drops the repeat.
    // A portal whose edges were both taken over by later ones is not listed.
    for (const auto& [edge, portal] : _portalsByEdge)
        if (std::find(portals.begin(), portals.end(), portal) == portals.end())
            portals.push_back(portal);
    return portals;
}

const PortalMech::Portal* PortalMech::GetPortalOnEdge(const GridEdge& edge) const
{
    // Find gives a pointer to the stored pointer, so a missing edge is null here and a hit needs
    // one more dereference.
    const Portal* const* portal = _portalsByEdge.Find(edge);
    return portal ? *portal : nullptr;
}

std::optional<GridCell> PortalMech::GetPosBehindPortalEdge(const GridEdge& edge) const
{
    const Portal* portal = GetPortalOnEdge(edge);
    if (portal == nullptr)
        return std::nullopt;
    // With gates in cells (2,3) and (7,3), the first gate's edge leads to (7,3) and the second's
    // to (2,3). The map holds gate edges only, so an edge that is not the first gate's must be the
    // second's.
    if (portal->Gateway1Layout.Edge() == edge)
        return portal->Gateway2Layout.Pos;
    return portal->Gateway1Layout.Pos;
}

const PortalMech::Portal* PortalMech::FindFirstPortalLinkingPoses(const GridCell& pos1, const GridCell& pos2) const
{
    for (const auto& [edge, portal] : _portalsByEdge) {
        const GridCell& a = portal->Gateway1Layout.Pos;
        const GridCell& b = portal->Gateway2Layout.Pos;
        if ((a == pos1 && b == pos2) || (a == pos2 && b == pos1))
            return portal;
    }
    return nullptr;
}

bool PortalMech::CellHasPortalGateInDir(const GridCell& cell, Match3Core::GridDir dir) const
{
    return GetPortalOnEdge(cell.GetEdge(dir)) != nullptr;
}

bool PortalMech::HasGravityCellPortalToAnotherCellInOutDir(const GravityCell& fromGravityCell,
                                                           const GravityCell& toGravityCell) const
{
    const GridCell& fromPos = fromGravityCell.boardCell->Pos();
    const Portal* portal = GetPortalOnEdge(fromPos.GetEdge(fromGravityCell.outDir));
    if (portal == nullptr)
        return false;
    // The gate is picked by cell, then its opposite gate is compared by cell too; the direction of
    // the far gate plays no part.
    const PortalGatewayLayout& own = GetPortalGatewayLayoutFromPos(*portal, fromPos);
    return portal->GetAnotherGateway(own).Pos == toGravityCell.boardCell->Pos();
}

const PortalGatewayLayout& PortalMech::GetPortalGatewayLayoutFromPos(const Portal& portal, const GridCell& pos)
{
    // If both gates are in this cell, the first wins. The reference points into the given portal
    // and lives no longer than it.
    if (portal.Gateway1Layout.Pos == pos)
        return portal.Gateway1Layout;
    if (portal.Gateway2Layout.Pos == pos)
        return portal.Gateway2Layout;
    throw Match3Core::M3Exception("PortalMech", "Портал не связан с ячейкой:" + pos.ToString());
}

} // namespace Norvellan::Match3
