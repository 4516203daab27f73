#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AsyncOperation;
class Component;
class GameObject;
class Object;
class Scene;

enum class ELoadSceneMode { Single, Additive };

// The loaded scenes, the objects kept across scene loads, and the per-frame
// passes over components. The host calls Update, LateUpdate and EndFrame
// once a frame.
class SceneManager {
public:
    // Name of the scene that holds the objects kept across scene loads.
    static constexpr const char* PERSISTENT_SCENE_NAME = "DontDestroyOnLoad";

    // The scene new root objects go to; a first scene is made on first use.
    static Scene& GetActiveScene();
    static void SetActiveScene(Scene& scene);

    // Loaded scenes in load order, the persistent one excluded.
    static std::size_t SceneCount();
    static Scene& GetSceneAt(std::size_t index);
    static Scene* GetSceneByName(std::string_view name);

    // Scenes are built by name from registered builders (content later
    // provides builders that instantiate prefabs).
    using SceneBuilder = std::function<void(Scene&)>;
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool IsSceneRegistered(std::string_view name);
    // Single unloads every loaded scene first; Additive keeps them. Answers
    // the new scene, or null (logged) for an unknown name.
    static Scene* LoadScene(std::string_view name, ELoadSceneMode mode = ELoadSceneMode::Single);
    // The same load, reported through an operation that turns done at the
    // start of the next frame (needs a running App); null for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
        ELoadSceneMode mode = ELoadSceneMode::Single);
    // Destroys the scene's objects and removes it. False when not loaded.
    static bool UnloadScene(std::string_view name);

    // Moves a root object (with its subtree) to the persistent scene.
    static void DontDestroyOnLoad(GameObject* object);

    // Every scene's roots, the persistent scene last, for searches.
    static void ForEachRoot(const std::function<bool(GameObject&)>& visit);

    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    // Every such component, depth first, scenes in load order.
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    static void Update();
    static void LateUpdate();
    // Frees what was destroyed during the frame.
    static void EndFrame();
    // Destroys every scene, the persistent one included (tests, shut-down).
    static void Reset();

private:
    friend class Component;
    friend class GameObject;

    static void RegisterBehaviour(Component& component);
    static void UnregisterBehaviour(Component& component);
    static void QueueStart(Component& component);
    static void DeferFree(std::unique_ptr<Object> object);
    static Scene& PersistentScene();
    static void DestroyScene(Scene& scene);
    static void CompactBehaviours();
};

} // namespace Engine

#include "Scene/GameObject.h"

namespace Engine {
template <typename T>
T* SceneManager::FindObjectOfType(bool includeInactive)
{
    T* found = nullptr;
    ForEachRoot([&](GameObject& root) {
        found = root.GetComponentInChildren<T>(includeInactive);
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> found;
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        if (!includeInactive && !object.ActiveSelf())
            return;
        for (T* component : object.GetComponents<T>())
            found.push_back(component);
        for (std::size_t i = 0; i < object.ChildCount(); ++i)
            visit(*object.GetChildAt(i));
    };
    ForEachRoot([&](GameObject& root) {
        visit(root);
        return true;
    });
    return found;
}
} // namespace Engine
