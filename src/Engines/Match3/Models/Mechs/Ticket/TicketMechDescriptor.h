#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hooks/IGoalProvideMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The ticket tapes and their scissors: in a level with a "ticket" block of
// version 67. A round holds at most one ticket goal.
class TicketMechDescriptor final : public MechDescriptor, public IGoalProvideMechDescriptor {
public:
    TicketMechDescriptor() : MechDescriptor(MechId::TICKET) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 67; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    bool SupportsMultipleRoundGoals() const override { return false; }
};

} // namespace Norvellan::Match3
