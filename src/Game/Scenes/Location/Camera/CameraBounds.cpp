#include "Game/Scenes/Location/Camera/CameraBounds.h"

#include "Assets/Assets.h"
#include "Scene/GameObject.h"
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
    const auto find = [this](Engine::Ref<Engine::Transform>& edge, const char* name) {
        if (edge.Get())
            return;
        // The scene's own edges first: another location may be loaded too.
        Engine::GameObject* found = HasGameObject() ? GetGameObject().GetTransform().Root().GetGameObject().FindInChildren(name, true) : nullptr;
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
