/*
 * Binds the cell-list block to the hollow mech: version 28, its key and its mech id.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hollow/Levels/Importers/Json/CellListBlockImporter.h"

namespace Norvellan::Match3 {

// Being inline, the array has one address program-wide, so the alias names the same type in every
// includer.
inline constexpr char HOLLOW_CELLS_KEY[] = "hollowCells";
using HollowMechBlockDataV28 = CellListBlockData<28, HOLLOW_CELLS_KEY>;

class HollowMechBlockImporterV28 final : public CellListBlockImporter<HollowMechBlockDataV28> {
public:
    HollowMechBlockImporterV28() : CellListBlockImporter(MechId::HOLLOW, "HollowMechBlockImporter") {}
};

} // namespace Norvellan::Match3
