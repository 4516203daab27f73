/*
 * Keeps hydrants as plain values, apart from any board object, from Import until Dispose.
 */
#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's hydrants, in block order.
class HydrantLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Hydrant {
        Match3Core::GridCell Pos;
        // May be empty: the block's check tests only the ids that are present.
        std::vector<Match3Core::GridDir> OutletDirs;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Hydrants.clear(); }

    std::vector<Hydrant> Hydrants;
};

} // namespace Norvellan::Match3
