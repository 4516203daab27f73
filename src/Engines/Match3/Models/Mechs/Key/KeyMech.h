#pragma once

#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableTileMech.h"
#include "Engines/Match3/Models/Mechs/Key/KeyTile.h"

namespace Norvellan::Match3 {

// The key element: keys fall down with the board's tile movement to their
// receivers.
class KeyMech final : public GuidableTileMech<KeyTile> {
public:
    KeyMech() : GuidableTileMech(Match3Core::GridDir::DOWN) {}
};

} // namespace Norvellan::Match3
