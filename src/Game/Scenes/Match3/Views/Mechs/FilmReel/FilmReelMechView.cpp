/*
 * Answers the match-3 scene's questions about film reels: it passes a level change on to the
 * reel's tile view and supplies goal pictures and effect colours. The pictures come from the
 * scene's gfx block, looked up anew at each call.
 */
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelTileView.h"

#include <typeinfo>

namespace Norvellan::Game {

namespace {
// Null while there is no M3Gfx instance or it holds no film reel block, so callers check it first.
const FilmReelMechGfx* FilmReelGfxOfScene()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().filmReel.get() : nullptr;
}
} // namespace

void FilmReelMechView::OnTileLevelChanged(Match3::FilmReelTile& reel)
{
    // A reel for which no tile view is found changes its level without any show.
    if (FilmReelTileView* view = TileElementViews::FindTileViewOf<FilmReelTileView>(reel))
        view->ShowDamage();
}

std::shared_ptr<const Engine::Sprite> FilmReelMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const FilmReelMechGfx* gfx = FilmReelGfxOfScene();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> FilmReelMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const FilmReelMechGfx* gfx = FilmReelGfxOfScene();
    return TileElementViews::MainUiSprite("filmReel.png", gfx ? gfx->GoalSprite() : nullptr);
}

Engine::Color FilmReelMechView::GetFxColorByTile(const Match3::Tile& tile) const
{
    const auto& reel = dynamic_cast<const Match3::FilmReelTile&>(tile);
    // Levels 2 and 3 share the film colour; level 1 and anything below take the other.
    return reel.level <= 1 ? LEVEL_1_FX_COLOR : FILM_FX_COLOR;
}

} // namespace Norvellan::Game
