#include "Scene/SceneManager.h"

#include "App/AsyncOperation.h"
#include "Core/Log.h"
#include "Scene/Component.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"

#include <algorithm>
#include <exception>
#include <map>

namespace Engine {

namespace {

struct SceneState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::map<std::string, SceneManager::SceneBuilder, std::less<>> builders;
    // Components that are active and enabled, in the order they were enabled;
    // removed entries are nulled and compacted between passes.
    std::vector<Component*> behaviours;
    bool behavioursHaveHoles = false;
    int passDepth = 0;
    std::vector<Ref<Component>> startQueue;
    // An emptied queue kept for the next frame's starts (a pass nested in a
    // Start takes none and grows its own).
    std::vector<Ref<Component>> spareStartQueue;
    std::vector<std::unique_ptr<Object>> pendingFree;
};

// Never freed: objects destroyed at exit must not outlive the lists they use.
SceneState& Scenes()
{
    static SceneState* state = new SceneState();
    return *state;
}

template <typename F>
void GuardedSceneCall(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

// The first scene in load order that is not being unloaded.
Scene* FirstLoadedScene()
{
    for (auto& scene : Scenes().scenes)
        if (scene->IsLoaded())
            return scene.get();
    return nullptr;
}

struct PassGuard {
    PassGuard() { ++Scenes().passDepth; }
    ~PassGuard() { --Scenes().passDepth; }
};

} // namespace

Scene& SceneManager::GetActiveScene()
{
    SceneState& s = Scenes();
    if (!s.active) {
        if (s.scenes.empty())
            s.scenes.push_back(std::unique_ptr<Scene>(new Scene("Untitled")));
        s.active = s.scenes.front().get();
    }
    return *s.active;
}

void SceneManager::SetActiveScene(Scene& scene)
{
    if (&scene == Scenes().persistent.get()) {
        Log::Error("The persistent scene can't be the active scene");
        return;
    }
    Scenes().active = &scene;
}

std::size_t SceneManager::SceneCount() { return Scenes().scenes.size(); }

Scene& SceneManager::GetSceneAt(std::size_t index) { return *Scenes().scenes.at(index); }

Scene* SceneManager::GetSceneByName(std::string_view name)
{
    for (auto& scene : Scenes().scenes)
        if (scene->Name() == name)
            return scene.get();
    return nullptr;
}

void SceneManager::RegisterScene(std::string name, SceneBuilder builder)
{
    Scenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneRegistered(std::string_view name) { return Scenes().builders.find(name) != Scenes().builders.end(); }

Scene* SceneManager::LoadScene(std::string_view name, ELoadSceneMode mode)
{
    SceneState& s = Scenes();
    auto builder = s.builders.find(name);
    if (builder == s.builders.end()) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name is registered");
        return nullptr;
    }
    if (mode == ELoadSceneMode::Single) {
        while (Scene* loaded = FirstLoadedScene())
            UnloadScene(loaded->Name());
    }
    s.scenes.push_back(std::unique_ptr<Scene>(new Scene(std::string(name))));
    Scene* scene = s.scenes.back().get();
    // Objects the builder creates become roots of the new scene.
    Scene* previous = s.active;
    s.active = scene;
    SceneBuilder build = builder->second;
    GuardedSceneCall([&] { build(*scene); });
    // The builder may have unloaded either scene meanwhile.
    const auto stillLoaded = [&s](const Scene* which) {
        return std::any_of(s.scenes.begin(), s.scenes.end(), [which](const std::unique_ptr<Scene>& other) {
            return other.get() == which && other->IsLoaded();
        });
    };
    if (mode == ELoadSceneMode::Additive && previous && stillLoaded(previous))
        s.active = previous;
    return stillLoaded(scene) ? scene : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, ELoadSceneMode mode)
{
    if (!LoadScene(name, mode))
        return nullptr;
    auto operation = AsyncOperation::Create();
    operation->SetProgress(0.9f);
    operation->Finish();
    return operation;
}

bool SceneManager::UnloadScene(std::string_view name)
{
    SceneState& s = Scenes();
    auto it = std::find_if(s.scenes.begin(), s.scenes.end(), [name](const std::unique_ptr<Scene>& scene) {
        return scene->Name() == name && scene->_isLoaded;
    });
    if (it == s.scenes.end())
        return false;
    Scene* scene = it->get();
    // Marked first: a hook of its objects that unloads it again (a single
    // load, say) leaves it to this unload, which alone removes it.
    scene->_isLoaded = false;
    DestroyScene(*scene);
    // Find again: hooks may have loaded or unloaded scenes meanwhile.
    it = std::find_if(s.scenes.begin(), s.scenes.end(),
        [scene](const std::unique_ptr<Scene>& other) { return other.get() == scene; });
    if (it != s.scenes.end())
        s.scenes.erase(it);
    if (s.active == scene)
        s.active = s.scenes.empty() ? nullptr : s.scenes.front().get();
    return true;
}

void SceneManager::DestroyScene(Scene& scene)
{
    while (!scene._roots.empty()) {
        GameObject* root = scene._roots.back().get();
        Object::Destroy(root);
        // A root that could not be detached must not stall the loop. It may
        // be one whose destroy is under way (a hook of it unloads its scene):
        // freed at the end of the frame, not under that destroy.
        if (!scene._roots.empty() && scene._roots.back().get() == root) {
            root->SetSceneRecursive(nullptr);
            DeferFree(std::move(scene._roots.back()));
            scene._roots.pop_back();
        }
    }
}

Scene& SceneManager::PersistentScene()
{
    SceneState& s = Scenes();
    if (!s.persistent)
        s.persistent = std::unique_ptr<Scene>(new Scene(PERSISTENT_SCENE_NAME));
    return *s.persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject* object)
{
    if (!object || object->IsDestroyed())
        return;
    if (object->Parent()) {
        Log::Warning("DontDestroyOnLoad works only on root objects: " + object->Name());
        return;
    }
    Scene& persistent = PersistentScene();
    if (object->GetScene() == &persistent)
        return;
    auto owned = object->DetachFromOwner();
    if (owned)
        object->AttachTo(std::move(owned), nullptr, &persistent, -1);
}

void SceneManager::ForEachRoot(const std::function<bool(GameObject&)>& visit)
{
    SceneState& s = Scenes();
    // The scene is looked up again for each root: a visitor may load or
    // unload scenes (a layout's or a drawing's handlers), which frees them.
    for (std::size_t i = 0; i < s.scenes.size(); ++i)
        for (std::size_t r = 0; i < s.scenes.size() && r < s.scenes[i]->_roots.size(); ++r)
            if (!visit(*s.scenes[i]->_roots[r]))
                return;
    if (s.persistent)
        for (std::size_t r = 0; r < s.persistent->_roots.size(); ++r)
            if (!visit(*s.persistent->_roots[r]))
                return;
}

void SceneManager::RegisterBehaviour(Component& component)
{
    SceneState& s = Scenes();
    if (component._behaviourSlot >= 0)
        return;
    component._behaviourSlot = static_cast<int>(s.behaviours.size());
    s.behaviours.push_back(&component);
}

void SceneManager::UnregisterBehaviour(Component& component)
{
    SceneState& s = Scenes();
    if (component._behaviourSlot < 0)
        return;
    s.behaviours[static_cast<std::size_t>(component._behaviourSlot)] = nullptr;
    component._behaviourSlot = -1;
    s.behavioursHaveHoles = true;
}

void SceneManager::QueueStart(Component& component)
{
    if (component._startQueued)
        return;
    component._startQueued = true;
    Scenes().startQueue.emplace_back(&component);
}

void SceneManager::DeferFree(std::unique_ptr<Object> object)
{
    if (object)
        Scenes().pendingFree.push_back(std::move(object));
}

void SceneManager::CompactBehaviours()
{
    SceneState& s = Scenes();
    if (!s.behavioursHaveHoles || s.passDepth > 0)
        return;
    std::erase(s.behaviours, nullptr);
    for (std::size_t i = 0; i < s.behaviours.size(); ++i)
        s.behaviours[i]->_behaviourSlot = static_cast<int>(i);
    s.behavioursHaveHoles = false;
}

void SceneManager::Update()
{
    SceneState& s = Scenes();
    CompactBehaviours();
    PassGuard guard;
    // Start runs before a component's first Update; components enabled by a
    // Start get theirs in the same frame.
    while (!s.startQueue.empty()) {
        std::vector<Ref<Component>> queue;
        queue.swap(s.startQueue);
        s.startQueue.swap(s.spareStartQueue);
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c)
                continue;
            c->_startQueued = false;
            if (c->_enableCalled && !c->_started)
                c->CallStart();
        }
        queue.clear();
        if (queue.capacity() > s.spareStartQueue.capacity())
            s.spareStartQueue.swap(queue);
    }
    // Later enables are queued in the larger buffer: a level's load grew one
    // to its count, and a frame's enables at rest fit in it.
    if (s.spareStartQueue.capacity() > s.startQueue.capacity())
        s.startQueue.swap(s.spareStartQueue);
    const std::size_t count = s.behaviours.size();
    for (std::size_t i = 0; i < count && i < s.behaviours.size(); ++i) {
        Component* c = s.behaviours[i];
        if (c && c->_started)
            GuardedSceneCall([c] { c->Update(); });
    }
}

void SceneManager::LateUpdate()
{
    SceneState& s = Scenes();
    CompactBehaviours();
    PassGuard guard;
    const std::size_t count = s.behaviours.size();
    for (std::size_t i = 0; i < count && i < s.behaviours.size(); ++i) {
        Component* c = s.behaviours[i];
        if (c && c->_started)
            GuardedSceneCall([c] { c->LateUpdate(); });
    }
}

void SceneManager::EndFrame()
{
    SceneState& s = Scenes();
    CompactBehaviours();
    while (!s.pendingFree.empty()) {
        std::vector<std::unique_ptr<Object>> batch;
        batch.swap(s.pendingFree);
        batch.clear();
    }
}

void SceneManager::Reset()
{
    SceneState& s = Scenes();
    // Until nothing is left: a hook of a persistent object on its way out
    // may make objects, which land in a new scene, or keep more.
    for (;;) {
        while (Scene* loaded = FirstLoadedScene())
            UnloadScene(loaded->Name());
        if (!s.persistent || s.persistent->_roots.empty())
            break;
        DestroyScene(*s.persistent);
    }
    s.persistent.reset();
    s.active = nullptr;
    s.builders.clear();
    s.startQueue.clear();
    s.spareStartQueue.clear();
    EndFrame();
    s.behaviours.clear();
    s.behavioursHaveHoles = false;
}

} // namespace Engine
