/*
 * Loads the tutorial's mask textures by name and hands out matching sprites.
 */
#include "Game/Scenes/Match3/Views/Mechs/Tutorial/TutorialMechGfx.h"

#include "Render/Sprite.h"

namespace Norvellan::Game {

void TutorialMechGfx::PerformInit()
{
    // EMask values index both arrays, so TEXTURE_NAMES must keep the enum's order.
    for (int mask = 0; mask < COUNT; ++mask)
        _textures[static_cast<std::size_t>(mask)] = GetTexture2D(TEXTURE_NAMES[static_cast<std::size_t>(mask)]);
}

std::shared_ptr<const Engine::Sprite> TutorialMechGfx::Sprite(EMask mask) const
{
    return IsInitialized() ? GetSprite(TEXTURE_NAMES[static_cast<std::size_t>(mask)]) : nullptr;
}

} // namespace Norvellan::Game
