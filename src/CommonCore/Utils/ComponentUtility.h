#pragma once

#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <string>

namespace Norvellan::Core {

class ComponentUtility {
public:
    ComponentUtility() = delete;

    // The first component of type T on an active object of the loaded scenes;
    // when there is none, a new object named name, kept across scene loads,
    // with a T added to it.
    template <typename T>
    static T* FindOrCreateDontDestroyable(const std::string& name)
    {
        if (T* existing = Engine::SceneManager::FindObjectOfType<T>())
            return existing;
        Engine::GameObject* holder = Engine::GameObject::Create(name);
        Engine::SceneManager::DontDestroyOnLoad(holder);
        return holder->AddComponent<T>();
    }
};

} // namespace Norvellan::Core
