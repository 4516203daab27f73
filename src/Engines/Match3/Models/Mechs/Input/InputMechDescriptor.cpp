/*
 * Creates a new InputMech on each call and passes its ownership to the caller as the base type.
 */
#include "Engines/Match3/Models/Mechs/Input/InputMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> InputMechDescriptor::CreateMech() const
{
    return std::make_unique<InputMech>();
}

} // namespace Norvellan::Match3
