/*
 * Turns the stand models' damage events into animations on their views and runs the idle jumps. A
 * stand's view stays in the map while the stand holds ice; the hit that empties it moves the view
 * to the leaving list, where it plays its exit and disposes itself. The idle cycle is a chain in
 * which one step schedules the next, and it ends when the map runs empty or the token is replaced
 * on clear.
 */
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <iterator>

namespace Norvellan::Game {

namespace {
IceCreamMechGfx* IceCreamViewGfx()
{
    IceCreamMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::iceCream>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

void IceCreamMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    IceCreamMechGfx* gfx = IceCreamViewGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers)
        return;
    for (const Match3::IceCreamStand* stand : _mech->Stands())
        _standViewsByModel[stand] = std::make_unique<IceCreamStandView>(*gfx, *stand, layers->fig2, *_mech);
    _idleCycleRunning = true;
    ScheduleIdleEvent();
}

void IceCreamMechView::PerformClear()
{
    _subscription.Reset();
    // The new token cuts off an idle step scheduled under the old one; without that, a reload
    // could run two chains at once.
    _idleToken = std::make_shared<const bool>(true);
    _idleCycleRunning = false;
    for (auto& [stand, view] : _standViewsByModel)
        view->Dispose();
    _standViewsByModel.clear();
    for (auto& view : _leavingStandViews)
        view->Dispose();
    _leavingStandViews.clear();
}

void IceCreamMechView::ScheduleIdleEvent()
{
    TileElementViews::ScheduleStep(IDLE_EVENT_PERIOD, _idleToken, [this] { OnIdleEvent(); });
}

void IceCreamMechView::OnIdleEvent()
{
    if (_standViewsByModel.empty()) {
        _idleCycleRunning = false;
        return;
    }
    auto picked = _standViewsByModel.begin();
    // With 3 stands the offset has to be 0, 1 or 2, since 3 would land on end(); Range is relied
    // on to leave out its upper bound.
    std::advance(picked, M3RandomUtil::Range(0, static_cast<int>(_standViewsByModel.size())));
    picked->second->ShowRandomIceJump();
    ScheduleIdleEvent();
}

void IceCreamMechView::OnIceCreamStandDamaged(Match3::IceCreamStand& stand,
                                              Match3::IceCreamStand::Socket& damagedSocket)
{
    // Stands that finished packing up are freed here, at a later hit, and not from inside their
    // own Dispose step.
    std::erase_if(_leavingStandViews, [](const std::unique_ptr<IceCreamStandView>& view) { return view->IsDisposed(); });
    const auto found = _standViewsByModel.find(&stand);
    if (found == _standViewsByModel.end())
        return;
    found->second->ThrowOutIce(damagedSocket);
    if (stand.HasFilledSlots())
        return;
    // The view is moved out before the erase, which would otherwise destroy it and cut its exit
    // short.
    std::unique_ptr<IceCreamStandView> view = std::move(found->second);
    _standViewsByModel.erase(found);
    view->ShowDisappearAndSelfDispose();
    _leavingStandViews.push_back(std::move(view));
}

// Nothing to do: the view already leaves with the damage event that empties the stand.
void IceCreamMechView::OnIceCreamStandDestroyed(Match3::IceCreamStand&) {}

bool IceCreamMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::IceCreamStand* stand = tapCell.iceCreamStand;
    if (!stand || !stand->HasFilledSlots())
        return false;
    if (IceCreamStandView* view = FindStandView(*stand))
        view->ShowRandomIceJump();
    // The tap counts as answered for a stand with ice even when it has no view, as after a load
    // without art.
    return true;
}

std::shared_ptr<const Engine::Sprite> IceCreamMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const IceCreamMechGfx* gfx = IceCreamViewGfx();
    const auto* socket = element.As<Match3::IceCreamStand::Socket>();
    return gfx && socket ? gfx->GetIceSprite(socket->colorId) : nullptr;
}

std::shared_ptr<const Engine::Sprite> IceCreamMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const IceCreamMechGfx* gfx = IceCreamViewGfx();
    return TileElementViews::MainUiSprite("iceCream.png", gfx ? gfx->GetIceSprite(1) : nullptr);
}

IceCreamStandView* IceCreamMechView::FindStandView(const Match3::IceCreamStand& stand) const
{
    const auto found = _standViewsByModel.find(&stand);
    return found == _standViewsByModel.end() ? nullptr : found->second.get();
}

} // namespace Norvellan::Game
