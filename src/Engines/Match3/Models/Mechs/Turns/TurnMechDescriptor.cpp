/*
 * Makes the parts of the turn mech for its one id: the round's mech, its level data and the
 * importer of its block. The importer fills the level data, from which the mech takes its budget
 * on Load.
 */
#include "Engines/Match3/Models/Mechs/Turns/TurnMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/TurnLevelMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> TurnMechDescriptor::CreateMech() const
{
    return std::make_unique<TurnMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> TurnMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<TurnLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> TurnMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // The version is matched exactly, so a newer block is not read as version 20.
    if (blockVersion == TurnMechBlockDataV20::VERSION)
        return std::make_unique<TurnMechBlockImporterV20>();
    return nullptr;
}

} // namespace Norvellan::Match3
