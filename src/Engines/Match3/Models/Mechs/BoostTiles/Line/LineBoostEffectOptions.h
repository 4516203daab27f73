#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostEffectOptions.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridOrient.h"

namespace Norvellan::Match3 {

// A line firing: the axis of a two-wave effect, or the direction of a
// one-wave one. Init leaves both alone; whoever takes the record sets the
// one it needs.
class LineBoostEffectOptions final : public BoostEffectOptions {
public:
    Match3Core::GridOrient lineOrient;
    Match3Core::GridDir lineDir;
};

} // namespace Norvellan::Match3
