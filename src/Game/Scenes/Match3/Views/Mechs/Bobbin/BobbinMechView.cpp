/*
 * Routes a bobbin's level change to the tile's own view and supplies the goal icon from the bobbin
 * art block. The art is looked up anew on each call, so nothing is cached here.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinTileView.h"

namespace Norvellan::Game {

namespace {
// Null both when there is no M3Gfx and when its bobbin block is unset, so callers make one check.
const BobbinMechGfx* BobbinGfxOfScene()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().bobbin.get() : nullptr;
}
} // namespace

void BobbinMechView::OnTileLevelChanged(Match3::BobbinTile& bobbin)
{
    // A tile with no view found is passed over.
    if (BobbinTileView* view = TileElementViews::FindTileViewOf<BobbinTileView>(bobbin))
        view->ShowLevelChange();
}

std::shared_ptr<const Engine::Sprite> BobbinMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const BobbinMechGfx* gfx = BobbinGfxOfScene();
    return gfx ? gfx->GetGoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> BobbinMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const BobbinMechGfx* gfx = BobbinGfxOfScene();
    return TileElementViews::MainUiSprite("bobbin.png", gfx ? gfx->GetGoalSprite() : nullptr);
}

} // namespace Norvellan::Game
