#pragma once

#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionLegacyBlockDataV23.h"

namespace Norvellan::Match3 {

// Legacy version 23: pages as in version 31; single mode with fewer than two.
class ProgressionLegacyBlockImporterV23 final : public ProgressionBlockImporter<ProgressionLegacyBlockDataV23> {
public:
    std::vector<Match3Core::GridRect> GetPages() const override { return PagesOf(Data().pages); }
    bool GetIsSingleMode() const override { return Data().pages.size() < 2; }
};

} // namespace Norvellan::Match3
