#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostEffectOptions.h"

namespace Norvellan::Match3 {

// One colour bomb firing: the colour whose tiles it destroys. Init leaves the
// colour alone; whoever takes the record sets it.
class ColorBombEffectOptions final : public BoostEffectOptions {
public:
    int colorId = 0;
};

} // namespace Norvellan::Match3
