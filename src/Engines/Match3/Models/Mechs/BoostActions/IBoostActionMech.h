#pragma once

#include "Engines/Match3/Models/Mechs/BoostActions/BoostActionType.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <span>

namespace Norvellan::Match3 {

// What the input mech asks of the boost action mech.
class IBoostActionMech {
public:
    virtual ~IBoostActionMech() = default;
    // Hammer and maul take one position, the glove two (source, destination);
    // true when the action started.
    virtual bool TryTriggerBoostActionAtPos(BoostActionType type, std::span<const Match3Core::GridCell> poses) = 0;
    // The glove's first chosen cell (its GloveAction's TryTriggerFirstCellAction).
    virtual bool TryTriggerGloveFirstCellAction(const Match3Core::GridCell& pos) = 0;
};

} // namespace Norvellan::Match3
