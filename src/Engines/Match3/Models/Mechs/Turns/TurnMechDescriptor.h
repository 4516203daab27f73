#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Turns: the "turn" block, version 20.
class TurnMechDescriptor final : public MechDescriptor {
public:
    TurnMechDescriptor() : MechDescriptor(MechId::TURN) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    // Version 20; null for any other.
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
};

} // namespace Norvellan::Match3
