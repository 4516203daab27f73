/*
 * Creates a fresh finish mech per call; the returned pointer is its owner.
 */
#include "Engines/Match3/Models/Mechs/Finish/FinishMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> FinishMechDescriptor::CreateMech() const
{
    return std::make_unique<FinishMech>();
}

} // namespace Norvellan::Match3
