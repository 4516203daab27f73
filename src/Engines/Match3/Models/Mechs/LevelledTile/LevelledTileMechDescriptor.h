#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/LevelledTileMech.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/LevelledTileLevelMech.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The descriptor half the levelled tile elements share; each element adds
// its block versions. A round holds at most one goal of each.
template <class TTraits>
class LevelledTileMechDescriptor : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    LevelledTileMechDescriptor() : MechDescriptor(TTraits::MECH_ID) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override
    {
        return std::make_unique<LevelledTileMech<TTraits>>();
    }
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override
    {
        return std::make_unique<LevelledTileLevelMech>(TTraits::MECH_ID);
    }
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
