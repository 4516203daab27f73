#include "Platform/Platform.h"

namespace Engine::Platform {

const char* Name() { return "desktop"; }

bool IsMobile() { return false; }

} // namespace Engine::Platform
