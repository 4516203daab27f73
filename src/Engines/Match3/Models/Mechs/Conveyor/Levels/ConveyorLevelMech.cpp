/*
 * Moves the belts from the level's block importer into Conveyors, where ConveyorMech::Load reads
 * them.
 */
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/ConveyorLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/IConveyorLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void ConveyorLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IConveyorLevelMechImporter>(MechId::CONVEYOR);
    // Belts are appended, so those already in the list stay until Dispose clears it.
    for (Conveyor& conveyor : blockImporter.EnumerateConveyors())
        Conveyors.push_back(std::move(conveyor));
}

} // namespace Norvellan::Match3
