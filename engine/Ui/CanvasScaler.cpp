/*
 * Blends the width and height ratios as logarithms, so a doubling and a halving cancel out at an
 * even match.
 */
#include "Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const
{
    // Sizes of zero or less have no usable ratio or logarithm.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    const float match = std::clamp(_match, 0.0f, 1.0f);
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    // Reference 800x600, screen 1600x600, match 0.5: the logarithms are 1 and 0, the blend 0.5,
    // the scale about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Engine
