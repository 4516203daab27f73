/*
 * Evaluates colour and alpha as two separate key tracks through one shared template, then joins
 * them; a track without keys yields white or full alpha.
 */
#include "Core/ColorGradient.h"

namespace Engine {

namespace {
// Keys must be in ascending time, as nothing here sorts them. Times outside the keys take the
// nearest end key, and two keys at the same time make a hard step.
template <typename TKey, typename TValue, typename TGet, typename TLerp>
TValue ColorGradientEvaluateKeys(const std::vector<TKey>& keys, float time, TValue none, TGet get, TLerp lerp)
{
    if (keys.empty())
        return none;
    if (time <= keys.front().time)
        return get(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4 = 0.25.
            const float a = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return lerp(get(keys[i - 1]), get(keys[i]), a);
        }
    return get(keys.back());
}
} // namespace

Color ColorGradient::Evaluate(float time) const
{
    Color color = ColorGradientEvaluateKeys(
        colorKeys, time, Color::White(), [](const ColorKey& key) { return key.color; },
        [](const Color& from, const Color& to, float a) {
            return Color{from.r + (to.r - from.r) * a, from.g + (to.g - from.g) * a, from.b + (to.b - from.b) * a,
                         1.0f};
        });
    color.a = ColorGradientEvaluateKeys(
        alphaKeys, time, 1.0f, [](const AlphaKey& key) { return key.alpha; },
        [](float from, float to, float a) { return from + (to - from) * a; });
    return color;
}

} // namespace Engine
