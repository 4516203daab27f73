#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/GravityCellState.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkState.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// The gravity mech's snapshot: every route link and every gravity cell (in
// the board's cell order). Running moves are not part of it: snapshots are
// taken only while the board is at rest.
class GravityMechState final : public Match3Core::BaseMechState {
public:
    explicit GravityMechState(int boardCellCount) : gravityCells(static_cast<std::size_t>(boardCellCount)), _linkStatePool(boardCellCount) {}

    RouteLinkState& GetRouteLinkState() { return *routeLinks.emplace_back(_linkStatePool.GetItem()); }
    // Every link record back to the pool; the list ends empty.
    void ReleaseRouteLinkStates()
    {
        for (auto& linkState : routeLinks)
            _linkStatePool.ReleaseItem(std::move(linkState));
        routeLinks.clear();
    }

    std::vector<std::unique_ptr<RouteLinkState>> routeLinks;
    std::vector<GravityCellState> gravityCells;

private:
    Match3Core::M3Pool<RouteLinkState> _linkStatePool;
};

} // namespace Norvellan::Match3
