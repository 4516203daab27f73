#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The ice-cream element's level data: the stands in level order.
class IceCreamLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct IceCreamStand {
        // 2x2 from the top-left cell.
        Match3Core::GridRect Rect;
        // One per socket: its colour, or none for one drawn at load.
        std::vector<std::optional<int>> ColorIds;
    };

    // A stand without sockets, or an open socket in a level whose
    // generators make no colour, fails with loading code 2.
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Stands.clear(); }

    std::vector<IceCreamStand> Stands;
};

} // namespace Norvellan::Match3
