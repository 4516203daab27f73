/*
 * Hands the version 20 record's marks to the shared base, which turns them into board cells.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterLegacyBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterMarksBlockImporter.h"

namespace Norvellan::Match3 {

// The old "tile-color-groups" block, version 20.
class PainterLegacyBlockImporterV20 final : public PainterMarksBlockImporter<PainterLegacyBlockDataV20> {
protected:
    // Returns a reference into the record, so it must not outlive data.
    const std::vector<int>& Marks(const PainterLegacyBlockDataV20& data) const override { return data.marks; }
};

} // namespace Norvellan::Match3
