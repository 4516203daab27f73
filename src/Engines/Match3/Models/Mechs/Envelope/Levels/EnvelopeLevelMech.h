#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The envelope boxes of a level in block order.
class EnvelopeLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct Box {
        Match3Core::GridCell Pos;
        // Bottom first; none: no colour given.
        std::vector<std::optional<int>> EnvelopeColorIds;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override
    {
        Boxes.clear();
        AltModeEnabled = false;
    }

    std::vector<Box> Boxes;
    // The box cells are closed to matching.
    bool AltModeEnabled = false;
};

} // namespace Norvellan::Match3
