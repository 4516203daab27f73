/*
 * Gives a line tile its picture from the line mech's art and turns it to the tile's orientation,
 * and leaves the view without a picture while that art is missing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Line/LineTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechGfx.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void LineTileView::PerformLoad()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    if (!gfx || !gfx->mechs().line)
        return;
    TakePicture(gfx->mechs().line->GetElement(ContentDisplay()));
    // Orientation ids count from 1: id 1 gives (1 - 1) * -90 = 0 degrees, id 2 gives -90.
    const float turn = (static_cast<float>(Tile()->orient.Id()) - 1.0f) * -90.0f;
    MainAnim()->Display()->SetEulerAngles({0.0f, 0.0f, turn});
}

std::vector<Engine::SpriteRenderer*> LineTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return RenderersAt({{0, 0}, {0, 1}, {0, 2}});
}

} // namespace Norvellan::Game
