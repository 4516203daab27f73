#pragma once

#include "Scene/Component.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"

#include <type_traits>

namespace Norvellan::Core::Social::RestApi {

// The scene object the web page calls into with its answers; it outlives
// scene loads. This build has no web page, so nothing calls it here.
class ApiListener : public Engine::Component {
public:
    static constexpr const char* API_LISTENER_NAME = "WebGLApiListener";

    // The listener object, found by name or made, with a T on it.
    template <typename T>
    static T* Create()
    {
        static_assert(std::is_base_of_v<ApiListener, T>);
        Engine::GameObject* object = Engine::GameObject::Find(API_LISTENER_NAME);
        if (!object)
            object = Engine::GameObject::Create(API_LISTENER_NAME);
        T* listener = object->GetComponent<T>();
        if (!listener)
            listener = object->AddComponent<T>();
        Engine::SceneManager::DontDestroyOnLoad(object);
        return listener;
    }
};

} // namespace Norvellan::Core::Social::RestApi
