/*
 * Turns the flower pot model's events into pictures and sounds. Loading subscribes to the model
 * and, when the art is there, builds one shelf view a shelf and fills the pool of fly views. A
 * transfer takes the pot out of its tile view, carries it in a fly view stored under the target
 * slot, and ends with the shelf view growing a flower there. A shelf being removed calls back for
 * its icon, which bursts, grows and is then handed to the goal view. Both maps are keyed by model
 * addresses, so entries must go before their shelves and slots do.
 */
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechView.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {
FlowerPotMechGfx* FlowerPotViewGfx()
{
    // Null while the block is not loaded; callers test for it and then show nothing or fall back.
    return BlockerViews::LoadedBlock(&MechsGfx::flowerPot);
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares the fly
// view pool, and unique_ptr needs the complete type to delete it.
FlowerPotMechView::FlowerPotMechView() = default;
FlowerPotMechView::~FlowerPotMechView() = default;

void FlowerPotMechView::PerformLoad()
{
    // Subscribing comes before the art check, so the handlers also run without shelf views or a
    // pool and have to cope with both missing.
    _subscription = _mech->listeners.Subscribe(*this);
    // Without the art (the round host) the view only listens.
    if (!FlowerPotViewGfx() || !ElementViewKit::Layers() || !M3PoolContext::Instance())
        return;
    for (const Match3::Shelf* shelf : _mech->Shelves())
        _shelfViewsByModel.emplace(shelf, std::make_unique<FlowerShelfView>(*shelf, this));
    // PerformClear keeps the pool, so a later load reuses it and only calls Populate again.
    if (!_potFlyViewPool)
        _potFlyViewPool = std::make_unique<FlowerPotFlyViewPool>();
    _potFlyViewPool->Populate(FLY_VIEW_POOL_SIZE);
    _goalMechView = GoalMechView::CurrentInstance();
}

void FlowerPotMechView::PerformClear()
{
    // The subscription goes first, so no model event reaches the maps while they are being
    // emptied.
    _subscription.Reset();
    // Delayed icon steps are scheduled under this token; a new one parts those of the cleared
    // round from those of the next.
    _stepsToken = std::make_shared<const bool>(true);
    for (auto& [shelf, view] : _shelfViewsByModel)
        view->Dispose();
    _shelfViewsByModel.clear();
    // The map holds plain pointers to pooled views, so each must be released before the map
    // forgets it.
    for (auto& [slot, fly] : _potFlyViewsByTargetSlot)
        fly->Release();
    _potFlyViewsByTargetSlot.clear();
    // The tween scales the icon's transform, so it is stopped before the icon is released below.
    if (Engine::TweenPtr tween = std::exchange(_iconScaleTween, nullptr); tween && tween->IsActive())
        tween->Kill();
    if (M3GfxImage* icon = std::exchange(_growingIcon, nullptr))
        icon->Release();
    _goalMechView = nullptr;
}

void FlowerPotMechView::OnFlowerTransferringStarted(Match3::PotTile& potTile, Match3::Shelf::Slot& targetSlot,
                                                    int duration)
{
    // The sound comes before any check, so it plays even when no flight can be shown.
    ElementViewKit::PlaySound("flowerpot_taked_start");
    if (!_potFlyViewPool)
        return;
    if (_potFlyViewsByTargetSlot.contains(&targetSlot)) {
        // The model targets empty slots only; the pot stays with its tile.
        Core::Debug::LogError("FlowerPotMechView: a second flight to the slot " + std::to_string(targetSlot.index)
                              + " at " + targetSlot.cell->Pos().ToString() + " is refused");
        // Leaving before DisconnectAndGetView matters: that call empties the tile view, and a pot
        // taken for a refused flight would have no owner.
        return;
    }
    // Null when the tile has no view or its pot is already gone; the flight is then skipped, and
    // landing still grows the flower.
    auto* tileView = TileElementViews::FindTileViewOf<FlowerPotTileView>(potTile);
    M3GfxAnimation* pot = tileView ? tileView->DisconnectAndGetView() : nullptr;
    if (!pot)
        return;
    FlowerPotFlyView* fly = _potFlyViewPool->GetInstance();
    _potFlyViewsByTargetSlot[&targetSlot] = fly;
    // The model counts in milliseconds and the view in seconds, so 600 becomes 0.6.
    fly->Load(*pot, targetSlot, static_cast<float>(duration) / 1000.0f);
}

void FlowerPotMechView::OnFlowerTransferringFinished(Match3::Shelf::Slot& slot)
{
    // No entry is a normal case, as when the art was missing at take-off. The flying pot is
    // released before the shelf shows its own flower, so the two don't overlap.
    if (const auto found = _potFlyViewsByTargetSlot.find(&slot); found != _potFlyViewsByTargetSlot.end()) {
        FlowerPotFlyView* fly = found->second;
        _potFlyViewsByTargetSlot.erase(found);
        fly->Release();
    }
    if (FlowerShelfView* shelf = FindShelfView(*slot.parentShelf))
        shelf->LandFlower(slot);
    ElementViewKit::PlaySound("flowerpot_taked_end");
}

void FlowerPotMechView::OnFlowerShelfRemovalStarted(Match3::Shelf& shelf, int duration)
{
    // Only starts the show; the view stays in the map until OnFlowerShelfRemoved arrives.
    if (FlowerShelfView* view = FindShelfView(shelf))
        view->StartRemoval(static_cast<float>(duration) / 1000.0f);
}

// A forced removal is handled like a normal one: whatever is still playing on the shelf is
// released at once.
void FlowerPotMechView::OnFlowerShelfRemoved(Match3::Shelf& shelf, bool)
{
    const auto found = _shelfViewsByModel.find(&shelf);
    if (found == _shelfViewsByModel.end())
        return;
    found->second->Dispose();
    _shelfViewsByModel.erase(found);
}

void FlowerPotMechView::SpawnFlyingShelfIcon(float row, float col)
{
    FlowerPotMechGfx* gfx = FlowerPotViewGfx();
    Engine::Transform* fx = ElementViewKit::FxLayer();
    // Without a main goal the icon has nowhere to fly, so the burst is left out too.
    if (!_mech->MainGoal() || !gfx || !fx)
        return;
    const Engine::Vector3 at = BoardView::GetLocalPosition(Match3Core::GridPoint(row, col));
    M3GfxAnimation* burst = gfx->GetShelfIconFx(fx);
    burst->Display()->SetLocalPosition(at);
    burst->PlayOnceAndRelease();
    // The icon starts growing 0.07 s into the burst and takes 0.197 s, so its flight begins about
    // 0.267 s after the spawn. The position is captured by value because the step runs after this
    // method has returned.
    TileElementViews::ScheduleStep(ICON_SCALE_DELAY, _stepsToken, [this, at] { StartFlyingShelfIconScaleFx(at); });
}

void FlowerPotMechView::StartFlyingShelfIconScaleFx(Engine::Vector3 at)
{
    // Looked up again because this runs as a delayed step, not within the spawning call.
    FlowerPotMechGfx* gfx = FlowerPotViewGfx();
    Engine::Transform* fx = ElementViewKit::FxLayer();
    if (!gfx || !fx)
        return;
    // A second shelf's icon within the window takes over the one growing.
    if (M3GfxImage* previous = std::exchange(_growingIcon, nullptr))
        previous->Release();
    _growingIcon = gfx->GetFlyingIcon(fx);
    Engine::Transform* icon = _growingIcon->Display();
    icon->SetLocalPosition(at);
    icon->SetLocalScale({ICON_START_SCALE, ICON_START_SCALE, 1.0f});
    // Linear growth from 0.3 to 0.941, so the icon is at about 0.62 halfway through.
    auto tween = Core::DebugTweenShortcutExtensions::DOScaleDbg(
        icon, "FlowerPotMechView::StartFlyingShelfIconScaleFx", ICON_END_SCALE, ICON_SCALE_TIME);
    tween->SetEase(Engine::EEase::Linear);
    if (M3TweenManager* manager = M3TweenManager::Instance())
        manager->AddTween(tween);
    _iconScaleTween = tween;
    M3GfxImage* grown = _growingIcon;
    TileElementViews::ScheduleStep(ICON_SCALE_TIME, _stepsToken, [this, at, grown] {
        if (_growingIcon == grown)
            StartShelfIconFlight(at);
    });
}

void FlowerPotMechView::StartShelfIconFlight(Engine::Vector3 at)
{
    // The growing icon ends here: the goal view is given only the place and the element, and shows
    // the flight itself.
    if (Engine::TweenPtr tween = std::exchange(_iconScaleTween, nullptr); tween && tween->IsActive())
        tween->Kill();
    if (M3GfxImage* icon = std::exchange(_growingIcon, nullptr))
        icon->Release();
    // The goal view may load after this one.
    if (!_goalMechView)
        _goalMechView = GoalMechView::CurrentInstance();
    // The goal is read again, as time has passed since the spawn; without it or a goal view the
    // icon just disappears.
    const Match3::Goal* goal = _mech->MainGoal();
    if (goal && _goalMechView)
        _goalMechView->StartMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(*_mech));
}

std::shared_ptr<const Engine::Sprite> FlowerPotMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const FlowerPotMechGfx* gfx = FlowerPotViewGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> FlowerPotMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const FlowerPotMechGfx* gfx = FlowerPotViewGfx();
    // The panel can still get its picture from the main interface when the pot art is not loaded,
    // unlike the flying element above.
    return gfx ? gfx->GoalSprite() : TileElementViews::MainUiSprite(FlowerPotMechGfx::GOAL_SPRITE, nullptr);
}

FlowerShelfView* FlowerPotMechView::FindShelfView(const Match3::Shelf& shelf) const
{
    const auto found = _shelfViewsByModel.find(&shelf);
    return found == _shelfViewsByModel.end() ? nullptr : found->second.get();
}

FlowerPotFlyView* FlowerPotMechView::FindFlyView(const Match3::Shelf::Slot& slot) const
{
    const auto found = _potFlyViewsByTargetSlot.find(&slot);
    return found == _potFlyViewsByTargetSlot.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
