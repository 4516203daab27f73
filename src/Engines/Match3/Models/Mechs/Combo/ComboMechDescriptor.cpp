/*
 * Builds a new ComboMech on each call and hands its ownership to the caller as a BaseMech.
 */
#include "Engines/Match3/Models/Mechs/Combo/ComboMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ComboMechDescriptor::CreateMech() const
{
    return std::make_unique<ComboMech>();
}

} // namespace Norvellan::Match3
