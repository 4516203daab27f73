/*
 * Starts the SDL image and text libraries at most once per process, and copies a surface's pixels
 * into a tightly packed RGBA texture. The two starters share no state with each other or with the
 * conversion, which leaves the passed surface to its caller.
 */
#include "Render/SdlLibraries.h"

#include "Core/Log.h"
#include "Render/Texture2D.h"

#include <SDL.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Engine {

void SdlLibraries::EnsureImage()
{
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

bool SdlLibraries::EnsureTtf()
{
    static std::once_flag once;
    static bool ready = false;
    // A failed start is not tried again: ready stays false for later calls. Threads arriving
    // during the first call wait for it, so none reads ready half set.
    std::call_once(once, [] {
        ready = TTF_Init() == 0;
        if (!ready)
            Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
    });
    return ready;
}

std::shared_ptr<Texture2D> SdlLibraries::ToTexture(SDL_Surface* surface, std::string name, std::string* error)
{
    // A decoded RGBA picture is read as it stands: converting it to its own
    // format would only copy every page once more.
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
        ? surface
        : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // Frees only a surface made by the conversion; after a failed one it gets null, which
    // SDL_FreeSurface ignores.
    const auto release = [surface](SDL_Surface* converted) {
        if (converted != surface)
            SDL_FreeSurface(converted);
    };
    if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > Texture2D::MAX_SIDE || rgba->h > Texture2D::MAX_SIDE) {
        if (error)
            *error = rgba ? "image size out of range" : SDL_GetError();
        release(rgba);
        return nullptr;
    }
    std::vector<std::uint8_t> pixels;
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    pixels.reserve(row * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, which may exceed the pixel bytes: at width 3 with pitch 16,
        // 12 bytes are copied and 4 skipped.
        const std::uint8_t* from = src + static_cast<std::size_t>(y) * rgba->pitch;
        pixels.insert(pixels.end(), from, from + row);
    }
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture2D>(std::move(name), rgba->w, rgba->h, std::move(pixels));
    release(rgba);
    return texture;
}

} // namespace Engine
