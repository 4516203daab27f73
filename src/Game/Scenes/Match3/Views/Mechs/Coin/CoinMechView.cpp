/*
 * Links the coin mech to the goal views and to the level panel's coin count, and makes the loaded
 * view reachable through CurrentInstance. Loading registers the view and looks up the goal view;
 * clearing undoes both before the base class clears. Goal flights are handed on to the coin's own
 * tile view.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/UI/LevelConditionPanel.h"

namespace Norvellan::Game {

namespace {
CoinMechView*& CoinMechViewCurrent()
{
    static CoinMechView* current = nullptr;
    return current;
}

CoinMechGfx* CoinGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().coin.get() : nullptr;
}
} // namespace

CoinMechView* CoinMechView::CurrentInstance()
{
    return CoinMechViewCurrent();
}

void CoinMechView::PerformLoad()
{
    TileElementMechView::PerformLoad();
    CoinMechViewCurrent() = this;
    const LevelRoundView* round = LevelRoundView::Instance();
    _goalMechView = round ? round->GetMechView<GoalMechView>() : nullptr;
    _magicTimeModeIsActive = false;
}

void CoinMechView::PerformClear()
{
    // Only the registered view may unregister: if another one was loaded before this one is
    // cleared, the newer registration stays.
    if (CoinMechViewCurrent() == this)
        CoinMechViewCurrent() = nullptr;
    _goalMechView = nullptr;
    _magicTimeModeIsActive = false;
    TileElementMechView::PerformClear();
}

// The panel's count goes up here only while magic time mode is active, by one call for each
// harvested coin; loading and clearing both switch the mode off.
void CoinMechView::OnCoinHarvested(Match3::CoinTile&)
{
    if (!_magicTimeModeIsActive)
        return;
    if (LevelConditionPanel* panel = LevelConditionPanel::ActiveInstance())
        panel->IncreaseCoins();
}

std::shared_ptr<const Engine::Sprite> CoinMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const CoinMechGfx* gfx = CoinGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

// The tile is ignored: every coin flies to the mech's main goal, and without a mech there is no
// goal to fly to.
const Match3::Goal* CoinMechView::FindGoalForTileFly(const Match3::Tile&) const
{
    return _mech ? _mech->MainGoal() : nullptr;
}

std::shared_ptr<const Engine::Sprite> CoinMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const CoinMechGfx* gfx = CoinGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

void CoinMechView::PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal)
{
    if (auto* coin = dynamic_cast<CoinTileView*>(&tileView))
        coin->ShowBlowAndTryFlyToGoalAndRelease(targetGoal, _goalMechView);
    else
        tileView.Release();
}

} // namespace Norvellan::Game
