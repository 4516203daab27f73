#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Strip/Levels/StripLevelMech.h"

namespace Norvellan::Match3 {

// The towels of a level: roll cell, direction, length and colour, in order.
class TowelLevelMech final : public StripLevelMech {
public:
    TowelLevelMech() : StripLevelMech(MechId::TOWEL) {}

    // A towel without a colour draws a generator colour: a level whose
    // generators have none fails (loading code 2).
    void Import(Match3Core::IBaseLevelImporter& importer) override;
};

} // namespace Norvellan::Match3
