/*
 * Supplies the swap gesture's mech object: each CreateMech call allocates a separate
 * NearbyPosActionMech, owned by the caller through a BaseMech pointer.
 */
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> NearbyPosActionMechDescriptor::CreateMech() const
{
    return std::make_unique<NearbyPosActionMech>();
}

} // namespace Norvellan::Match3
