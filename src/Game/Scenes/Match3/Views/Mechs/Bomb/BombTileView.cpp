/*
 * Gives a bomb tile its picture, taken from the bomb art block's element pool and parented to the
 * tile's content, and then starts it idling.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void BombTileView::PerformLoad()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    // Without the art the tile loads with no picture.
    if (!gfx || !gfx->mechs().bomb)
        return;
    TakePicture(gfx->mechs().bomb->GetElement(ContentDisplay()));
    ShowIdle();
}

std::vector<Engine::SpriteRenderer*> BombTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return RenderersAt({{0, 1}});
}

} // namespace Norvellan::Game
