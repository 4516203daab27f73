/*
 * Creates a new hit mech on each call and hands its ownership to the caller.
 */
#include "Engines/Match3/Models/Mechs/Hit/HitMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> HitMechDescriptor::CreateMech() const
{
    return std::make_unique<HitMech>();
}

} // namespace Norvellan::Match3
