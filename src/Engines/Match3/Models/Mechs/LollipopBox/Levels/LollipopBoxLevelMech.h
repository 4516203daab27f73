#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <map>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The lollipop box element's level data: the boxes in level order.
class LollipopBoxLevelMech final : public Match3Core::BaseLevelMech {
public:
    enum class BoxGenerationCellMarkType {
        // The box never sends there.
        Prohibition = 0,
        // Preferred targets.
        HighPriority = 1,
    };
    struct Box {
        Match3Core::GridCell Pos;
        int Level = 0;
        // No value: a colour drawn at load; below 0: a grey lollipop.
        std::vector<std::optional<int>> ItemColors;
        // Both kinds always present.
        std::map<BoxGenerationCellMarkType, std::vector<Match3Core::GridCell>> MarkCellPosesByType;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Boxes.clear(); }

    std::vector<Box> Boxes;
};

} // namespace Norvellan::Match3
