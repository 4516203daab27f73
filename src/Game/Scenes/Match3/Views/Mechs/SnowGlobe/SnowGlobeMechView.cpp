/*
 * Forwards a globe's level change to the tile view that shows it, and answers the goal panel's
 * sprite requests from the scene's art block. With no block, or with one not initialized yet, the
 * sprite is null.
 */
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechView.h"

#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeTileView.h"

namespace Norvellan::Game {

namespace {
const SnowGlobeMechGfx* SnowGlobeGfxOfScene()
{
    const SnowGlobeMechGfx* block = TileElementViews::SceneBlock<&MechsGfx::snowGlobe>();
    return block && block->IsInitialized() ? block : nullptr;
}
} // namespace

void SnowGlobeMechView::OnSnowGlobeLevelChanged(Match3::SnowGlobeTile& globe)
{
    if (SnowGlobeTileView* view = TileElementViews::FindTileViewOf<SnowGlobeTileView>(globe))
        view->ShowLevelChange();
}

std::shared_ptr<const Engine::Sprite> SnowGlobeMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const SnowGlobeMechGfx* gfx = SnowGlobeGfxOfScene();
    const auto* globe = element.As<Match3::SnowGlobeTile>();
    // An element that yields no globe tile gets the icon of variation 1.
    return gfx ? gfx->GetIco(globe ? globe->Variation : 1) : nullptr;
}

std::shared_ptr<const Engine::Sprite> SnowGlobeMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const SnowGlobeMechGfx* gfx = SnowGlobeGfxOfScene();
    return gfx ? gfx->GoalSprite() : nullptr;
}

} // namespace Norvellan::Game
