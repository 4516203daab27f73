#include "Game/Scenes/Location/Camera/CameraBounds.h"

#include "Assets/Assets.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/Transform.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Game {

void CameraBounds::RegisterComponentReader(Engine::Assets& assets)
{
    assets.RegisterComponent(COMPONENT_TYPE, [](Engine::GameObject& object, const nlohmann::json&, Engine::Assets&) {
        object.AddComponent<CameraBounds>();
    });
}

void CameraBounds::FindMissingEdges()
{
    const Engine::Scene* own = HasGameObject() ? GetGameObject().GetScene() : nullptr;
    const auto find = [this, own](Engine::Ref<Engine::Transform>& edge, const char* name) {
        // An edge of another scene only stands in until the own one is built:
        // the bounds wake before their children, and another location may be
        // loaded too.
        const Engine::Transform* current = edge.Get();
        if (current && current->GetGameObject().GetScene() == own)
            return;
        // The scene's own edges first.
        Engine::GameObject* found = HasGameObject() ? GetGameObject().GetTransform().Root().GetGameObject().FindInChildren(name, true) : nullptr;
        if (!found && current)
            return;
        if (!found)
            found = Engine::GameObject::Find(name);
        if (found)
            edge = &found->GetTransform();
    };
    find(Left, "Left");
    find(Right, "Right");
    find(Top, "Top");
    find(Bottom, "Bottom");
}

} // namespace Norvellan::Game
