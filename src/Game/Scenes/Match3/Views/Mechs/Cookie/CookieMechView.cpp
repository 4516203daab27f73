/*
 * Turns hits on cookies into crumbs and picks the sprites for the goals. A hit on a level 2 cookie
 * plays the break on its tile view and shows crumbs at once, while a last hit shows them after a
 * delay, and only if no open goal takes the cookie. The art block and the effect layer are looked
 * up at each use, and either may be absent, in which case nothing is drawn.
 */
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieTileView.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
CookieMechGfx* CookieGfxOfScene()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().cookie.get() : nullptr;
}
} // namespace

void CookieMechView::OnDamageTile(Match3::CookieTile& tile)
{
    if (tile.level > 1) {
        OnSecondLevelBlow(tile);
        return;
    }
    // With the goal open the goal view flies the cookie: no crumbs here.
    const Match3::Goal* goal = _mech ? _mech->MainGoal() : nullptr;
    // Having no goal, or one already complete, falls through to the crumbs.
    if (goal && !goal->IsComplete())
        return;
    // The cell is copied now because the tile may be gone when the step runs 0.1 s later. The
    // token ties the step to the current load.
    TileElementViews::ScheduleStep(LAST_HIT_CRUMBS_DELAY, _loadToken,
                                   [this, pos = tile.NearestGridCell()] { ShowBlowEffect(pos); });
}

void CookieMechView::OnSecondLevelBlow(Match3::CookieTile& tile)
{
    if (CookieTileView* view = TileElementViews::FindTileViewOf<CookieTileView>(tile))
        view->ShowSecondLevelBlow();
    // The break may find no tile view, yet the crumbs still show, since they need only a cell.
    ShowBlowEffect(tile.fixedCell ? tile.fixedCell->Pos() : tile.NearestGridCell());
}

void CookieMechView::ShowBlowEffect(const Match3Core::GridCell& pos)
{
    CookieMechGfx* gfx = CookieGfxOfScene();
    Engine::Transform* layer = TileElementViews::FxLayer();
    if (!gfx || !layer)
        return;
    M3GfxAnimation* crumbs = gfx->GetBlowEffect(layer);
    crumbs->Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
    // The crumbs go back to their pool by themselves, so no pointer to them is kept.
    crumbs->PlayOnceAndRelease();
}

std::shared_ptr<const Engine::Sprite> CookieMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const CookieMechGfx* gfx = CookieGfxOfScene();
    const auto* cookie = element.As<Match3::CookieTile>();
    return gfx && cookie ? gfx->GetElementSprite(cookie->level) : nullptr;
}

std::shared_ptr<const Engine::Sprite> CookieMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const CookieMechGfx* gfx = CookieGfxOfScene();
    // The panel stands for the goal as a whole, so its sprite is fixed at level 1, whereas a goal
    // element shows the level its own cookie has.
    return gfx ? gfx->GetElementSprite(1) : nullptr;
}

void CookieMechView::PerformClear()
{
    // Dropping the old token cancels crumbs still waiting; the fresh one serves hits after the
    // next load.
    _loadToken = std::make_shared<const bool>(true);
    TileElementMechView::PerformClear();
}

} // namespace Norvellan::Game
