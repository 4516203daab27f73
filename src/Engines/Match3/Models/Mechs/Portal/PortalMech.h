#pragma once

#include "Engines/Match3/Models/Mechs/Portal/Levels/PortalLevelMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

class GravityCell;

// The level's portals, found by the cell edge each gate sits on; answers
// gravity's questions about where an edge leads. Portals never change during
// a round, so the mech has no state.
class PortalMech final : public Match3Core::BaseMech {
public:
    using Portal = PortalLevelMech::Portal;

    // Maps both gates' edges of every portal, in list order; a later portal
    // on the same edge replaces an earlier one. A gate on a side that is not a
    // main direction fails with "invalid dir".
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState&) override {}
    void LoadState(const Match3Core::BaseMechState&) override {}

    // Each mapped portal once, in the order of its first edge in the map.
    std::vector<const Portal*> Portals() const;
    // The portal whose gate sits on the edge, or null.
    const Portal* GetPortalOnEdge(const Match3Core::GridEdge& edge) const;
    // The cell of the other gate of the portal on the edge; none without a portal.
    std::optional<Match3Core::GridCell> GetPosBehindPortalEdge(const Match3Core::GridEdge& edge) const;
    // The first portal in map order joining the two cells, in either order.
    const Portal* FindFirstPortalLinkingPoses(const Match3Core::GridCell& pos1, const Match3Core::GridCell& pos2) const;
    bool CellHasPortalGateInDir(const Match3Core::GridCell& cell, Match3Core::GridDir dir) const;
    // The from-cell's out-direction edge carries a portal whose other gate is
    // in the to-cell. A from-cell that is not a gate cell of that portal is
    // an engine fault (see GetPortalGatewayLayoutFromPos).
    bool HasGravityCellPortalToAnotherCellInOutDir(const GravityCell& fromGravityCell,
                                                    const GravityCell& toGravityCell) const;

    // The portal's gate in the cell; "Портал не связан с ячейкой:" + the cell
    // for a cell that holds neither gate.
    static const PortalGatewayLayout& GetPortalGatewayLayoutFromPos(const Portal& portal, const Match3Core::GridCell& pos);

    const Match3Core::M3OrderedMap<Match3Core::GridEdge, const Portal*>& portalsByEdge() const { return _portalsByEdge; }

private:
    std::vector<Portal> _portals;
    Match3Core::M3OrderedMap<Match3Core::GridEdge, const Portal*> _portalsByEdge;
};

} // namespace Norvellan::Match3
