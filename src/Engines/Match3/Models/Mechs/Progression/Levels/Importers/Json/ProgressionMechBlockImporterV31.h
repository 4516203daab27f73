#pragma once

#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Progression/Levels/Importers/Json/ProgressionMechBlockDataV31.h"

namespace Norvellan::Match3 {

// Version 31: one page per entry, in order; single mode when "single" is 1.
class ProgressionMechBlockImporterV31 final : public ProgressionBlockImporter<ProgressionMechBlockDataV31> {
public:
    std::vector<Match3Core::GridRect> GetPages() const override { return PagesOf(Data().pages); }
    bool GetIsSingleMode() const override { return Data().single == 1; }
};

} // namespace Norvellan::Match3
