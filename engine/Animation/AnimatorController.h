#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class EAnimatorParameterType { Float, Int, Bool, Trigger };

// A keyed property of an object below the animator (path "" is its own):
// "position", "scale" (3 values), "rotation" (degrees about z), "color"
// (4 values), "alpha" (1), "sprite" (a sprite name), "active" (0 or 1).
// Numbers interpolate linearly; sprite and active step at their keys.
struct AnimationTrack {
    struct Key {
        float time = 0.0f;
        float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        std::string text;
    };
    std::string path;
    std::string property;
    std::vector<Key> keys; // by time

    int Width() const;
    bool Discrete() const { return property == "sprite" || property == "active"; }
    // The value at time t (seconds), clamped to the first and last keys.
    const Key& KeyAt(float t) const;
    void Sample(float t, float (&out)[4]) const;
};

struct AnimatorCondition {
    enum class EMode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    EMode mode = EMode::If;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string to;
    // Normalised time of the source state from which it may fire; none:
    // as soon as its conditions hold.
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f; // seconds of cross-fade
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f; // seconds
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    struct Marker {
        float time = 0.0f;
        std::string name;
    };
    std::vector<Marker> events;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorParameter {
    std::string name;
    EAnimatorParameterType type = EAnimatorParameterType::Float;
    float defaultValue = 0.0f;
};

// The states of an animator as read from JSON:
//   {"defaultState": NAME, "parameters": [{"name", "type", "default"}],
//    "states": [{"name", "length", "loop", "speed",
//                "tracks": [{"path", "property", "keys": [{"time", "value"}]}],
//                "events": [{"time", "name"}],
//                "transitions": [{"to", "exitTime", "duration",
//                                 "conditions": [{"parameter", "mode", "threshold"}]}]}]}
// Without defaultState the state named "default" starts, else the first.
class AnimatorController {
public:
    // Throws Json::JsonException for text that is not such a controller.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string name = {});

    const std::string& Name() const { return _name; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState& DefaultState() const { return _states[_defaultState]; }

private:
    std::string _name;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::size_t _defaultState = 0;
};

} // namespace Engine
