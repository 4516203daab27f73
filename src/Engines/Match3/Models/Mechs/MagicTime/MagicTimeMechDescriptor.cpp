/*
 * Makes a new magic time mech at each call; the caller owns it and the descriptor keeps no
 * pointer.
 */
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> MagicTimeMechDescriptor::CreateMech() const
{
    return std::make_unique<MagicTimeMech>();
}

} // namespace Norvellan::Match3
