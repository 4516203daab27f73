/*
 * Ties the shuffle descriptor to its mech: each CreateMech call hands the caller a new ShuffleMech
 * that it owns.
 */
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ShuffleMechDescriptor::CreateMech() const
{
    return std::make_unique<ShuffleMech>();
}

} // namespace Norvellan::Match3
