#pragma once

#include "Engines/Match3/Models/Mechs/Bush/BushMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMech.h"

namespace Norvellan::Match3 {

// Bushes: two levels; they react to rest after the foliage.
class BushMech final : public SpreadableElementMech {
public:
    static constexpr int STABILIZATION_REACT_ORDER = -20;

    BushMech() : SpreadableElementMech(BushMechDescriptor::MAX_BUSH_LEVEL) {}
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
};

} // namespace Norvellan::Match3
