/*
 * Passes casket events on to the tile views and takes the goal pictures from the scene's casket
 * art. Damage goes to the view found for the tile, and a goal flight is left to the casket view
 * itself.
 */
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechView.h"

#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"

namespace Norvellan::Game {

namespace {
const CasketMechGfx* CasketGfxOfScene()
{
    const CasketMechGfx* block = TileElementViews::SceneBlock<&MechsGfx::casket>();
    // A block that is not initialised counts as none, so both sprite getters then return null.
    return block && block->IsInitialized() ? block : nullptr;
}
} // namespace

void CasketMechView::OnCasketDamaged(Match3::CasketTile& damagedCasket)
{
    if (CasketTileView* view = TileElementViews::FindTileViewOf<CasketTileView>(damagedCasket))
        view->ShowDamage();
}

void CasketMechView::PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal)
{
    // Both branches must end with the view released; the casket view does it inside its own call.
    if (auto* casket = dynamic_cast<CasketTileView*>(&tileView))
        casket->ShowBlowAndTryFlyToGoalAndRelease(targetGoal, GoalMechView::CurrentInstance());
    else
        tileView.Release();
}

std::shared_ptr<const Engine::Sprite> CasketMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const CasketMechGfx* gfx = CasketGfxOfScene();
    return gfx ? gfx->RingSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> CasketMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const CasketMechGfx* gfx = CasketGfxOfScene();
    return gfx ? gfx->RingSprite() : nullptr;
}

} // namespace Norvellan::Game
