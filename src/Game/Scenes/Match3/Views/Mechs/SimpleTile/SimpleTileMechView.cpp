/*
 * Connects the plain tile mech to the goal display and the level statistics. Between load and
 * clear it listens to the mech, and each killed tile adds a gem to the statistics. For a flying
 * goal element it first settles the colour through GoalColorOf, then takes the face or shadow from
 * the shared tile art. Missing art leads to null sprites, not to an error.
 */
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechView.h"

#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/ILevelController.h"
#include "Game/Scenes/Match3/IPlayer.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"

namespace Norvellan::Game {

namespace {
// Null when the graphics singleton does not exist; each sprite getter checks for that.
const SimpleTileMechGfx* TileMechGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().simpleTile.get() : nullptr;
}
} // namespace

void SimpleTileMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
}

void SimpleTileMechView::PerformClear()
{
    _subscription.Reset();
}

// Counts the tile whether or not its colour is a goal. With no player or no level controller the
// kill goes uncounted.
void SimpleTileMechView::OnKillTile(Match3::SimpleTile& tile)
{
    if (IPlayer* player = IPlayer::Instance())
        if (ILevelController* levels = player->Levels())
            levels->Statistics().AddGem(tile.ColorId(), 1);
}

// Returns 0 for "no goal", and the sprite getters test for it, so 0 cannot serve as a real colour
// here.
int SimpleTileMechView::GoalColorOf(const GoalElement& element) const
{
    const auto* tile = element.As<Match3::SimpleTile>();
    return tile && _mech && _mech->HasMainGoal(tile->ColorId()) ? tile->ColorId() : 0;
}

std::shared_ptr<const Engine::Sprite> SimpleTileMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const int colorId = GoalColorOf(element);
    const SimpleTileMechGfx* gfx = TileMechGfx();
    return colorId && gfx ? gfx->TileSprites[colorId] : nullptr;
}

std::shared_ptr<const Engine::Sprite>
SimpleTileMechView::GetShadowSpriteForGoalElement(const GoalElement& element) const
{
    const int colorId = GoalColorOf(element);
    const SimpleTileMechGfx* gfx = TileMechGfx();
    return colorId && gfx ? gfx->TileShadowSprites[colorId] : nullptr;
}

M3GfxAnimation* SimpleTileMechView::GetEffectForGoalElement(const GoalElement&, Engine::Transform*) const
{
    return nullptr;
}

// Goes by colour alone, without the SimpleTile check that GoalColorOf makes.
const Match3::Goal* SimpleTileMechView::FindGoalForTileFly(const Match3::Tile& tile) const
{
    return _mech ? _mech->GetMainGoal(tile.ColorId()) : nullptr;
}

std::shared_ptr<const Engine::Sprite> SimpleTileMechView::GetSpriteForGoalPanel(const Match3::Goal& goal) const
{
    // The goal's sub id is used directly as the colour id.
    const SimpleTileMechGfx* gfx = TileMechGfx();
    return gfx ? gfx->TileSprites[goal.SubId] : nullptr;
}

} // namespace Norvellan::Game
