/*
 * Makes the booster mech and hands it to the caller; its actions do not exist until the mech's
 * Load.
 */
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BoostActionMechDescriptor::CreateMech() const
{
    return std::make_unique<BoostActionMech>();
}

} // namespace Norvellan::Match3
