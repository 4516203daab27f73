#pragma once

#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {

// The level data of a pending mech: the data texts of its blocks, in import
// order (none when the level has no block for it, or after LoadDefault).
class PendingLevelMech final : public Match3Core::BaseLevelMech {
public:
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override { BlockTexts.clear(); }

    std::vector<std::string> BlockTexts;
};

} // namespace Norvellan::Match3
