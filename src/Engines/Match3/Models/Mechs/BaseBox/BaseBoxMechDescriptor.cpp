/*
 * Hands the descriptor's own mech id to the level data, which later looks up its block by it.
 */
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBoxMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BaseBox/Levels/BaseBoxLevelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseLevelMech> BaseBoxMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<BaseBoxLevelMech>(Id());
}

} // namespace Norvellan::Match3
