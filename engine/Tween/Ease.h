#pragma once

#include <functional>

namespace Engine {

// Easing curves: each maps the elapsed fraction 0..1 to a progress fraction
// (0 at the start, 1 at the end; back and elastic curves leave 0..1 between).
enum class EEase {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// A custom curve: elapsed fraction in, progress fraction out.
using EaseFunction = std::function<float(float)>;

class Ease {
public:
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;

    // overshootOrAmplitude is the back curves' overshoot and the elastic
    // curves' amplitude; period is the elastic period (0: a default).
    static float Evaluate(EEase ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = 0.0f);
};

} // namespace Engine
