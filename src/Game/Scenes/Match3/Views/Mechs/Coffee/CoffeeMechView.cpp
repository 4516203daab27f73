/*
 * Connects the coffee mech's events to the views of its cups and gives the goal views their
 * picture. A level change is passed to the cup's own view, and a cup collected for a goal is sent
 * off through the goal view that is looked up on load and forgotten on clear.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechView.h"

#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeCupTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"

namespace Norvellan::Game {

namespace {
// A block that is not initialized counts as absent, because its fallback goal sprite is set only
// in PerformInit.
const CoffeeMechGfx* CoffeeGfxOfScene()
{
    const CoffeeMechGfx* block = TileElementViews::SceneBlock<&MechsGfx::coffee>();
    return block && block->IsInitialized() ? block : nullptr;
}
} // namespace

void CoffeeMechView::PerformLoad()
{
    TileElementGoalMechView::PerformLoad();
    const LevelRoundView* round = LevelRoundView::Instance();
    _goalMechView = round ? round->GetMechView<GoalMechView>() : nullptr;
}

void CoffeeMechView::PerformClear()
{
    _goalMechView = nullptr;
    TileElementGoalMechView::PerformClear();
}

void CoffeeMechView::OnCoffeeCupLevelChanged(Match3::CoffeeCupTile& cup)
{
    if (CoffeeCupTileView* view = TileElementViews::FindTileViewOf<CoffeeCupTileView>(cup))
        view->Content().ShowLevelChange();
}

void CoffeeMechView::PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView, const Match3::Goal& targetGoal)
{
    auto* cup = dynamic_cast<CoffeeCupTileView*>(&tileView);
    GoalMechView* goals = _goalMechView ? _goalMechView : GoalMechView::CurrentInstance();
    if (cup && goals) {
        // The cup's view releases itself in this call, so the return keeps it from being released
        // a second time below.
        cup->ShowBlowAndTryFlyToGoalAndRelease(targetGoal, *goals);
        return;
    }
    tileView.ShowBlow();
    tileView.Release();
}

std::shared_ptr<const Engine::Sprite> CoffeeMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const CoffeeMechGfx* gfx = CoffeeGfxOfScene();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> CoffeeMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const CoffeeMechGfx* gfx = CoffeeGfxOfScene();
    return gfx ? gfx->GoalSprite() : nullptr;
}

} // namespace Norvellan::Game
