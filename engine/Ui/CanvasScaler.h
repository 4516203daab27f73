#pragma once

#include "Core/Vector.h"
#include "Scene/Component.h"

namespace Engine {

// Scales its root canvas so a layout made for the reference resolution
// fits the screen: 0 matches the width, 1 the height, values between blend
// the two logarithmically (so 0.5 treats a screen twice as wide and half as
// high as the reference alike).
class CanvasScaler : public Component {
public:
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value) { _referenceResolution = value; }
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float value) { _match = value; }

    // Canvas units to screen pixels for a screen of that size.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 0.0f;
};

} // namespace Engine
