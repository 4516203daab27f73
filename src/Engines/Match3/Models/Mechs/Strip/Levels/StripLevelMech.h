#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The level data of a strip element (rulers, towels): each strip's head
// cell, direction, length, look and (towels) colour, in level order.
class StripLevelMech : public Match3Core::BaseLevelMech {
public:
    struct Strip {
        Match3Core::GridCell HeadPos;
        Match3Core::GridDir HeadDir;
        int Length = 0;
        int Variation = 0;
        // None: drawn at load.
        std::optional<int> ColorId;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Strips.clear(); }

    std::vector<Strip> Strips;

protected:
    explicit StripLevelMech(int mechId) : _mechId(mechId) {}

private:
    int _mechId;
};

} // namespace Norvellan::Match3
