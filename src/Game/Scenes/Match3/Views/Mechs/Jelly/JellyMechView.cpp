/*
 * Passes the jelly model's events on to the tile view that shows the jelly, and does nothing when
 * no such view is found.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyTileView.h"

namespace Norvellan::Game {

void JellyMechView::OnTileLevelChanged(Match3::JellyTile& targetJelly)
{
    if (JellyTileView* view = TileElementViews::FindTileViewOf<JellyTileView>(targetJelly))
        view->ShowDamage();
}

// The view must still be attached to the jelly here, since its animation is what gets handed over.
void JellyMechView::OnTurnIntoSimpleTile(Match3::JellyTile& targetJelly)
{
    if (JellyTileView* view = TileElementViews::FindTileViewOf<JellyTileView>(targetJelly))
        view->StartTurnIntoSimpleTile();
}

std::shared_ptr<const Engine::Sprite> JellyMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const M3Gfx* gfx = M3Gfx::Instance();
    return TileElementViews::MainUiSprite("jelly.png", gfx ? gfx->GetSprite("jelly-goal-ico") : nullptr);
}

} // namespace Norvellan::Game
