#pragma once

#include "Scene/Component.h"

namespace Engine {

// A path-following agent as scene content carries it. Nothing here walks
// paths: the game only ever switches agents off (Component::SetEnabled) so
// that scripted moves own the object, and an agent moves nothing either way.
class NavMeshAgent final : public Component {
};

} // namespace Engine
