/*
 * Turns the bulb mech's events into stand animations and keeps the goal count in step with the
 * flying lights. Loading subscribes to the mech and builds a view for each stand, and later events
 * find that view by the stand's address. A lit bulb first defers its goal update, then has its
 * stand start the show that ends in the light's arrival. A stand being destroyed moves from the
 * map to a separate list, where its view lives until clearing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bulb/BulbMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

BulbMechView::~BulbMechView() = default;

void BulbMechView::PerformLoad()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    _goalMechView = round ? round->GetMechView<GoalMechView>() : nullptr;
    _subscription = _mech->listeners.Subscribe(*this);
    _goalLightFlyingManager.Load(*_mech, _goalMechView);
    // Without the art (the round host) the view only listens.
    if (!BlockerViews::LoadedBlock(&MechsGfx::bulb))
        return;
    for (const Match3::BulbStand* stand : _mech->Stands())
        _standViewsByModel.Add(stand,
                               std::make_unique<BulbStandView>(*stand, BlockerViews::Fig2Layer(), *this, *_mech));
}

void BulbMechView::PerformClear()
{
    _subscription.Reset();
    // A new token retires the old one, so steps the stands scheduled with it no longer run after
    // the views are cleared.
    _loadToken = std::make_shared<const bool>(true);
    for (auto& entry : _standViewsByModel.Entries())
        entry.second->Dispose();
    _standViewsByModel.Clear();
    // These views get no explicit call, but their destructor disposes them and so drops a removal
    // still waiting.
    _destroyingViews.clear();
    _goalLightFlyingManager.Clear();
    _goalMechView = nullptr;
}

void BulbMechView::OnStandBulbSwitchedOn(Match3::BulbStandSlot& slot)
{
    // The update is deferred before anything is shown, because the fallback below may release it
    // within this same call.
    if (const Match3::Goal* goal = _mech->MainGoal(); goal && _goalMechView)
        _goalMechView->AddDeferredGoalUpdate(*goal);
    if (BulbStandView* view = _standViewsByModel.Find(&slot.ParentChain))
        view->ShowBulbSwitchOn(slot);
    else if (const Match3::Goal* held = _mech->MainGoal(); held && _goalMechView)
        // No light can fly without the stand's art: let the count through.
        _goalMechView->ApplyDeferredGoalUpdate(*held);
}

void BulbMechView::OnStandDestroy(Match3::BulbStand& stand)
{
    // Once taken out of the map, the stand is no longer found by taps or by a second destroy
    // event.
    std::unique_ptr<BulbStandView> view = _standViewsByModel.Take(&stand);
    if (!view)
        return;
    BulbStandView* destroying = view.get();
    // The removal runs after a delay and uses the view, so ownership is kept here instead of
    // ending with this method.
    _destroyingViews.push_back(std::move(view));
    destroying->ShowDestroyAndDispose();
}

void BulbMechView::OnStandDestroyed(Match3::BulbStand& stand)
{
    // If the delayed removal has already taken the view, nothing is found and it is not played
    // twice. Otherwise the view dies at the end of this block, after its pieces have been handed
    // over to release themselves.
    if (std::unique_ptr<BulbStandView> view = _standViewsByModel.Take(&stand))
        view->PerformShowDestroyAndDispose();
}

bool BulbMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::BulbStandSlot* slot = _mech ? _mech->FindStandSlotAtCell(tapCell) : nullptr;
    if (!slot || slot->LightIsOn())
        return false;
    BulbStandView* view = _standViewsByModel.Find(&slot->ParentChain);
    if (!view)
        return false;
    view->ShowTapFx(*slot);
    return true;
}

std::shared_ptr<const Engine::Sprite> BulbMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const BulbMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::bulb>();
    // Sprite 10 is the back that StandSpriteIndex gives for directions 0 and 0, a piece joined to
    // nothing.
    return TileElementViews::MainUiSprite(GOAL_SPRITE, gfx ? gfx->StandBackSprites().at(10) : nullptr);
}

} // namespace Norvellan::Game
