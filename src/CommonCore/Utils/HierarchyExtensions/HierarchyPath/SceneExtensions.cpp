/*
 * Turns an object into a path of names, and such a path back into transforms. GetScenePath climbs
 * the parents, while FindTransformInScene splits the path and descends it part by part. When a
 * name follows "*", the transform reached is handed to CollectNamed, which searches its subtree.
 */
#include "CommonCore/Utils/HierarchyExtensions/HierarchyPath/SceneExtensions.h"

#include "CommonCore/Utils/HierarchyExtensions/HierarchyPath/Extensions.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Core {

namespace {
std::vector<std::string_view> Split(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    while (true) {
        std::size_t slash = path.find('/', begin);
        // Empty parts are kept, so "/Root" yields "" and "Root".
        parts.push_back(path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin));
        if (slash == std::string_view::npos)
            return parts;
        begin = slash + 1;
    }
}

void CollectNamed(Engine::Transform& t, const std::string& name, std::vector<Engine::Transform*>& out)
{
    // An inactive object ends its whole branch, since nothing below it can be active in the
    // hierarchy.
    if (!t.GetGameObject().ActiveInHierarchy())
        return;
    if (t.Name() == name)
        out.push_back(&t);
    for (int i = 0; i < t.ChildCount(); ++i)
        CollectNamed(*t.GetChild(i), name, out);
}
} // namespace

std::string SceneExtensions::GetScenePath(const Engine::GameObject* gameObject)
{
    if (!gameObject)
        return {};
    std::string path = gameObject->Name();
    for (const Engine::GameObject* o = gameObject->Parent(); o; o = o->Parent())
        path = o->Name() + "/" + path;
    return path;
}

std::optional<std::vector<Engine::Transform*>> SceneExtensions::FindTransformInScene(std::string_view objectScenePath)
{
    std::vector<std::string_view> parts = Split(objectScenePath);
    std::string childName = Extensions::After(objectScenePath, "*");
    if (parts.size() < 2)
        return std::nullopt;
    Engine::Transform* current = nullptr;
    for (std::string_view part : parts) {
        if (!current) {
            Engine::GameObject* found = part.empty() ? nullptr : Engine::GameObject::Find(part);
            current = found ? &found->GetTransform() : nullptr;
        } else if (Engine::Transform* next = current->Find(part)) {
            current = next;
        }
    }
    // Without a name to search for, the result holds one entry even if that is null, so callers
    // must test the entry too.
    if (childName.empty())
        return std::vector<Engine::Transform*>{current};
    if (!current)
        return std::nullopt;
    std::vector<Engine::Transform*> found;
    CollectNamed(*current, childName, found);
    if (found.empty())
        return std::nullopt;
    return found;
}

} // namespace Norvellan::Core
