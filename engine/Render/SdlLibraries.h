#pragma once

namespace Engine {

// SDL_image and SDL_ttf are started once on first use and left running until
// the process ends: their shutdown is not safe while other users may hold
// fonts or surfaces.
class SdlLibraries {
public:
    static void EnsureImage();
    // False (logged once) when SDL_ttf cannot start.
    static bool EnsureTtf();
};

} // namespace Engine
