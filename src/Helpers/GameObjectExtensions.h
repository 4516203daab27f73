#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Norvellan::Helpers {

class GameObjectExtensions {
public:
    GameObjectExtensions() = delete;

    // The names of the object and all its ancestors, root first, joined by "/".
    static std::string GetPath(const Engine::GameObject* gameObject);
};

} // namespace Norvellan::Helpers
