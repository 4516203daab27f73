#pragma once

#include "Core/Color.h"

#include <vector>

namespace Engine {

// Colour and alpha keys over 0..1, each evaluated linearly between its keys
// and held flat beyond the first and last; no keys give white, opaque.
struct ColorGradient {
    struct ColorKey {
        Color color;
        float time = 0.0f;
    };
    struct AlphaKey {
        float alpha = 1.0f;
        float time = 0.0f;
    };

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;

    Color Evaluate(float time) const;
};

} // namespace Engine
