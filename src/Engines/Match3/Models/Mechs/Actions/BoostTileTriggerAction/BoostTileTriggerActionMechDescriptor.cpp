/*
 * Supplies the double tap's mech object: each CreateMech call allocates a separate
 * BoostTileTriggerActionMech and passes its ownership to the caller as a BaseMech pointer.
 */
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> BoostTileTriggerActionMechDescriptor::CreateMech() const
{
    return std::make_unique<BoostTileTriggerActionMech>();
}

} // namespace Norvellan::Match3
