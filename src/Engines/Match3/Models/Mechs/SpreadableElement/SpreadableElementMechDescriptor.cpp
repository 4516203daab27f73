/*
 * Each call hands the caller a new level mech carrying this descriptor's own id, so derived
 * descriptors share one level class.
 */
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/SpreadableElementLevelMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseLevelMech> SpreadableElementMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<SpreadableElementLevelMech>(Id());
}

} // namespace Norvellan::Match3
