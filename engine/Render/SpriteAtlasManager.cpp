/*
 * Holds the one request event, made on first use and shared by all callers.
 */
#include "Render/SpriteAtlasManager.h"

namespace Engine {

Event<const std::string&, const SpriteAtlasManager::Answer&>& SpriteAtlasManager::AtlasRequested()
{
    static Event<const std::string&, const Answer&> requested;
    return requested;
}

} // namespace Engine
