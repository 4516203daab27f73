/*
 * Passes on the count that the block data parsed and checked, so level data can read it through
 * the importer interface.
 */
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockImporterV20.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

TurnMechBlockImporterV20::TurnMechBlockImporterV20() : BlockImporter(MechId::TURN) {}

int TurnMechBlockImporterV20::GetTurnCount() const
{
    return SourceData() ? SourceData()->count : 0;
}

} // namespace Norvellan::Match3
