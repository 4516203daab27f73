/*
 * Builds an animator controller from JSON text and samples its keyed tracks by time. Parse reads
 * the parameters, then each state with its tracks, events and transitions, and checks names last,
 * so a transition may lead to a state further down the text. ReadTrack sorts the keys and refuses
 * an empty list; KeyAt and Sample rely on both. Content the readers refuse raises
 * Json::JsonException, so Parse returns no half-read controller.
 */
#include "Animation/AnimatorController.h"

#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Engine {

using nlohmann::json;

namespace {

// Count of numbers in a key of this property; 0 marks text, which ReadTrack puts in Key::text. No
// width may exceed 4, the size of Key::value, or ReadTrack would write past it.
int PropertyWidth(std::string_view property)
{
    if (property == "position" || property == "scale")
        return 3;
    if (property == "color")
        return 4;
    if (property == "rotation" || property == "alpha" || property == "active")
        return 1;
    if (property == "sprite")
        return 0;
    throw Json::JsonException("unknown animated property \"" + std::string(property) + "\"");
}

AnimatorCondition::EMode ConditionMode(const std::string& mode)
{
    static const std::pair<const char*, AnimatorCondition::EMode> MODES[] = {{"if", AnimatorCondition::EMode::If},
        {"ifNot", AnimatorCondition::EMode::IfNot}, {"greater", AnimatorCondition::EMode::Greater},
        {"less", AnimatorCondition::EMode::Less}, {"equals", AnimatorCondition::EMode::Equals},
        {"notEqual", AnimatorCondition::EMode::NotEqual}};
    for (const auto& [text, value] : MODES)
        if (mode == text)
            return value;
    throw Json::JsonException("unknown condition mode \"" + mode + "\"");
}

EAnimatorParameterType ParameterType(const std::string& type)
{
    if (type == "float")
        return EAnimatorParameterType::Float;
    if (type == "int")
        return EAnimatorParameterType::Int;
    if (type == "bool")
        return EAnimatorParameterType::Bool;
    if (type == "trigger")
        return EAnimatorParameterType::Trigger;
    throw Json::JsonException("unknown parameter type \"" + type + "\"");
}

AnimationTrack ReadTrack(const json& j)
{
    AnimationTrack track;
    track.path = j.value("path", "");
    track.property = j.at("property").get<std::string>();
    // Looked up before the keys, so an unknown property throws even when its key list is empty.
    const int width = PropertyWidth(track.property);
    for (const json& k : j.at("keys")) {
        AnimationTrack::Key key;
        key.time = k.at("time").get<float>();
        const json& v = k.at("value");
        if (width == 0) {
            key.text = v.get<std::string>();
        } else if (v.is_array()) {
            // An array must match the width exactly: "scale" takes [1, 2, 1], while [1, 2] throws.
            if (static_cast<int>(v.size()) != width)
                throw Json::JsonException("\"" + track.property + "\" keys take " + std::to_string(width) + " values");
            for (int i = 0; i < width; ++i)
                key.value[i] = v[i].get<float>();
        } else {
            // Booleans become 1 or 0, so an "active" key may be written as true or as 1.
            key.value[0] = v.is_boolean() ? (v.get<bool>() ? 1.0f : 0.0f) : v.get<float>();
        }
        track.keys.push_back(std::move(key));
    }
    // KeyAt and Sample fall back on keys.front() without a check, so an empty track must not get
    // past here.
    if (track.keys.empty())
        throw Json::JsonException("a track needs keys");
    // The binary searches need this order. Being stable, it keeps keys of equal time as written:
    // of two keys at 1.0, the later one in the text holds from t = 1.0 on.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return track;
}

AnimatorState ReadState(const json& j)
{
    AnimatorState state;
    state.name = j.at("name").get<std::string>();
    state.length = j.value("length", 1.0f);
    state.loop = j.value("loop", false);
    state.speed = j.value("speed", 1.0f);
    // The negated test also refuses a NaN length, which "length <= 0" would let through.
    if (!(state.length > 0.0f))
        throw Json::JsonException("state \"" + state.name + "\" needs a positive length");
    for (const json& t : j.value("tracks", json::array()))
        state.tracks.push_back(ReadTrack(t));
    for (const json& e : j.value("events", json::array()))
        state.events.push_back({e.at("time").get<float>(), e.at("name").get<std::string>()});
    for (const json& t : j.value("transitions", json::array())) {
        AnimatorTransition transition;
        transition.to = t.at("to").get<std::string>();
        // Presence alone sets the flag: "exitTime": 0 counts as an exit time, and without the
        // entry exitTime merely reads 1.
        transition.hasExitTime = t.contains("exitTime");
        transition.exitTime = t.value("exitTime", 1.0f);
        transition.duration = std::max(0.0f, t.value("duration", 0.0f));
        for (const json& c : t.value("conditions", json::array()))
            transition.conditions.push_back(
                {c.at("parameter").get<std::string>(), ConditionMode(c.value("mode", "if")), c.value("threshold", 0.0f)});
        state.transitions.push_back(std::move(transition));
    }
    return state;
}

} // namespace

int AnimationTrack::Width() const
{
    return PropertyWidth(property);
}

// With keys at 0, 1 and 2, t = 1.5 finds the key at 2 and returns the one at 1; t = -1 finds the
// first key and returns that.
const AnimationTrack::Key& AnimationTrack::KeyAt(float t) const
{
    // The last key at or before t (the first key before it starts).
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    return it == keys.begin() ? keys.front() : *(it - 1);
}

// Fills all four values, whatever the width. A sprite track yields only zeros here, as its names
// are in Key::text and come from KeyAt.
void AnimationTrack::Sample(float t, float (&out)[4]) const
{
    auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Key& k) { return time < k.time; });
    // Before the first key and after the last there is no pair to blend, and a discrete property
    // holds the key behind t.
    if (next == keys.begin() || next == keys.end() || Discrete()) {
        const Key& k = next == keys.begin() ? keys.front() : *(next - 1);
        std::copy(std::begin(k.value), std::end(k.value), out);
        return;
    }
    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    // Keys at 1 and 3 with t = 1.5 give f = 0.25, so values 10 and 20 blend to 12.5.
    const float f = span > 0.0f ? (t - a.time) / span : 1.0f;
    for (int i = 0; i < 4; ++i)
        out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string name)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->_name = std::move(name);
    Json::Read(text, [&](const json& j) {
        for (const json& p : j.value("parameters", json::array()))
            controller->_parameters.push_back({p.at("name").get<std::string>(),
                ParameterType(p.value("type", "float")), p.value("default", 0.0f)});
        for (const json& s : j.at("states"))
            controller->_states.push_back(ReadState(s));
        // DefaultState indexes _states unchecked, so there must be at least one.
        if (controller->_states.empty())
            throw Json::JsonException("an animator needs a state");
        const std::string defaultName = j.value("defaultState", "default");
        for (std::size_t i = 0; i < controller->_states.size(); ++i)
            if (controller->_states[i].name == defaultName)
                controller->_defaultState = i;
        // _defaultState stays 0 when no name matched, so the name it points to tells a miss from a
        // match. A text without the entry may fall back to the first state.
        if (j.contains("defaultState") && controller->_states[controller->_defaultState].name != defaultName)
            throw Json::JsonException("default state \"" + defaultName + "\" is not a state");
        // After this check FindState(t.to) finds a state for each transition.
        for (const AnimatorState& s : controller->_states)
            for (const AnimatorTransition& t : s.transitions)
                if (!controller->FindState(t.to))
                    throw Json::JsonException("transition to unknown state \"" + t.to + "\"");
    });
    return controller;
}

// The pointer leads into _states, so it lasts only as long as the controller.
const AnimatorState* AnimatorController::FindState(std::string_view name) const
{
    for (const AnimatorState& s : _states)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace Engine
