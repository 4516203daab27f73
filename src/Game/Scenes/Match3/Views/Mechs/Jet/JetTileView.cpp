/*
 * Gives a jet tile its bee picture on load, looping idle, and plays the merge states for rocket
 * and bomb combos. When the jet art is absent, loading stops before a picture is taken, so both
 * merge methods check for one first.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechGfx.h"

namespace Norvellan::Game {

void JetTileView::PerformLoad()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    if (!gfx || !gfx->mechs().jet)
        return;
    TakePicture(gfx->mechs().jet->GetElementNew(ContentDisplay()));
    LoopIdle(true);
}

void JetTileView::ShowToRocket()
{
    if (MainAnim())
        MainAnim()->PlayOnce(TO_ROCKET_STATE);
}

void JetTileView::ShowToBomb()
{
    if (MainAnim())
        MainAnim()->PlayOnce(TO_BOMB_STATE);
}

std::vector<Engine::SpriteRenderer*> JetTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return RenderersAt({{0, 1, 0}});
}

} // namespace Norvellan::Game
