#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Norvellan::Core {

// Scene-path lookups that save and find objects by the names on their way
// from a root ("Root/Panel/Item"); the text helper After is in Extensions.
class SceneExtensions {
public:
    SceneExtensions() = delete;

    // The names of the object and its ancestors, root first, joined by "/".
    static std::string GetScenePath(const Engine::GameObject* gameObject);

    // Walks the parts of the path: the first part found is looked up as an
    // active object anywhere in the loaded scenes, each later part as a child
    // path under the current transform (a part that finds nothing is
    // skipped). Without a "*": exactly one entry, where the walk ended (null
    // when nothing was found). With "*Name" last: every active transform
    // named Name under where the walk ended, itself included, depth first;
    // none when there are none. A path without "/" gives none.
    static std::optional<std::vector<Engine::Transform*>> FindTransformInScene(std::string_view objectScenePath);
};

} // namespace Norvellan::Core
