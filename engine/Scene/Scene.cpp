/*
 * Holds the scene members that need GameObject complete; GetRootGameObjects returns a snapshot of
 * raw pointers while the scene keeps ownership.
 */
#include "Scene/Scene.h"

#include "Scene/GameObject.h"

#include <utility>

namespace Engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
        roots.push_back(root.get());
    return roots;
}

} // namespace Engine
