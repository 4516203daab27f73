#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileMech.h"
#include "Engines/Match3/Models/Mechs/Duck/DuckTile.h"

namespace Norvellan::Match3 {

// The duck element: ducks rise up with the board's tile movement to their
// receivers.
class DuckMech final : public GuidableTileMech<DuckTile> {
public:
    DuckMech() : GuidableTileMech(Match3Core::GridDir::UP) {}
};

} // namespace Norvellan::Match3
