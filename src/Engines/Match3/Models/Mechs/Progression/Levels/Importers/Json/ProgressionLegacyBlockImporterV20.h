#pragma once

#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionLegacyBlockDataV20.h"

namespace Norvellan::Match3 {

// Legacy version 20: exactly one page at the board's corner, always single.
class ProgressionLegacyBlockImporterV20 final : public ProgressionBlockImporter<ProgressionLegacyBlockDataV20> {
public:
    std::vector<Match3Core::GridRect> GetPages() const override { return {ProgressionPageData{}.ToPage()}; }
    bool GetIsSingleMode() const override { return true; }
};

} // namespace Norvellan::Match3
