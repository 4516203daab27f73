#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// Swaps: level data with the duration only, and no block importer (the swap
// block carries no data).
class SwapMechDescriptor final : public MechDescriptor {
public:
    SwapMechDescriptor() : MechDescriptor(MechId::SWAP) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
};

} // namespace Norvellan::Match3
