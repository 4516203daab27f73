/*
 * Offers short calls for a pooled particle effect, which end in PerformCommand with a command, an
 * optional callback and a delay.
 */
#pragma once

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAwaiter.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"

#include <functional>

namespace Engine {
class ParticleSystem;
}

namespace Norvellan::Game {

// A pooled particle effect. Completion is a fixed finalisation time, not a
// count of live particles.
class M3GfxParticleSystem final : public M3GfxObject {
public:
    // Stop ends emission but leaves the object active; Reset also clears the particles and
    // deactivates the object.
    enum class Command { Play = 0, Stop = 1, Reset = 2 };
    using OnDone = std::function<void(M3GfxParticleSystem&)>;

    M3GfxParticleSystem(Engine::GameObject* source, float finalizationDuration);

    void PerformCommand(Command command, OnDone onDone, float delay);
    void Play(float delay = 0.0f) { PerformCommand(Command::Play, nullptr, delay); }
    void Stop(OnDone onDone, float delay = 0.0f) { PerformCommand(Command::Stop, std::move(onDone), delay); }
    // The object goes back to its pool only after the finalisation time, which leaves live
    // particles time to die out.
    void StopAndRelease(float delay = 0.0f) { PerformCommand(Command::Stop, &ReleaseParticleSystem, delay); }
    void Reset(float delay = 0.0f) { PerformCommand(Command::Reset, nullptr, delay); }
    static void ReleaseParticleSystem(M3GfxParticleSystem& ps) { ps.Release(); }

    void ClearForPool() override;
    void Dispose() override;
    Engine::ParticleSystem* ParticleSystem() const { return _ps; }

private:
    float _finalizationDuration;
    M3GfxTimedAwaiters _awaiters;
    // Looked up once on the scene object and not owned; null after Dispose.
    Engine::ParticleSystem* _ps;
};

} // namespace Norvellan::Game
