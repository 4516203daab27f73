/*
 * Follows a round's towels with one TowelView each and provides the art for their flight to the
 * goal panel. The mech's events are passed to the view of the towel concerned; the goal methods
 * need no view, as they build a separate copy from the towel's colour and direction.
 */
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechGfx.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"

namespace Norvellan::Game {

namespace {
TowelMechGfx* TowelGfx()
{
    TowelMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::towel>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

// Without initialised art or board layers the method stops after subscribing and no views are
// made.
void TowelMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    TowelMechGfx* gfx = TowelGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers)
        return;
    _towelViewsByModel.Load(_mech->Towels(), [&](const Match3::Towel& towel) {
        // Views keep pointers to the art, towel and mech, so all three must outlive them.
        return std::make_unique<TowelView>(*gfx, towel, *_mech, layers->fig2, layers->explosion.fig2);
    });
}

void TowelMechView::PerformClear()
{
    // Unsubscribing first keeps events from reaching views that are being cleared.
    _subscription.Reset();
    _towelViewsByModel.Clear();
}

void TowelMechView::OnTowelReducingStepDone(Match3::Towel&)
{
    // The continuous length already shows the step.
}

void TowelMechView::OnTowelRemoved(Match3::Towel& towel)
{
    // The view disposes itself when its removal animation ends, not here.
    _towelViewsByModel.Remove(towel, [](TowelView& view) { view.ShowRemovalAndSelfDispose(); });
}

void TowelMechView::OnTowelReducingStarted(Match3::Towel& towel)
{
    _towelViewsByModel.StartReducing(towel);
}

void TowelMechView::OnTowelReducingStopped(Match3::Towel& towel)
{
    _towelViewsByModel.StopReducing(towel);
}

M3GfxObject* TowelMechView::GetGfxObjectForGoalElement(const GoalElement& element,
                                                       Engine::Transform* parentTransform) const
{
    const Match3::Towel* towel = element.As<Match3::Towel>();
    TowelMechGfx* gfx = TowelGfx();
    return towel && gfx ? gfx->GetGoalElement(towel->ColorId, towel->headDir, parentTransform) : nullptr;
}

IGfxObjectGoalFlyView::FadeHandler TowelMechView::GetFadeHandlerForGoalElement(const GoalElement&) const
{
    return &TowelMechView::HandleFadeForGoalElement;
}

// Expects the layout GetGoalElement dresses: body first, then tail, shadow and roll. The colour is
// plain white, as the sprites carry the towel's colour; alpha 0.5 makes all three half
// transparent.
void TowelMechView::HandleFadeForGoalElement(Engine::Transform& display, float alpha)
{
    Engine::GameObject& root = display.GetGameObject();
    if (root.ChildCount() == 0)
        return;
    Engine::GameObject& body = *root.GetChildAt(0);
    for (std::size_t i = 0; i < body.ChildCount() && i < 3; ++i)
        if (auto* image = body.GetChildAt(i)->GetComponent<Engine::Image>())
            image->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

std::shared_ptr<const Engine::Sprite> TowelMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return TileElementViews::MainUiSprite("towel.png", nullptr);
}

} // namespace Norvellan::Game
