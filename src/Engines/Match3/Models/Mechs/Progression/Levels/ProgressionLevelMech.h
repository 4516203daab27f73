#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <vector>

namespace Norvellan::Match3 {

// The level's progression pages in play order.
class ProgressionLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Pages.clear(); }

    std::vector<Match3Core::GridRect> Pages;
};

} // namespace Norvellan::Match3
