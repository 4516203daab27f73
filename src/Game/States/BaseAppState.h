#pragma once

#include "CommonCore/States/BaseState.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

// One state of the application: starting up, playing a scene or moving from
// one scene to another. Its type text never changes; the application state
// machine enters and exits it synchronously.
class BaseAppState : public Core::BaseState {
public:
    explicit BaseAppState(std::string type) : BaseState(std::move(type)) {}
};

} // namespace Norvellan::Game
