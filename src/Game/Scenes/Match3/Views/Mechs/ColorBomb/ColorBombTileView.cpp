/*
 * On load, takes the colour bomb's picture from the round's graphics, or none when that art is
 * absent, and names the three fixed places in the picture where its renderers are found.
 */
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechGfx.h"

namespace Norvellan::Game {

void ColorBombTileView::PerformLoad()
{
    if (M3Gfx* gfx = BoosterFx::Gfx(); gfx && gfx->mechs().colorBomb)
        TakePicture(gfx->mechs().colorBomb->GetElement(ContentDisplay()));
}

std::vector<Engine::SpriteRenderer*> ColorBombTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return RenderersAt({{0, 0}, {0, 1}, {0, 2}});
}

} // namespace Norvellan::Game
