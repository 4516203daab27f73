#pragma once

#include "Animation/AnimatorController.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// One animation kept on its own in a package: the tracks and events of an
// animator state, read as a state of an AnimatorController is ("length",
// "loop", "speed", "tracks", "events"); transitions mean nothing here.
class AnimationClip final {
public:
    // Throws Json::JsonException for text that is not one such state.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view text, std::string name);

    const std::string& Name() const { return _state.name; }
    const AnimatorState& State() const { return _state; }
    float Length() const { return _state.length; }
    bool Loop() const { return _state.loop; }

private:
    AnimatorState _state;
};

} // namespace Engine
