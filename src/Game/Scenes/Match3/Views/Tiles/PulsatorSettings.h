#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

// The tile wobble's tuning, with its defaults.
struct PulsatorTuning {
    // Velocity kept at each pass through rest.
    float slowdownCoef = 0.4f;
    // Pull towards rest, per unit of impulse.
    float acc = 7.0f;
    float landVel = 1.5f;
    float matchStraightVel = 0.5f;
    float matchDiagonalVel = 0.3f;
    float swapBackVel = 0.5f;
    float bombStrength = 10.0f;
    float lineStrength = 0.1f;
};

// The scene's wobble tuning; the scene may give its fields other values.
class PulsatorSettings final : public PulsatorTuning, public LiveInstance<PulsatorSettings> {
public:
    PulsatorSettings() = default;
    // The live settings, or the defaults while none live.
    static const PulsatorTuning& Current();
};

} // namespace Norvellan::Game
