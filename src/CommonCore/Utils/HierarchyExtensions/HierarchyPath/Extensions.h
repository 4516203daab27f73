#pragma once

#include <string>
#include <string_view>

namespace Norvellan::Core {

// The text helper of the scene-path helpers; the scene lookups are in SceneExtensions.
class Extensions {
public:
    // The text after the last occurrence of a in value (ordinal); empty when a
    // does not occur or nothing follows it.
    static std::string After(std::string_view value, std::string_view a);
};

} // namespace Norvellan::Core
