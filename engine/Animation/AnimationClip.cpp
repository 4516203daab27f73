/*
 * Turns the text of a single animation state into a clip by wrapping it in a one-state controller
 * and parsing that.
 */
#include "Animation/AnimationClip.h"

#include "Json/Json.h"

#include <nlohmann/json.hpp>

namespace Engine {

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text, std::string name)
{
    nlohmann::json state;
    Json::Read(text, [&state](const nlohmann::json& j) { state = j; });
    if (!state.is_object())
        throw Json::JsonException("an animation clip is an object");
    state["name"] = name;
    // The controller's reader is the one reader of states.
    const nlohmann::json controller{{"states", nlohmann::json::array({state})}};
    const auto parsed = AnimatorController::Parse(controller.dump(), name);
    auto clip = std::make_shared<AnimationClip>();
    // Copied by value, so the clip outlives the temporary controller it was read from.
    clip->_state = parsed->States().front();
    return clip;
}

} // namespace Engine
