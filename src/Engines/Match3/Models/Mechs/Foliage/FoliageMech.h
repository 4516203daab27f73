#pragma once

#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMech.h"

namespace Norvellan::Match3 {

// Foliage: one level, never raised; it reacts to rest before the bushes.
class FoliageMech final : public SpreadableElementMech {
public:
    static constexpr int STABILIZATION_REACT_ORDER = -25;
    static constexpr int MAX_FOLIAGE_LEVEL = 1;

    FoliageMech() : SpreadableElementMech(MAX_FOLIAGE_LEVEL) {}
    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
};

} // namespace Norvellan::Match3
