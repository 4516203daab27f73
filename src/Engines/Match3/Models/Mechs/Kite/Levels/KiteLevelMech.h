#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The kite element's level data: its placed kites, its generator cells and
// their shared charge probability, and the on-page limit.
class KiteLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Kite {
        Match3Core::GridCell Pos;
        // None: the painter colours the kite.
        std::optional<int> ColorId;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // Below 1 there is no limit.
    int MaxKitesOnBoard = 0;
    std::vector<Kite> Kites;
    std::vector<Match3Core::GridCell> GeneratorPoses;
    float GenerationProbability = 0.0f;
};

} // namespace Norvellan::Match3
