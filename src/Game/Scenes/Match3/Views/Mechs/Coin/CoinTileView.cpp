/*
 * Plays a coin's rest, glint and tap on one animation, and at harvest leaves the scene to a
 * separate departure effect that outlasts the view's use. The idle event generator decides when a
 * glint comes: freezing, tapping and harvesting stop it, while appearing, unfreezing and the end
 * of a tap start it again. The art comes through CoinTileGfx, which can give null, so the methods
 * also work for a coin without a picture. At harvest the goal view is prepared first, and the
 * departure's end callback then starts the prepared move.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinTileView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
CoinMechGfx* CoinTileGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().coin.get() : nullptr;
}
} // namespace

void CoinTileView::PerformLoad()
{
    if (CoinMechGfx* gfx = CoinTileGfx()) {
        _mainAnim = gfx->GetCoinElement(ContentDisplay());
        _mainAnim->GotoAndStop(STAY_STATE, 0.0f);
    }
}

void CoinTileView::ShowAppear(float)
{
    _idleEventGenerator.ActivateWithProgress();
}

void CoinTileView::PerformUnfreeze()
{
    _idleEventGenerator.ActivateWithProgress();
}

void CoinTileView::PerformFreeze()
{
    _idleEventGenerator.Deactivate();
    if (_mainAnim)
        _mainAnim->GotoAndStop(STAY_STATE, 0.0f);
}

void CoinTileView::HandleIdleEvent()
{
    if (!_mainAnim)
        return;
    _mainAnim->PlayOnce(IDLE_STATE);
    if (CoinMechGfx* gfx = CoinTileGfx())
        gfx->GetStarFx(_mainAnim->Display())->PlayOnceAndRelease();
}

void CoinTileView::ShowTapEffect()
{
    _idleEventGenerator.Deactivate();
    if (_mainAnim)
        _mainAnim->PlayOnce(
            TAP_STATE, [this](M3GfxAnimation&) { _idleEventGenerator.Activate(); }, 1.0f, TAP_CROSSFADE);
}

std::vector<Engine::SpriteRenderer*> CoinTileView::EnumerateCurrentContentSpriteRenderers() const
{
    // The renderer is looked for on the picture's first child, not on its root. Without a picture,
    // a child or a renderer the list is empty; it never holds a null.
    if (!_mainAnim || _mainAnim->Display()->ChildCount() == 0)
        return {};
    auto* renderer = _mainAnim->Display()->GetChild(0)->GetGameObject().GetComponent<Engine::SpriteRenderer>();
    return renderer ? std::vector<Engine::SpriteRenderer*>{renderer} : std::vector<Engine::SpriteRenderer*>{};
}

M3GfxAnimation* CoinTileView::DisconnectAndGetView()
{
    throw std::logic_error("CoinTileView::DisconnectAndGetView is not implemented");
}

void CoinTileView::ShowBlowAndTryFlyToGoalAndRelease(const Match3::Goal& targetGoal, GoalMechView* goalMechView)
{
    _idleEventGenerator.Deactivate();
    if (goalMechView)
        goalMechView->PrepareToStartMoveSingleElement(targetGoal);
    CoinMechGfx* gfx = CoinTileGfx();
    if (gfx && BoosterFx::FlightLayer()) {
        M3GfxAnimation* offFx = gfx->GetOffFx(BoosterFx::FlightLayer());
        // The local position is copied without conversion, so the departure covers the coin only
        // while both parents share one coordinate frame.
        offFx->Display()->SetLocalPosition(Display()->LocalPosition());
        const Match3::Goal* goal = &targetGoal;
        // The callback captures the goal and the goal view but not this, because Release below
        // gives the view back before the departure has ended.
        offFx->PlayOnce(OFF_STATE,
                        [goal, goalMechView](M3GfxAnimation& fx) { OnOffFxAnimDone(fx, goal, goalMechView); });
    }
    Release();
}

void CoinTileView::OnOffFxAnimDone(M3GfxAnimation& offFx, const Match3::Goal* targetGoal, GoalMechView* goalMechView)
{
    Engine::Transform& display = *offFx.Display();
    const Engine::Vector3 end = display.ChildCount() > 0 ? display.GetChild(0)->Position() : display.Position();
    // The goal view lives as long as the round's views; the departure dies with them.
    if (goalMechView && GoalMechView::CurrentInstance() == goalMechView)
        goalMechView->StartPreparedMoveSingleElement({end.x, end.y}, *targetGoal, GoalElement::Of(*targetGoal));
    // The departure was started with PlayOnce, so its release falls to this callback, and it comes
    // last because the end position is read from its display.
    offFx.Release();
}

void CoinTileView::PerformClear()
{
    ClearIdleAndSteps();
    // The member is emptied before the release, so a second clear finds nothing to release.
    if (M3GfxAnimation* anim = std::exchange(_mainAnim, nullptr))
        anim->Release();
}

} // namespace Norvellan::Game
