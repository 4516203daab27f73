#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"

#include "Assets/Assets.h"

namespace Norvellan::Game {

std::shared_ptr<const Engine::Sprite> M3Gfx::GetSprite(std::string_view name) const
{
    return _assets.GetSprite(name, true);
}

} // namespace Norvellan::Game
