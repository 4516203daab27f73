#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class SceneManager;

// A loaded scene: a name and its root objects, in creation order.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _isLoaded; }
    std::size_t RootCount() const { return _roots.size(); }
    GameObject* GetRootAt(std::size_t index) const { return _roots[index].get(); }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class SceneManager;

    // Out of line: unwinding it destroys the roots, which needs GameObject whole.
    explicit Scene(std::string name);

    std::string _name;
    bool _isLoaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Engine
