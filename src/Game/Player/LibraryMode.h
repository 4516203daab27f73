#pragma once

#include <cstdint>

namespace Norvellan::Game {

// Which configuration library applies: the build's main one, an A/B test's,
// or a version forced by the debug tools.
enum class LibraryMode : std::int32_t { Undefined = 0, Main = 1, Ab = 2, Hack = 3 };

} // namespace Norvellan::Game
