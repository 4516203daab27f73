#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace Engine {

class Texture2D;

// SDL_image and SDL_ttf are started once on first use and left running until
// the process ends: their shutdown is not safe while other users may hold
// fonts or surfaces.
class SdlLibraries {
public:
    static void EnsureImage();
    // False (logged once) when SDL_ttf cannot start.
    static bool EnsureTtf();
    // The surface's pixels (any format) as a new texture; null, with the
    // reason in error, when they cannot be converted or the size is out of range.
    static std::shared_ptr<Texture2D> ToTexture(SDL_Surface* surface, std::string name, std::string* error = nullptr);
};

} // namespace Engine
