/*
 * Simulates particles and draws each one as a quad. Update feeds the app's delta time to Simulate,
 * which moves the live particles, removes the expired ones and then emits new ones from bursts and
 * a steady rate, so a new particle first moves in the next step. _playing says whether the system
 * advances at all, _emitting whether it adds particles. Random values come from one stream in
 * _state, which Play resets to the seed, so the order of the draws shapes the effect.
 */
#include "Animation/ParticleSystem.h"

#include "App/App.h"
#include "Render/DrawCommand.h"
#include "Scene/SceneCamera.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace Engine {

namespace {
constexpr float TWO_PI = 6.28318530718f;

// Depth first, from the object's own systems down. ForEachBelow starts it at its own object, so
// the calling system is reached too.
void Visit(GameObject& object, const std::function<void(ParticleSystem&)>& f)
{
    for (ParticleSystem* ps : object.GetComponents<ParticleSystem>())
        f(*ps);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Visit(*object.GetChildAt(i), f);
}
} // namespace

const Sprite* ParticleTextureSheet::SpriteAt(float lifeFraction) const
{
    if (_sprites.empty())
        return nullptr;
    const int count = SpriteCount();
    // With 4 sprites a fraction of 0.6 shows frame 2; a fraction of 1 would give 4, which the
    // clamp holds at 3.
    const int frame = std::clamp(static_cast<int>(lifeFraction * static_cast<float>(count)), 0, count - 1);
    return _sprites[static_cast<std::size_t>(frame)].get();
}

template <typename F>
void ParticleSystem::ForEachBelow(bool withChildren, F&& f)
{
    if (!withChildren) {
        f(*this);
        return;
    }
    Visit(GetGameObject(), f);
}

// Each call moves _state on by one step. _state must not be 0, as the shifts would keep it there
// and each draw would return min.
float ParticleSystem::Next(float min, float max)
{
    // xorshift32: small, fast and the same on every build.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // The top 24 bits fit a float exactly, so unit runs from 0 to just below 1.
    const float unit = static_cast<float>(_state >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachBelow(withChildren, [](ParticleSystem& ps) {
        // A system that is already emitting keeps its cycle and stream. One that was stopped but
        // still has particles restarts and keeps them.
        if (ps._playing && ps._emitting)
            return;
        // Zero would stall Next, so seeds 0 and 1 give the same effect.
        ps._state = ps._settings.seed == 0 ? 1u : ps._settings.seed;
        ps._playing = true;
        ps._emitting = true;
        ps._cycleTime = 0.0f;
        ps._emitCarry = 0.0f;
    });
}

void ParticleSystem::Stop(bool withChildren, EParticleStopBehavior behavior)
{
    ForEachBelow(withChildren, [behavior](ParticleSystem& ps) {
        ps._emitting = false;
        // Without clearing, _playing stays true so that Simulate moves the remaining particles
        // until the last is gone.
        if (behavior == EParticleStopBehavior::StopEmittingAndClear) {
            ps._particles.clear();
            ps._playing = false;
        }
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachBelow(withChildren, [](ParticleSystem& ps) { ps._particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const
{
    bool alive = false;
    // The cast only gives this const method the shared walk; the lambda just reads the systems.
    const_cast<ParticleSystem*>(this)->ForEachBelow(withChildren,
        [&alive](ParticleSystem& ps) { alive = alive || ps._emitting || !ps._particles.empty(); });
    return alive;
}

void ParticleSystem::Emit(int count)
{
    const Vector3 origin = GetTransform().Position();
    // Stops at the limit without a word: with 990 alive of 1000, Emit(50) adds 10. A negative
    // count adds none.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i) {
        Particle p;
        p.position = {origin.x, origin.y};
        // The order of draws is part of what a seed means: angle, speed, lifetime, size, colour.
        // Adding or swapping one alters seeded effects.
        const float angle = Next(0.0f, TWO_PI);
        const float speed = Next(_settings.speedMin, _settings.speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // Kept above zero because Collect divides the age by it.
        p.lifetime = std::max(0.001f, Next(_settings.lifetimeMin, _settings.lifetimeMax));
        p.size = Next(_settings.sizeMin, _settings.sizeMax);
        p.color = Color::Lerp(_settings.colorMin, _settings.colorMax, Next(0.0f, 1.0f));
        _particles.push_back(p);
    }
}

// Half open, so a burst on the border of two steps fires once: with steps 0 to 0.5 and 0.5 to 1,
// one at 0.5 belongs to the second. The product is clamped in double, before the cast to int could
// overflow.
void ParticleSystem::EmitBursts(float from, float to, double cycles)
{
    for (const ParticleSettings::Burst& burst : _settings.bursts)
        if (burst.time >= from && burst.time < to)
            Emit(static_cast<int>(std::clamp(burst.count * cycles, 0.0, double(INT_MAX))));
}

void ParticleSystem::Simulate(float seconds)
{
    if (seconds <= 0.0f || !_playing)
        return;
    // Velocity changes before position, so a fall depends slightly on the step size.
    for (Particle& p : _particles) {
        p.age += seconds;
        p.velocity.y -= _settings.gravity * seconds;
        p.position += p.velocity * seconds;
    }
    // Done before emitting, so expired particles free their room under maxParticles.
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (_emitting) {
        const float duration = _settings.duration;
        const float before = _cycleTime;
        const float after = before + seconds;
        EmitBursts(before, std::min(after, duration), 1.0);
        // Only the part of the step inside the cycle counts: from 0.75, a step of 0.5 with a
        // duration of 1 gives 0.25.
        float emitting = std::max(0.0f, std::min(after, duration) - before);
        _cycleTime = after;
        if (after >= duration) {
            if (_settings.loop) {
                // The frame goes on into the next cycles: the bursts it passes
                // there fire, once for each cycle, and it emits for all its time.
                const float cycle = std::max(duration, 1e-6f);
                // With duration 1, before 0.75 and a step of 2.5, rest is 2.25 and _cycleTime
                // 0.25: the bursts fire for 2 whole cycles, then for 0 to 0.25, and emitting adds
                // up to 2.5. Taking the larger of before and duration keeps time already spent
                // from counting again if the duration was shortened.
                const float rest = after - std::max(before, duration);
                _cycleTime = std::fmod(rest, cycle);
                EmitBursts(0.0f, cycle, std::round((rest - _cycleTime) / cycle));
                EmitBursts(0.0f, _cycleTime, 1.0);
                emitting += rest;
            } else {
                _emitting = false;
            }
        }
        // The fraction carries over: 10 a second in steps of 0.25 emits 2 and keeps 0.5, then
        // emits 3.
        _emitCarry += emitting * _settings.rateOverTime;
        // Emit holds any count to the room left: a rate from content too
        // large for an int fills the system rather than overflow the cast,
        // and one that is no number (an infinite rate times no time) emits none.
        constexpr float MOST = 2147483520.0f; // the largest float below 2^31
        _emitCarry = std::isnan(_emitCarry) ? 0.0f : std::clamp(_emitCarry, -MOST, MOST);
        const int whole = static_cast<int>(_emitCarry);
        _emitCarry -= whole;
        Emit(whole);
    }
    if (!_emitting && _particles.empty())
        _playing = false;
}

void ParticleSystem::Awake()
{
    if (_settings.playOnAwake)
        Play(false);
}

// If Awake has already started the system, this Play finds it emitting and returns.
void ParticleSystem::OnEnable()
{
    if (_settings.playOnAwake)
        Play(false);
}

// Clearing also resets _playing, so the next OnEnable starts afresh. Without playOnAwake the
// particles and the place in the cycle are kept.
void ParticleSystem::OnDisable()
{
    if (_settings.playOnAwake)
        Stop(false, EParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update()
{
    if (const App* app = App::Instance())
        Simulate(app->DeltaTime());
}

Rect ParticleSystem::Bounds() const
{
    if (_particles.empty())
        return {};
    // Starts from a particle rather than 0, which would pull the world origin into the box.
    float minX = _particles[0].position.x, maxX = minX, minY = _particles[0].position.y, maxY = minY;
    for (const Particle& p : _particles) {
        minX = std::min(minX, p.position.x - p.size * 0.5f);
        maxX = std::max(maxX, p.position.x + p.size * 0.5f);
        minY = std::min(minY, p.position.y - p.size * 0.5f);
        maxY = std::max(maxY, p.position.y + p.size * 0.5f);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void ParticleSystem::Collect(const CameraProjection& projection, DrawCommandList& out) const
{
    const Color tint = GetColor();
    for (const Particle& p : _particles) {
        DrawCommand& command = out.Add();
        command.kind = EDrawKind::Quad;
        const Sprite* frame = _textureSheet.SpriteAt(p.age / p.lifetime);
        // A sheet without frames and an empty frame both give null, and the system's own sprite
        // steps in.
        if (const Sprite* sprite = frame ? frame : _sprite.get()) {
            command.texture = sprite->Texture();
            command.source = sprite->TextureRect();
        }
        Color color = p.color;
        if (_settings.colorOverLifetimeEnabled) {
            const Color over = _settings.colorOverLifetime.Evaluate(p.age / p.lifetime);
            color = {color.r * over.r, color.g * over.g, color.b * over.b, color.a * over.a};
        }
        // Channels multiply, so white changes nothing and 0.5 with 0.5 gives 0.25.
        command.color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
        const float h = p.size * 0.5f;
        // Corners go round from top left through top right and bottom right to bottom left, with y
        // up.
        command.corners[0] = projection.ToScreen({p.position.x - h, p.position.y + h, 0.0f});
        command.corners[1] = projection.ToScreen({p.position.x + h, p.position.y + h, 0.0f});
        command.corners[2] = projection.ToScreen({p.position.x + h, p.position.y - h, 0.0f});
        command.corners[3] = projection.ToScreen({p.position.x - h, p.position.y - h, 0.0f});
    }
}

} // namespace Engine
