#pragma once

#include "Core/Color.h"
#include "Core/ColorGradient.h"
#include "Core/Vector.h"
#include "Render/Renderer.h"
#include "Render/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

// What a particle system emits. Ranges are drawn uniformly per particle
// from the system's own seeded stream, so a seed repeats an effect exactly.
struct ParticleSettings {
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    float duration = 1.0f; // seconds of one emission cycle
    bool loop = false;
    bool playOnAwake = false;
    float rateOverTime = 10.0f; // particles a second
    std::vector<Burst> bursts;
    float lifetimeMin = 1.0f, lifetimeMax = 1.0f;
    float speedMin = 1.0f, speedMax = 1.0f;       // units a second, in a random direction
    float sizeMin = 0.1f, sizeMax = 0.1f;         // world units
    Color colorMin = Color::White(), colorMax = Color::White();
    // Multiplies each particle's colour by the gradient at its life fraction.
    bool colorOverLifetimeEnabled = false;
    ColorGradient colorOverLifetime;
    float gravity = 0.0f;                          // units a second squared, downwards
    std::uint32_t seed = 1;
    int maxParticles = 1000;
};

enum class EParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Frames a particle shows over its life, in equal parts of it; frames left
// empty show the system's own sprite.
class ParticleTextureSheet {
public:
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }
    // Throws std::out_of_range for a frame the sheet does not have.
    void SetSprite(int index, std::shared_ptr<const Sprite> sprite) { _sprites.at(index) = std::move(sprite); }
    const std::shared_ptr<const Sprite>& GetSprite(int index) const { return _sprites.at(index); }
    void AddSprite(std::shared_ptr<const Sprite> sprite) { _sprites.push_back(std::move(sprite)); }
    // The frame of a particle at that fraction (0..1) of its life; null
    // without frames.
    const Sprite* SpriteAt(float lifeFraction) const;

private:
    std::vector<std::shared_ptr<const Sprite>> _sprites;
};

// Emits and moves particles in world space from its object's position and
// draws them as quads of its sprite (or of its colour where it has none),
// tinted by each particle's colour. It advances by the app's delta time each
// frame while active and enabled, or by Simulate(seconds). One that plays on
// awake starts again each time it is enabled, and is cleared when disabled,
// so a pooled effect plays anew on every activation.
class ParticleSystem : public Renderer {
public:
    ParticleSettings& Settings() { return _settings; }
    const ParticleSettings& Settings() const { return _settings; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    ParticleTextureSheet& TextureSheetAnimation() { return _textureSheet; }
    const ParticleTextureSheet& TextureSheetAnimation() const { return _textureSheet; }

    // From the start of a cycle, reseeded; withChildren also every system below.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, EParticleStopBehavior behavior = EParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Simulate(float seconds);

    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles left; withChildren counts the systems below too.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Rect Bounds() const override;
    void Collect(const CameraProjection& projection, DrawCommandList& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 0.1f;
        Color color;
    };
    template <typename F>
    void ForEachBelow(bool withChildren, F&& f);
    float Next(float min, float max);
    void Emit(int count);
    // The bursts timed from `from` up to `to` in a cycle, each as many times as
    // the cycles it passes them.
    void EmitBursts(float from, float to, double cycles);

    ParticleSettings _settings;
    std::shared_ptr<const Sprite> _sprite;
    ParticleTextureSheet _textureSheet;
    std::vector<Particle> _particles;
    std::uint32_t _state = 1;
    float _cycleTime = 0.0f;
    float _emitCarry = 0.0f;
    bool _playing = false;
    bool _emitting = false;
};

} // namespace Engine
