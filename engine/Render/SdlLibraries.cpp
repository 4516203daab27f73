#include "Render/SdlLibraries.h"

#include "Core/Log.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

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

} // namespace Engine
