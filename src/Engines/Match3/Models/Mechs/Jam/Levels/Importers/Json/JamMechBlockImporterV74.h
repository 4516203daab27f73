/*
 * Binds the shared cell-list importer to the jam mech, with the block version and the JSON key
 * fixed by the data type.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hollow/Levels/Importers/Json/CellListBlockImporter.h"

namespace Norvellan::Match3 {

// A named array, because a string literal cannot be a template argument.
inline constexpr char JAM_CELLS_KEY[] = "jamCells";
using JamMechBlockDataV74 = CellListBlockData<74, JAM_CELLS_KEY>;

class JamMechBlockImporterV74 final : public CellListBlockImporter<JamMechBlockDataV74> {
public:
    JamMechBlockImporterV74() : CellListBlockImporter(MechId::JAM, "JamMechBlockImporter") {}
};

} // namespace Norvellan::Match3
