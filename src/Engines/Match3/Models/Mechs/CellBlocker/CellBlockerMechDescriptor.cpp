/*
 * Creates blocker level data from the descriptor's own id, so derived blocker descriptors can
 * share this one implementation.
 */
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseLevelMech> CellBlockerMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<CellBlockerLevelMech>(Id());
}

} // namespace Norvellan::Match3
