/*
 * Gives an owner class a set of short play calls that fill in defaults and end in one
 * seven-argument PerformAnimCommand on the owner. The template keeps no state: delays, callbacks
 * and the actual playing are the owner's work. The owner inherits it with itself as TOwner, so the
 * call is bound at compile time through Self and needs no virtual function here.
 */
#pragma once

#include "Core/Random.h"

#include <functional>
#include <string>

namespace Norvellan::Game {

enum class EM3GfxPlayMode { Loop = 0, Once = 1, Stay = 2 };

// The named commands shared by pooled animations and sub-animators; each
// ends in the owner's PerformAnimCommand. An empty state name plays the
// animator's "default" state.
template <typename TOwner>
class M3GfxAnimCommands {
public:
    using PlayMode = EM3GfxPlayMode;
    using OnDone = std::function<void(TOwner&)>;

    // A uniform draw between 1 / maxRatio and maxRatio from the engine's
    // general random source (never the round's seeded one).
    static float RandomizeSpeedCoef(float maxRatio) { return Engine::Random::Range(1.0f / maxRatio, maxRatio); }

    void PlayLoop(const std::string& stateName, float speedCoef = 1.0f, bool fromRandomPosition = false,
                  float crossfadeDuration = 0.0f)
    {
        // Start positions are normalised: 0.25 begins a quarter of the way into the state.
        const float start = fromRandomPosition ? Engine::Random::Range(0.0f, 1.0f) : 0.0f;
        Self().PerformAnimCommand(stateName, PlayMode::Loop, speedCoef, start, nullptr, crossfadeDuration, 0.0f);
    }
    void PlayLoop() { Self().PerformAnimCommand({}, PlayMode::Loop, 1.0f, 0.0f, nullptr, 0.0f, 0.0f); }
    void PlayLoopFromPos(const std::string& stateName, float normalizedStartTime, float speedCoef = 1.0f,
                         float crossfadeDuration = 0.0f)
    {
        Self().PerformAnimCommand(stateName, PlayMode::Loop, speedCoef, normalizedStartTime, nullptr,
                                  crossfadeDuration, 0.0f);
    }
    void PlayLoopWithRandomSpeed(const std::string& stateName, float maxSpeedRatio, bool fromRandomPosition = false,
                                 float crossfadeDuration = 0.0f)
    {
        // With maxSpeedRatio 1.25 the speed falls between 0.8 and 1.25, so objects started
        // together drift apart; the ratio must not be 0, as it is divided by.
        const float speed = RandomizeSpeedCoef(maxSpeedRatio);
        PlayLoop(stateName, speed, fromRandomPosition, crossfadeDuration);
    }
    void PlayOnce(const std::string& stateName, OnDone onDone = nullptr, float speedCoef = 1.0f,
                  float crossfadeDuration = 0.0f, float delay = 0.0f)
    {
        Self().PerformAnimCommand(stateName, PlayMode::Once, speedCoef, 0.0f, std::move(onDone), crossfadeDuration,
                                  delay);
    }
    void PlayOnce(OnDone onDone, float delay = 0.0f)
    {
        Self().PerformAnimCommand({}, PlayMode::Once, 1.0f, 0.0f, std::move(onDone), 0.0f, delay);
    }
    // Asks for a held pose at normalizedTime, 0.5 being the middle. It takes no callback, as
    // nothing runs to an end.
    void GotoAndStop(const std::string& stateName, float normalizedTime = 0.0f)
    {
        Self().PerformAnimCommand(stateName, PlayMode::Stay, 1.0f, normalizedTime, nullptr, 0.0f, 0.0f);
    }

protected:
    // Protected and not virtual, so an owner cannot be deleted through this base.
    ~M3GfxAnimCommands() = default;

private:
    // Valid only when the object really is a TOwner, hence the rule that the owner passes itself.
    TOwner& Self() { return static_cast<TOwner&>(*this); }
};

} // namespace Norvellan::Game
