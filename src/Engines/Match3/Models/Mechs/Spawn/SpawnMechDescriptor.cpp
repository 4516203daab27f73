/*
 * Makes the spawn mech as a new object owned by the caller.
 */
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> SpawnMechDescriptor::CreateMech() const
{
    return std::make_unique<SpawnMech>();
}

} // namespace Norvellan::Match3
