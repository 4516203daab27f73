/*
 * Creates the gravity mech and its level counterpart, each call handing the caller sole ownership
 * of a new object through a base pointer.
 */
#include "Engines/Match3/Models/Mechs/Gravity/GravityMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/Levels/GravityLevelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> GravityMechDescriptor::CreateMech() const
{
    // Converting to the base pointer needs the complete GravityMech type, hence its include in
    // this source.
    return std::make_unique<GravityMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> GravityMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<GravityLevelMech>();
}

} // namespace Norvellan::Match3
