#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include <map>
#include <vector>

namespace Norvellan::Match3 {

// The TV element's level data: the TVs in level order.
class TvLevelMech final : public Match3Core::BaseLevelMech {
public:
    enum class TvGenerationCellMarkType {
        // The TV never sends there.
        Prohibition = 0,
        // Preferred targets.
        HighPriority = 1,
    };
    struct Tv {
        Match3Core::GridRect Rect;
        Match3Core::TileVariant TileVariant;
        int TileCount = 0;
        // Both kinds always present.
        std::map<TvGenerationCellMarkType, std::vector<Match3Core::GridCell>> MarkCellPosesByType;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Tvs.clear(); }

    std::vector<Tv> Tvs;
};

} // namespace Norvellan::Match3
