/*
 * Gives the shared base the version 31 marks to convert.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterMarksBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterMechBlockDataV31.h"

namespace Norvellan::Match3 {

// The "painter" block, version 31.
class PainterMechBlockImporterV31 final : public PainterMarksBlockImporter<PainterMechBlockDataV31> {
protected:
    // Indexes stay raw here; with 9 columns, the base turns 10 into the second row's second cell.
    const std::vector<int>& Marks(const PainterMechBlockDataV31& data) const override { return data.colorGroupMarks; }
};

} // namespace Norvellan::Match3
