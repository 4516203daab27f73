#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The nesting-cat element's level data: its cats, each with the colour of
// every order (a missing one is drawn at load).
class NestingCatLevelMech final : public Match3Core::BaseLevelMech {
public:
    struct NestingCat {
        Match3Core::GridCell Pos;
        std::vector<std::optional<int>> ColorIds;
    };

    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { Cats.clear(); }

    std::vector<NestingCat> Cats;
};

} // namespace Norvellan::Match3
