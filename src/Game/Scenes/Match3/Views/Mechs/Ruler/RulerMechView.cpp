/*
 * Keeps one RulerView for each ruler of the mech and passes the mech's events on to it. Loading
 * subscribes first and then builds the views, provided the art block and the board layers are
 * there; clearing undoes this in the same order. Between the two, reducing events start and stop
 * the length following, and a removal sends the view off on its leaving animation. Both goal icons
 * come from the art block.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechView.h"

#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
// An existing but uninitialised block counts as absent, since its pools are still null and a view
// built on it would dereference them.
RulerMechGfx* RulerGfx()
{
    RulerMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::ruler>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

void RulerMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    RulerMechGfx* gfx = RulerGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers)
        return;
    _rulerViewsByModel.Load(_mech->Rulers(), [&](const Match3::Ruler& ruler) {
        return std::make_unique<RulerView>(*gfx, ruler, *_mech, layers->fig2, layers->explosion.fig2,
                                           layers->explosion.fx);
    });
}

void RulerMechView::PerformClear()
{
    // Unsubscribing comes first so that no ruler event can reach the views while they are being
    // cleared.
    _subscription.Reset();
    _rulerViewsByModel.Clear();
}

void RulerMechView::OnRulerReducingStepDone(Match3::Ruler&)
{
    // The continuous length already shows the step.
}

void RulerMechView::OnRulerRemoved(Match3::Ruler& ruler)
{
    // The callback starts the leaving animation, which may go on after this event returns.
    _rulerViewsByModel.Remove(ruler, [](RulerView& view) { view.GoAwayFromBoardAndSelfDispose(); });
}

void RulerMechView::OnRulerReducingStarted(Match3::Ruler& ruler)
{
    _rulerViewsByModel.StartReducing(ruler);
}

void RulerMechView::OnRulerReducingStopped(Match3::Ruler& ruler)
{
    _rulerViewsByModel.StopReducing(ruler);
}

std::shared_ptr<const Engine::Sprite> RulerMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const RulerMechGfx* gfx = RulerGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> RulerMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const RulerMechGfx* gfx = RulerGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

} // namespace Norvellan::Game
