#pragma once

#include "Scene/Component.h"
#include "Scene/Object.h"
#include "Scene/Transform.h"

namespace Engine {
class Assets;
}

namespace Norvellan::Game {

// The four edges of the area the location's main camera may show. An edge
// not set is looked up by its object name ("Left", "Right", "Top",
// "Bottom") in the loaded scenes when the component wakes.
class CameraBounds : public Engine::Component {
public:
    static constexpr const char* COMPONENT_TYPE = "CameraBounds";

    static void RegisterComponentReader(Engine::Assets& assets);

    Engine::Ref<Engine::Transform> Left;
    Engine::Ref<Engine::Transform> Right;
    Engine::Ref<Engine::Transform> Top;
    Engine::Ref<Engine::Transform> Bottom;

    // Fills the edges still missing from the loaded scenes.
    void FindMissingEdges();

protected:
    void Awake() override { FindMissingEdges(); }
};

} // namespace Norvellan::Game
