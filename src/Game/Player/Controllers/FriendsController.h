#pragma once

#include "Game/Player/Controllers/BasicSubcontroller.h"

namespace Norvellan::Game {

// The friends list of the social holder; nothing of it is stored.
class FriendsController : public BasicSubcontroller {};

} // namespace Norvellan::Game
