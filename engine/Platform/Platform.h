#pragma once

#include <string>

namespace Engine::Platform {

// The build branch this binary runs as; the game's platform factories choose
// their implementation by it.
const char* Name();

bool IsMobile();

} // namespace Engine::Platform
