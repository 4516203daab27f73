/*
 * Builds, searches, switches and destroys the scene's object tree. Ownership runs down through
 * unique_ptr lists, from scene to roots to children, while the parent and scene links are raw
 * pointers that AttachTo, SetSceneRecursive and DetachFromOwner keep in step with those lists.
 * Activation and destruction first collect the whole subtree and then run component hooks on it,
 * because a hook may change the tree in the middle of the walk. A destroyed object leaves its
 * owner's list once its hooks have run, and SceneManager::DeferFree takes over its memory.
 */
#include "Scene/GameObject.h"

#include "Core/Log.h"
#include "Scene/Component.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <functional>

namespace Engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return CreateWithTransform(std::make_unique<Transform>(), std::move(name), parent);
}

GameObject* GameObject::CreateWithTransform(std::unique_ptr<Transform> transform, std::string name, Transform* parent)
{
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->_transform = transform.get();
    transform->_gameObject = raw;
    raw->_components.push_back(std::move(transform));
    GameObject* parentObject = parent && !parent->IsDestroyed() ? &parent->GetGameObject() : nullptr;
    Scene* scene = parentObject ? parentObject->_scene : &SceneManager::GetActiveScene();
    raw->AttachTo(std::move(object), parentObject, scene, -1);
    // A transform has no hooks worth calling, but it counts as awoken.
    raw->_transform->_awoken = raw->ActiveInHierarchy();
    return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath)
{
    bool rootsOnly = !nameOrPath.empty() && nameOrPath.front() == '/';
    if (rootsOnly)
        nameOrPath.remove_prefix(1);
    // For "/UI/Panel/Text" the leading slash is gone by now, first is "UI" and rest is
    // "Panel/Text"; without a slash rest stays empty.
    std::size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);

    GameObject* found = nullptr;
    std::vector<GameObject*> stack;
    SceneManager::ForEachRoot([&](GameObject& root) {
        // Depth first, children in order.
        stack.clear();
        stack.push_back(&root);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (!o->_activeSelf)
                continue;
            if (o->_name == first) {
                if (rest.empty()) {
                    found = o;
                    return false;
                }
                // A failed path does not end the search: another object of the same name further
                // on may hold it.
                Transform* t = o->GetTransform().Find(rest);
                if (t && t->GetGameObject().ActiveInHierarchy()) {
                    found = &t->GetGameObject();
                    return false;
                }
            }
            if (rootsOnly)
                continue;
            // Pushed in reverse, so the first child is popped first.
            for (auto it = o->_children.rbegin(); it != o->_children.rend(); ++it)
                stack.push_back(it->get());
        }
        return true;
    });
    return found;
}

bool GameObject::ActiveInHierarchy() const
{
    if (IsDestroyed())
        return false;
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active || IsDestroyed())
        return;
    // Under an inactive parent the flag changes but both answers are false, so no hooks run here.
    bool was = ActiveInHierarchy();
    _activeSelf = active;
    bool now = ActiveInHierarchy();
    if (was != now)
        PropagateActivation(now);
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out)
{
    out.push_back(this);
    for (auto& child : _children)
        child->CollectSubtree(out);
}

namespace {

// A propagation's snapshot buffers, kept from one propagation to the next so
// that pooled objects moving in and out of a scene allocate nothing. One set
// per nesting level: an enable hook may set off another propagation while the
// outer one still walks its own snapshot.
struct ActivationSnapshot {
    std::vector<GameObject*> objects;
    std::vector<Ref<GameObject>> refs;
    std::vector<Ref<Component>> components;
};

// Held by pointer so that growing the vector for a nested level does not move the set an outer
// level is using.
thread_local std::vector<std::unique_ptr<ActivationSnapshot>> activationSnapshots;
thread_local std::size_t activationDepth = 0;

class ActivationLevel {
public:
    ActivationLevel()
    {
        // Only a depth not reached before on this thread adds a set: the first nested propagation
        // enters with depth 1 and size 1 and adds a second.
        if (activationSnapshots.size() == activationDepth)
            activationSnapshots.push_back(std::make_unique<ActivationSnapshot>());
        _snapshot = activationSnapshots[activationDepth++].get();
    }
    ~ActivationLevel()
    {
        // The references let go now: a kept one would hold a destroyed
        // object's liveness record.
        _snapshot->objects.clear();
        _snapshot->refs.clear();
        _snapshot->components.clear();
        --activationDepth;
    }
    ActivationLevel(const ActivationLevel&) = delete;
    ActivationLevel& operator=(const ActivationLevel&) = delete;
    ActivationSnapshot& Snapshot() const { return *_snapshot; }

private:
    ActivationSnapshot* _snapshot;
};

} // namespace

// Walks the subtree parents first and lets each component work out its own state.
// RefreshEnabledState reads the current flags, so if an OnEnable switches the root off again, the
// nested call disables what was enabled and the outer walk finds nothing left to do.
void GameObject::PropagateActivation(bool active)
{
    // Snapshot: hooks may add, move or destroy objects and components.
    const ActivationLevel level;
    ActivationSnapshot& snapshot = level.Snapshot();
    CollectSubtree(snapshot.objects);
    // Built before the first hook runs, while the raw pointers are all valid; from here on only
    // the references are followed.
    snapshot.refs.assign(snapshot.objects.begin(), snapshot.objects.end());
    for (const auto& ref : snapshot.refs) {
        GameObject* o = ref.Get();
        if (!o)
            continue;
        snapshot.components.clear();
        // Taken at this object's turn, so components that earlier hooks added to it are included.
        for (auto& c : o->_components)
            snapshot.components.emplace_back(c.get());
        for (const auto& cref : snapshot.components)
            if (Component* c = cref.Get())
                c->RefreshEnabledState();
    }
    (void)active;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // Set before the refresh, which ignores a component without an object. On an active object
    // Awake and OnEnable run inside AddComponent; otherwise they wait for activation.
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    if (ActiveInHierarchy())
        raw->RefreshEnabledState();
}

std::unique_ptr<Component> GameObject::DetachComponent(Component* component)
{
    auto it = std::find_if(_components.begin(), _components.end(),
        [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it == _components.end())
        return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    return owned;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const
{
    if (!_parent && !_scene) { // destroyed: detached from everything
        static std::vector<std::unique_ptr<GameObject>> none;
        return none;
    }
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner()
{
    if (!_scene)
        return nullptr;
    // Siblings reads _parent, so that link is cleared only after the removal. _scene is left for
    // the caller to reset.
    auto& list = Siblings();
    auto it = std::find_if(list.begin(), list.end(),
        [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
    if (it == list.end())
        return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    _parent = nullptr;
    return owned;
}

namespace {
std::uint64_t GameObjectPlacements = 0;
} // namespace

// Meant for comparing with an earlier value; destroying an object does not change it.
std::uint64_t GameObject::HierarchyStamp()
{
    return GameObjectPlacements;
}

// Hands ownership to the new list; scene must not be null for a root. With three siblings, index 3
// still inserts at the end, while -1 or 4 appends, so an index out of range does no harm.
void GameObject::AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index)
{
    ++GameObjectPlacements;
    _parent = parent;
    SetSceneRecursive(scene);
    auto& list = parent ? parent->_children : scene->_roots;
    if (index < 0 || index > static_cast<int>(list.size()))
        list.push_back(std::move(self));
    else
        list.insert(list.begin() + index, std::move(self));
}

void GameObject::SetSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
        child->SetSceneRecursive(scene);
}

void GameObject::PerformDestroy()
{
    std::vector<GameObject*> objects;
    CollectSubtree(objects);
    // Read before marking, since a destroyed object always answers inactive.
    bool wasActive = ActiveInHierarchy();
    // Marked first so that hooks see the subtree as gone and cannot re-enter.
    for (GameObject* o : objects) {
        o->MarkDestroyed();
        for (auto& c : o->_components)
            c->MarkDestroyed();
    }
    if (wasActive) {
        // Components are indexed because a hook may add one and reallocate the vector.
        for (GameObject* o : objects)
            for (std::size_t i = 0; i < o->_components.size(); ++i)
                if (o->_components[i]->_enableCalled)
                    o->_components[i]->CallDisable();
    }
    // A second pass, so the OnDisable hooks of the whole subtree have run before the first
    // OnDestroy.
    for (GameObject* o : objects)
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            SceneManager::UnregisterBehaviour(*o->_components[i]);
            o->_components[i]->CallDestroyHook();
        }
    // Removal waits until here, as the raw pointers in objects rely on the tree keeping its nodes
    // alive. The null scene then makes Siblings answer an empty list for this object.
    if (auto owned = DetachFromOwner()) {
        SetSceneRecursive(nullptr);
        SceneManager::DeferFree(std::move(owned));
    }
}

} // namespace Engine

namespace Engine {

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    std::function<void(GameObject&)> visit = [&](GameObject& object) {
        // Testing the object's own flag is enough, as the walk starts at the root and stops at the
        // first inactive ancestor.
        if (!object.ActiveSelf())
            return;
        if (object.CompareTag(tag))
            found.push_back(&object);
        for (const auto& child : object._children)
            visit(*child);
    };
    SceneManager::ForEachRoot([&](GameObject& root) {
        visit(root);
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag)
{
    const auto found = FindGameObjectsWithTag(tag);
    return found.empty() ? nullptr : found.front();
}

GameObject* GameObject::FindInChildren(std::string_view name, bool includeInactive) const
{
    // Each child's subtree is searched before its next sibling. The starting object's own name and
    // active flag are not tested.
    for (const auto& child : _children) {
        if (!includeInactive && !child->ActiveSelf())
            continue;
        if (child->Name() == name)
            return child.get();
        if (GameObject* found = child->FindInChildren(name, includeInactive))
            return found;
    }
    return nullptr;
}

void GameObject::SetLayerRecursively(int layer)
{
    SetLayer(layer);
    for (const auto& child : _children)
        child->SetLayerRecursively(layer);
}

} // namespace Engine
