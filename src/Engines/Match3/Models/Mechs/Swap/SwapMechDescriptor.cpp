/*
 * Creates the swap element's two parts, the mech that runs a round's swaps and the one that holds
 * its level data, each a new object owned by the caller.
 */
#include "Engines/Match3/Models/Mechs/Swap/SwapMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Swap/Levels/SwapLevelMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> SwapMechDescriptor::CreateMech() const
{
    return std::make_unique<SwapMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> SwapMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<SwapLevelMech>();
}

} // namespace Norvellan::Match3
