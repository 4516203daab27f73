/*
 * Hands the object straight to the core's scene extensions, which build the path.
 */
#include "Helpers/GameObjectExtensions.h"

#include "CommonCore/Utils/HierarchyExtensions/HierarchyPath/SceneExtensions.h"

namespace Norvellan::Helpers {

std::string GameObjectExtensions::GetPath(const Engine::GameObject* gameObject)
{
    return Core::SceneExtensions::GetScenePath(gameObject);
}

} // namespace Norvellan::Helpers
