#pragma once

namespace Norvellan::Game {

// Where the current library document came from.
enum class LibrarySource {
    Undefined = 0,
    // Downloaded from the server since start-up.
    Server = 1,
    // The persistent copy.
    Cache = 2,
    // A shipped copy just restored.
    Embed = 3,
};

const char* ToString(LibrarySource source);

} // namespace Norvellan::Game
