/*
 * Builds a new fail-prolong mech on each CreateMech call and passes its ownership to the caller.
 */
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> FailProlongMechDescriptor::CreateMech() const
{
    return std::make_unique<FailProlongMech>();
}

} // namespace Norvellan::Match3
