#pragma once

#include "Scene/ComponentKind.h"
#include "Scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class Scene;
class SceneManager;
class Transform;

// A node of the scene: a name, an active flag, a transform, components and
// children. Roots are owned by their scene, children by their parent, so
// destroying an object takes its whole subtree with it.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new active object under `parent`, or a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Counts every object placed in a hierarchy (made or moved), so a layout
    // can tell that nothing was placed since it last ran.
    static std::uint64_t HierarchyStamp();
    // The same with a specialised transform (a rectangle transform for UI).
    template <typename TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr)
    {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateWithTransform(std::make_unique<TTransform>(), std::move(name), parent);
    }

    // The first active object with this name in the loaded scenes (depth
    // first, scenes in load order). A name with "/" is a path: its first part
    // is looked up that way (a leading "/" restricts it to roots) and the
    // rest below it through Transform::Find.
    static GameObject* Find(std::string_view nameOrPath);
    // Active objects carrying the tag, depth first, scenes in load order.
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindWithTag(std::string_view tag);
    // The first object of this subtree, below this one, with the name (depth
    // first); inactive ones count only when asked.
    GameObject* FindInChildren(std::string_view name, bool includeInactive = false) const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // "Untagged" unless content or code tags it.
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    // Bit index (0..31) that layer masks and cameras' culling masks test.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer & 31; }
    // This object's layer and its whole subtree's.
    void SetLayerRecursively(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene* GetScene() const { return _scene; }
    GameObject* Parent() const { return _parent; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (const auto& c : _components)
            if (auto* t = ComponentAs<T>(c.get()))
                return t;
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& c : _components)
            if (auto* t = ComponentAs<T>(c.get()))
                result.push_back(t);
        return result;
    }

    // The component as a T, or null: a bit test for a marked kind.
    template <typename T>
    static T* ComponentAs(Component* component)
    {
        if constexpr (MarkedComponentKind<T>)
            return HasComponentKind<T>(*component) ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (const auto& child : _children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }

    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->_parent)
            if (T* found = o->GetComponent<T>())
                return found;
        return nullptr;
    }

    std::size_t ComponentCount() const { return _components.size(); }
    Component* GetComponentAt(std::size_t index) const { return _components[index].get(); }
    std::size_t ChildCount() const { return _children.size(); }
    // Room for count children in all: objects joining up to that many take
    // none from the heap.
    void ReserveChildren(std::size_t count) { _children.reserve(count); }
    GameObject* GetChildAt(std::size_t index) const { return _children[index].get(); }

protected:
    void PerformDestroy() override;

private:
    friend class Component;
    friend class Transform;
    friend class Scene;
    friend class SceneManager;

    explicit GameObject(std::string name);
    static GameObject* CreateWithTransform(std::unique_ptr<Transform> transform, std::string name, Transform* parent);

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Component> DetachComponent(Component* component);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene, int index);
    void SetSceneRecursive(Scene* scene);
    void PropagateActivation(bool active);
    void CollectSubtree(std::vector<GameObject*>& out);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components; // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> _children;
};

} // namespace Engine

#include "Scene/Component.h"
