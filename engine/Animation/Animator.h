#pragma once

#include "Animation/AnimatorController.h"
#include "Core/Event.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Sprite;

// Where an animator stands in a state. normalizedTime is time over length
// and keeps growing past 1 (a once state is over at 1, a loop state counts
// its rounds).
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays the states of an animator controller on its object and the objects
// below it: one layer (0), parameters and triggers, transitions, fixed-time
// cross-fades and events. It advances by the app's delta time each frame
// while active and enabled, or by Update(seconds) when told.
class Animator : public Component {
public:
    using SpriteResolver = std::function<std::shared_ptr<const Sprite>(const std::string&)>;
    // A looping state's event is raised for at most this many of its rounds
    // in one step, however short the state.
    static constexpr int MAX_EVENT_ROUNDS = 10000;

    // Starts in the controller's default state at time 0.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
    // How "sprite" keys find their sprites.
    void SetSpriteResolver(SpriteResolver resolver) { _spriteResolver = std::move(resolver); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    // Back to the controller's default state at time 0 with the parameters'
    // defaults, as if the controller had just been set.
    void Rebind();
    // Where the animation puts the object's root this frame: the clips move
    // no root, so it is the object's position.
    Vector3 TargetPosition() const;

    bool HasState(std::string_view name) const;
    // Jumps to the state at a normalised time, ending any cross-fade. An
    // unknown state is logged and ignored.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // Fades from the current state into the next over seconds of time.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0, float fixedTimeOffset = 0.0f);
    // The same with the fade as a fraction of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0, float normalizedTimeOffset = 0.0f);

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    bool HasParameter(std::string_view name) const { return _parameters.find(name) != _parameters.end(); }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The state being faded into; an empty name when there is none.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return (void)layer, _next != nullptr; }

    // Advances by seconds (0 applies the pose of the current time) and
    // raises the events passed.
    void Update(float seconds);

    // Events of the states, by name, as their time is passed.
    Event<const std::string&>& AnimationEvent() { return _animationEvent; }

protected:
    void Update() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        // Seconds into the state. Wide: a loop left playing for days would
        // outgrow a float's step and run fast, then stop.
        double time = 0.0;
    };
    float* Parameter(std::string_view name, EAnimatorParameterType type);
    float ParameterValue(std::string_view name) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Advance(Playing& playing, float seconds, bool fireEvents);
    void TryTransitions();
    void ApplyPose();
    float NormalizedOf(const Playing& playing) const;

    std::shared_ptr<const AnimatorController> _controller;
    SpriteResolver _spriteResolver;
    std::map<std::string, std::pair<EAnimatorParameterType, float>, std::less<>> _parameters;
    Playing _current;
    Playing _nextPlaying;
    const AnimatorState* _next = nullptr;
    float _fadeDuration = 0.0f;
    float _fadeElapsed = 0.0f;
    float _speed = 1.0f;
    bool _eventsFromStart = true;
    Event<const std::string&> _animationEvent;
};

} // namespace Engine
