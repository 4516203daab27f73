#include "Render/SdlLibraries.h"

#include "Core/Log.h"
#include "Render/Texture2D.h"

#include <SDL.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <mutex>
#include <string>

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
    std::call_once(once, [] {
        ready = TTF_Init() == 0;
        if (!ready)
            Log::Error(std::string("text rendering unavailable: ") + TTF_GetError());
    });
    return ready;
}

std::shared_ptr<Texture2D> SdlLibraries::ToTexture(SDL_Surface* surface, std::string name, std::string* error)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0 || rgba->w > 16384 || rgba->h > 16384) {
        if (error)
            *error = rgba ? "image size out of range" : SDL_GetError();
        SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(std::move(name), rgba->w, rgba->h);
    auto& pixels = texture->MutablePixels();
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(src + static_cast<std::size_t>(y) * rgba->pitch, row, pixels.data() + y * row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

} // namespace Engine
