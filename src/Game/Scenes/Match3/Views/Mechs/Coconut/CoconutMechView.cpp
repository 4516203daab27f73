/*
 * Forwards a coconut's level drop to its tile view and supplies the pictures for goals. The art is
 * looked up anew on every call, so nothing is held across scenes.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutTileView.h"

namespace Norvellan::Game {

namespace {
const CoconutMechGfx* CoconutGfxOfScene()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().coconut.get() : nullptr;
}
} // namespace

void CoconutMechView::OnTileLevelChanged(Match3::CoconutTile& coconut)
{
    // A coconut without a view is skipped; its model has changed all the same.
    if (CoconutTileView* view = TileElementViews::FindTileViewOf<CoconutTileView>(coconut))
        view->ShowLevelChange();
}

std::shared_ptr<const Engine::Sprite> CoconutMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const CoconutMechGfx* gfx = CoconutGfxOfScene();
    // GetGoalSprite takes the front of a vector that initialization fills, so it may only be
    // called after this check.
    return gfx && gfx->IsInitialized() ? gfx->GetGoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> CoconutMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const CoconutMechGfx* gfx = CoconutGfxOfScene();
    return TileElementViews::MainUiSprite("coconut.png", gfx && gfx->IsInitialized() ? gfx->GetGoalSprite() : nullptr);
}

} // namespace Norvellan::Game
