/*
 * Flies a light from a board position to a goal's icon in the interface and then releases one goal
 * update that was held back. The start position goes through the board camera to screen pixels and
 * from there to the panel's local space, where a pooled image is scaled in, moved, scaled out and
 * released by one tween sequence. If something needed for the flight is missing, the held update
 * is applied at once. Load must come first, since without a mech and a goal view a start request
 * does nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbGoalLightFlyingManager.h"

#include "Engines/Match3/Models/Mechs/Bulb/BulbMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/UI/LevelConditionItem.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Scene/SceneCamera.h"
#include "Ui/RectTransform.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <cmath>

namespace Norvellan::Game {

void BulbGoalLightFlyingManager::Load(const Match3::BulbMech& mech, GoalMechView* goalMechView)
{
    _conditionalPanel = LevelConditionPanel::ActiveInstance();
    _mech = &mech;
    _goalMechView = goalMechView;
}

// With the pointers null, both a new start request and a light that lands late return without
// touching the goal view.
void BulbGoalLightFlyingManager::Clear()
{
    _conditionalPanel = nullptr;
    _mech = nullptr;
    _goalMechView = nullptr;
}

void BulbGoalLightFlyingManager::StartGoalLightFlyingProcess(Engine::Vector3 worldStartPosition)
{
    const Match3::Goal* goal = _mech ? _mech->MainGoal() : nullptr;
    // Without a goal or a goal view there is no update to let through, so this leaves without even
    // the fallback below.
    if (!goal || !_goalMechView)
        return;
    // The panel may come up after the round's views have loaded.
    if (LevelConditionPanel* active = LevelConditionPanel::ActiveInstance())
        _conditionalPanel = active;
    BulbMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::bulb>();
    const Match3Scene* scene = Match3Scene::Instance();
    const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
    // A panel that does not show this goal gives no item, which leads to the fallback just as a
    // missing panel does.
    LevelConditionItem* item = _conditionalPanel ? _conditionalPanel->FindGoalItem(*goal) : nullptr;
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!gfx || !camera || !item || !manager) {
        OnFlyLightReachedDestPosition();
        return;
    }
    // The panel cannot be null here, because the item was found through it.
    M3GfxImage* light = gfx->GetFlyLight(&_conditionalPanel->ElementsTransform());
    Engine::Transform& display = *light->Display();
    const Engine::Vector2 screenSize = _conditionalPanel->ScreenSize();
    const Engine::Vector2 screen = camera->WorldToScreenPoint(worldStartPosition, screenSize);
    const Engine::Vector3 local = _conditionalPanel->ScreenPointToElementsLocal(screen);
    display.SetLocalPosition({local.x, local.y, 0.0f});
    // The light starts with no width or height and grows from a point in the first step of the
    // sequence.
    display.SetLocalScale({0.0f, 0.0f, 1.0f});
    display.SetAsFirstSibling();
    const Engine::Vector3 target = item->GetConditionIconPosition();
    // Read after the local position is set, so that it is the start of the flight in the same
    // world space as the target.
    const Engine::Vector3 from = display.Position();
    // The interface's world is in screen pixels; the flight takes its time
    // by the distance in board units, as the board camera shows them.
    const float pixels = std::hypot(target.x - from.x, target.y - from.y);
    // The orthographic size is half the visible height: with size 5 and a screen 1000 pixels high,
    // a board unit is 100 pixels. A size of zero falls back to 1 and so avoids a division by zero.
    const float pixelsPerUnit
        = camera->OrthographicSize() > 0.0f ? screenSize.y / (2.0f * camera->OrthographicSize()) : 1.0f;
    const float distance = pixels / pixelsPerUnit;
    // At 100 pixels per unit, a path of 400 pixels is 4 units, or 0.2 s before the random factor,
    // which spreads it from 0.19 to 0.22 s so that lights starting together drift apart.
    const float flight
        = distance * M3RandomUtil::Range(MIN_DISTANCE_FACTOR, MAX_DISTANCE_FACTOR) * SECONDS_PER_UNIT;

    Engine::SequencePtr sequence = manager->GetNewSequence();
    sequence->Append(ElementViewKit::LocalScale(display, {1.0f, 1.0f, 1.0f}, SCALE_IN_DURATION));
    sequence->AppendInterval(M3RandomUtil::Range(0.0f, MAX_PAUSE));
    // The getter and setter hold a reference to the light's transform, so the light may go back to
    // its pool only when the sequence has ended.
    auto move = Engine::Tweens::To<Engine::Vector3>([&display] { return display.Position(); },
                                                    [&display](Engine::Vector3 v) { display.SetPosition(v); },
                                                    target, flight);
    move->SetEase(Engine::EEase::InCubic);
    sequence->Append(move);
    // Placed between the move and the fade-out, so the panel counts the bulb on arrival and not a
    // second later.
    sequence->AppendCallback([this] { OnFlyLightReachedDestPosition(); });
    sequence->Append(ElementViewKit::LocalScale(display, {0.0f, 0.0f, 1.0f}, SCALE_OUT_DURATION));
    sequence->OnComplete([light] { light->Release(); });
}

void BulbGoalLightFlyingManager::OnFlyLightReachedDestPosition()
{
    const Match3::Goal* goal = _mech ? _mech->MainGoal() : nullptr;
    if (goal && _goalMechView)
        _goalMechView->ApplyDeferredGoalUpdate(*goal);
}

} // namespace Norvellan::Game
