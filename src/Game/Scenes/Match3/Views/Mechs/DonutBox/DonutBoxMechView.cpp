/*
 * Turns the donut box mech's events into calls on one DonutBoxView per box, and supplies sprites
 * for the goal panel and the flights to it. PerformLoad subscribes and creates the views, damage
 * events look a view up by its model, and a destroy event takes it out of the map for good.
 * PerformClear undoes all of this, unsubscribing first so that no event reaches a view being
 * disposed.
 */
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The goal view is fetched before the boxes are built because each box view receives it in its
// constructor. It stays null when there is no round view.
void DonutBoxMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    const LevelRoundView* round = LevelRoundView::Instance();
    _goalMechView = round ? round->GetMechView<GoalMechView>() : nullptr;
    // Without the art (the round host) the view only listens.
    if (!BlockerViews::LoadedBlock(&MechsGfx::donutBox))
        return;
    for (const Match3::DonutBox* box : _mech->Boxes())
        _boxViewsByModel.Add(box, std::make_unique<DonutBoxView>(*box, BlockerViews::Fig2Layer(), *_mech,
                                                                 _goalMechView));
}

void DonutBoxMechView::PerformClear()
{
    _subscription.Reset();
    for (auto& entry : _boxViewsByModel.Entries())
        entry.second->Dispose();
    _boxViewsByModel.Clear();
    _goalMechView = nullptr;
}

void DonutBoxMechView::OnDonutBoxDamaged(Match3::DonutBox& donutBox)
{
    if (DonutBoxView* view = _boxViewsByModel.Find(&donutBox))
        view->ShowDamage();
}

// Take moves the view out of the map, so later events and taps no longer find it. The view itself
// is destroyed at the end of this block, so what outlasts it must not depend on it.
void DonutBoxMechView::OnDonutBoxDestroyed(Match3::DonutBox& donutBox)
{
    if (std::unique_ptr<DonutBoxView> view = _boxViewsByModel.Take(&donutBox))
        view->ShowDestroyAndSelfDispose();
}

// Returns true only if a drawn box covers the cell. A box without a view, as in a round without
// art, counts as not tapped.
bool DonutBoxMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::DonutBox* box = _mech ? _mech->FindBoxAtCell(tapCell) : nullptr;
    DonutBoxView* view = box ? _boxViewsByModel.Find(box) : nullptr;
    if (!view)
        return false;
    view->ShowTapFx();
    return true;
}

// A sprite carried by the element wins; any other element falls back to the donut sprite, or to
// null without the art.
std::shared_ptr<const Engine::Sprite> DonutBoxMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    if (const auto* sprite = element.As<std::shared_ptr<const Engine::Sprite>>())
        return *sprite;
    const DonutBoxMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::donutBox>();
    return gfx ? gfx->DonutSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> DonutBoxMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const DonutBoxMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::donutBox>();
    return TileElementViews::MainUiSprite(GOAL_SPRITE, gfx ? gfx->DonutSprite() : nullptr);
}

// The tile view is released on both paths: a donut releases itself after starting its pop, any
// other view is released here.
void DonutBoxMechView::PerformCustomGoalFlyForTileAndReleaseTileView(TileView& tileView,
                                                                     const Match3::Goal& targetGoal)
{
    if (auto* donut = dynamic_cast<DonutTileView*>(&tileView))
        donut->ShowBlowAndTryFlyToGoalAndRelease(targetGoal, _goalMechView);
    else
        tileView.Release();
}

} // namespace Norvellan::Game
