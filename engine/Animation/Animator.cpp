/*
 * Keeps a clock for the current state, and a second one during a cross-fade, and writes the
 * sampled tracks onto the object and the objects below it. Update(seconds) works in a fixed order:
 * advance time and raise events, finish a completed fade, look for a transition, apply the pose.
 * Play, the cross-fades and SetController choose states without posing anything, so their effect
 * shows at the next ApplyPose. Parameters of every type live as floats in one map, which the
 * setters write and the transition conditions read.
 */
#include "Animation/Animator.h"

#include "App/App.h"
#include "Core/Log.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    _controller = std::move(controller);
    _parameters.clear();
    // Both state pointers refer into the previous controller, which may be gone once it is
    // replaced, so they are cleared even when the new controller is null.
    _next = nullptr;
    _current = {};
    if (!_controller)
        return;
    for (const AnimatorParameter& p : _controller->Parameters())
        _parameters[p.name] = {p.type, p.defaultValue};
    _current.state = &_controller->DefaultState();
    _eventsFromStart = true;
}

// Setting the same controller again refills the parameters and rewinds; the pose then changes at
// once instead of at the next Update. Speed and sprite resolver are kept.
void Animator::Rebind()
{
    auto controller = _controller;
    SetController(std::move(controller));
    if (_controller)
        ApplyPose();
}

Vector3 Animator::TargetPosition() const
{
    return HasGameObject() ? GetTransform().Position() : Vector3{};
}

bool Animator::HasState(std::string_view name) const
{
    return _controller && _controller->FindState(name);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    (void)layer;
    const AnimatorState* found = _controller ? _controller->FindState(state) : nullptr;
    if (!found) {
        Log::Warning("Animator on '" + Name() + "': state '" + std::string(state) + "' not found");
        return;
    }
    _current = {found, static_cast<double>(normalizedTime) * found->length};
    _next = nullptr;
    // Lets the next forward step raise a marker that sits exactly on the start time, which Advance
    // would otherwise count as already passed.
    _eventsFromStart = true;
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset)
{
    (void)layer;
    const AnimatorState* found = _controller ? _controller->FindState(state) : nullptr;
    if (!found) {
        Log::Warning("Animator on '" + Name() + "': state '" + std::string(state) + "' not found");
        return;
    }
    // With nothing to fade from, or no time to fade in, this is a jump. Play takes a normalised
    // time, so an offset of 0.5 seconds into a 2 second state is passed as 0.25.
    if (!_current.state || seconds <= 0.0f) {
        Play(state, 0, fixedTimeOffset / found->length);
        return;
    }
    // The current state stays current until Update ends the fade. A call during a fade replaces
    // the incoming state and starts the fade over.
    _next = found;
    _nextPlaying = {found, fixedTimeOffset};
    _fadeDuration = seconds;
    _fadeElapsed = 0.0f;
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTimeOffset)
{
    // An unknown state still goes on to CrossFadeInFixedTime, which logs it. A duration of 0.25 in
    // a 2 second current state gives a 0.5 second fade; without a current state it becomes 0,
    // hence a jump.
    const AnimatorState* found = _controller ? _controller->FindState(state) : nullptr;
    const float length = _current.state ? _current.state->length : 0.0f;
    CrossFadeInFixedTime(state, normalizedDuration * length, layer, found ? normalizedTimeOffset * found->length : 0.0f);
}

// The pointer leads into the map, so the setters write through it. A wrong type is refused like an
// unknown name: null and a warning.
float* Animator::Parameter(std::string_view name, EAnimatorParameterType type)
{
    const auto it = _parameters.find(name);
    if (it == _parameters.end() || it->second.first != type) {
        Log::Warning("Animator on '" + Name() + "': no parameter '" + std::string(name) + "' of that type");
        return nullptr;
    }
    return &it->second.second;
}

// Reads without a type check or a warning. An unknown name reads as 0, so an If condition on it
// fails and an IfNot holds.
float Animator::ParameterValue(std::string_view name) const
{
    const auto it = _parameters.find(name);
    return it == _parameters.end() ? 0.0f : it->second.second;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (float* p = Parameter(name, EAnimatorParameterType::Float))
        *p = value;
}

void Animator::SetInteger(std::string_view name, int value)
{
    // Integers are exact as floats only up to 16777216 in size.
    if (float* p = Parameter(name, EAnimatorParameterType::Int))
        *p = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value)
{
    if (float* p = Parameter(name, EAnimatorParameterType::Bool))
        *p = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name)
{
    if (float* p = Parameter(name, EAnimatorParameterType::Trigger))
        *p = 1.0f;
}

void Animator::ResetTrigger(std::string_view name)
{
    if (float* p = Parameter(name, EAnimatorParameterType::Trigger))
        *p = 0.0f;
}

float Animator::GetFloat(std::string_view name) const { return ParameterValue(name); }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(ParameterValue(name)); }
bool Animator::GetBool(std::string_view name) const { return ParameterValue(name) != 0.0f; }

float Animator::NormalizedOf(const Playing& playing) const
{
    return playing.state ? static_cast<float>(playing.time / playing.state->length) : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const
{
    (void)layer;
    if (!_current.state)
        return {};
    return {_current.state->name, NormalizedOf(_current), _current.state->length, _current.state->loop,
        _current.state->speed};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const
{
    (void)layer;
    if (!_next)
        return {};
    return {_next->name, NormalizedOf(_nextPlaying), _next->length, _next->loop, _next->speed};
}

bool Animator::Holds(const AnimatorCondition& c) const
{
    const float v = ParameterValue(c.parameter);
    switch (c.mode) {
    case AnimatorCondition::EMode::If:
        return v != 0.0f;
    case AnimatorCondition::EMode::IfNot:
        return v == 0.0f;
    case AnimatorCondition::EMode::Greater:
        return v > c.threshold;
    case AnimatorCondition::EMode::Less:
        return v < c.threshold;
    case AnimatorCondition::EMode::Equals:
        return v == c.threshold;
    case AnimatorCondition::EMode::NotEqual:
        return v != c.threshold;
    }
    return false;
}

void Animator::Advance(Playing& playing, float seconds, bool fireEvents)
{
    const double before = playing.time;
    playing.time += seconds;
    // A backward step moves the clock but raises nothing, and leaves _eventsFromStart set for a
    // later forward step.
    if (!fireEvents || playing.state->events.empty() || seconds < 0.0f)
        return;
    const float length = playing.state->length;
    const bool fromStart = _eventsFromStart;
    _eventsFromStart = false;
    // The step covers the times after before, up to and including the new time, so a marker on the
    // boundary of two steps is raised once. Only the first step after a start includes before
    // itself.
    auto passed = [&](double t) { return t > before || (fromStart && t == before); };
    for (const AnimatorState::Marker& marker : playing.state->events) {
        if (!playing.state->loop) {
            if (marker.time <= playing.time && passed(marker.time))
                _animationEvent.Raise(marker.name);
            continue;
        }
        // Every pass over the marker's time, once per round of a loop: only
        // the rounds this step covers, counted rather than summed, so a long
        // play neither slows the walk nor stalls it on float rounding.
        auto at = [&](double round) { return static_cast<double>(marker.time) + round * length; };
        // Starts one round early, and passed() drops what is too old. With length 1, a marker at
        // 0.25 and a step from 2.1 to 2.3, it starts at round 1: 1.25 is dropped, 2.25 is raised,
        // 3.25 ends the loop.
        double round = std::max(0.0, std::ceil((before - static_cast<double>(marker.time)) / length) - 1.0);
        // A state far shorter than the step (a tiny length from content) would
        // hold the frame round after round: its rounds past the limit go unraised.
        for (int rounds = 0; rounds < MAX_EVENT_ROUNDS && at(round) <= playing.time; ++rounds, round += 1.0)
            if (passed(at(round)))
                _animationEvent.Raise(marker.name);
    }
}

void Animator::TryTransitions()
{
    // No transition is considered during a fade, so a trigger set meanwhile stays set until the
    // fade is over.
    if (_next || !_current.state)
        return;
    for (const AnimatorTransition& t : _current.state->transitions) {
        // Normalised time keeps growing in a loop, so an exit time of 0.75 holds from then on, not
        // just late in each round.
        if (t.hasExitTime && NormalizedOf(_current) < t.exitTime)
            continue;
        // A transition with neither conditions nor an exit time is never taken.
        bool holds = !t.conditions.empty() || t.hasExitTime;
        for (const AnimatorCondition& c : t.conditions)
            holds = holds && Holds(c);
        if (!holds)
            continue;
        // Triggers are used up only once the whole transition holds; one whose other conditions
        // fail keeps its trigger for later. The first transition that holds wins.
        for (const AnimatorCondition& c : t.conditions)
            if (auto it = _parameters.find(c.parameter);
                it != _parameters.end() && it->second.first == EAnimatorParameterType::Trigger)
                it->second.second = 0.0f;
        CrossFadeInFixedTime(t.to, t.duration);
        return;
    }
}

void Animator::Update(float seconds)
{
    if (!_current.state)
        return;
    const float scaled = seconds * _speed;
    Advance(_current, scaled * _current.state->speed, true);
    if (_next) {
        // The incoming state runs at its own speed and raises no events until it is current.
        Advance(_nextPlaying, scaled * _next->speed, false);
        // Fade time follows the animator's speed but not the states' speeds: at speed 2 a 0.5
        // second fade takes 0.25 seconds.
        _fadeElapsed += scaled;
        if (_fadeElapsed >= _fadeDuration) {
            // The incoming clock is carried over, so the state plays on from where the fade
            // brought it.
            _current = _nextPlaying;
            _next = nullptr;
        }
    }
    TryTransitions();
    ApplyPose();
}

void Animator::Update()
{
    if (const App* app = App::Instance())
        Update(app->DeltaTime());
}

// Needs a current state, which both callers make sure of.
void Animator::ApplyPose()
{
    auto sampleTime = [](const Playing& p) {
        const float length = p.state->length;
        // A loop wraps, so 2.5 seconds into a 1 second state samples at 0.5; a once state holds
        // its end.
        if (p.state->loop)
            return p.time >= 0.0 ? static_cast<float>(std::fmod(p.time, static_cast<double>(length))) : 0.0f;
        return static_cast<float>(std::clamp(p.time, 0.0, static_cast<double>(length)));
    };
    const float weight = _next && _fadeDuration > 0.0f ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 0.0f;
    const AnimatorState& state = *_current.state;
    // Only the current state's tracks are walked, so a track found in the next state alone has no
    // effect until the fade ends.
    for (const AnimationTrack& track : state.tracks) {
        Transform* target = track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
        if (!target)
            continue;
        float value[4];
        track.Sample(sampleTime(_current), value);
        // During a fade a track the next state keys too blends towards it.
        if (_next) {
            for (const AnimationTrack& other : _next->tracks) {
                if (other.path != track.path || other.property != track.property)
                    continue;
                float to[4];
                other.Sample(sampleTime(_nextPlaying), to);
                // Discrete tracks switch halfway; the others blend: 10 towards 20 at weight 0.25
                // gives 12.5.
                for (int i = 0; i < 4; ++i)
                    value[i] = track.Discrete() ? (weight >= 0.5f ? to[i] : value[i]) : value[i] + (to[i] - value[i]) * weight;
            }
        }
        const std::string& p = track.property;
        if (p == "position") {
            target->SetLocalPosition({value[0], value[1], value[2]});
        } else if (p == "scale") {
            target->SetLocalScale({value[0], value[1], value[2]});
        } else if (p == "rotation") {
            target->SetLocalEulerAngles({0.0f, 0.0f, value[0]});
        } else if (p == "active") {
            target->GetGameObject().SetActive(value[0] >= 0.5f);
        } else if (auto* renderer = target->GetComponent<Renderer>()) {
            if (p == "color") {
                renderer->SetColor({value[0], value[1], value[2], value[3]});
            } else if (p == "alpha") {
                // Reads the colour back first so that only its alpha changes.
                Color c = renderer->GetColor();
                c.a = value[0];
                renderer->SetColor(c);
            } else if (p == "sprite") {
                auto* spriteRenderer = dynamic_cast<SpriteRenderer*>(renderer);
                const std::string& name = track.KeyAt(sampleTime(_current)).text;
                if (spriteRenderer && _spriteResolver)
                    spriteRenderer->SetSprite(_spriteResolver(name));
            }
        }
    }
}

} // namespace Engine
