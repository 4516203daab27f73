/*
 * Turns the aquarium model's events into changes on the views. Loading subscribes to the mech and
 * makes a view for each aquarium, keyed by the model's address. When food takes off, its animation
 * moves from the tile view to a pooled fly view, which is kept by food id until the landing event
 * releases it. A removed aquarium's view leaves the lookup map at once but stays owned in a second
 * list while it plays its way out. Events for an aquarium or food without a view are ignored.
 */
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechView.h"

#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Engines/Match3/Models/Mechs/Aquarium/FishFoodTile.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

namespace Norvellan::Game {

namespace {
// Treats a block that is not initialized like a missing one, because its getters dereference pools
// that don't exist before then.
AquariumMechGfx* AquariumGfx()
{
    AquariumMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::aquarium>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

AquariumMechView::AquariumMechView() = default;
AquariumMechView::~AquariumMechView() = default;

void AquariumMechView::PerformLoad()
{
    // Subscribed before the checks below, so events arrive even when the art, layers or pool
    // context are missing. The handlers cope because their lookups then find no views.
    _subscription = _mech->listeners.Subscribe(*this);
    AquariumMechGfx* gfx = AquariumGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers || !M3PoolContext::Instance())
        return;
    for (const Match3::Aquarium* aquarium : _mech->Aquariums())
        _aquariumViewsByModel.emplace(aquarium, std::make_unique<AquariumView>(*gfx, *aquarium, layers->fig2));
    // PerformClear keeps this pool, so a later load of the same view reuses it and just populates
    // it again.
    if (!_fishFoodFlyViewPool)
        _fishFoodFlyViewPool = std::make_unique<FishFoodFlyViewPool>();
    _fishFoodFlyViewPool->Populate(FLY_VIEW_POOL_COUNT);
}

// Events are cut off first, so none can reach a half-cleared view. Fly views are given back before
// the aquarium views go, since they call into this object to feed fish and schedule circles.
void AquariumMechView::PerformClear()
{
    _subscription.Reset();
    for (auto& [id, flyView] : _fishFoodFlyViewsByFishFoodId)
        flyView->Release();
    _fishFoodFlyViewsByFishFoodId.clear();
    // Disposed explicitly before the map drops its ownership; aquariums still playing their
    // removal sit in the other list and get the same below.
    for (auto& [aquarium, view] : _aquariumViewsByModel)
        view->Dispose();
    _aquariumViewsByModel.clear();
    for (auto& view : _leavingAquariumViews)
        view->Dispose();
    _leavingAquariumViews.clear();
}

void AquariumMechView::OnFishFoodTransferringStarted(Match3::FishFoodTile& fishFood, Match3::Aquarium& targetAquarium,
                                                     int duration)
{
    TilesView* tiles = TilesView::Instance();
    auto* tileView = tiles ? dynamic_cast<FishFoodTileView*>(tiles->GetTileViewByModel(fishFood)) : nullptr;
    // Checked before the animation is taken from the tile view, so without a fly view pool the
    // tile keeps its animation.
    if (!tileView || !_fishFoodFlyViewPool)
        return;
    // From here on the tile view no longer has the animation; the fly view carries it to the
    // aquarium.
    M3GfxAnimation* anim = tileView->DisconnectAndGetView();
    if (!anim)
        return;
    FishFoodFlyView* flyView = _fishFoodFlyViewPool->GetInstance();
    _fishFoodFlyViewsByFishFoodId[fishFood.Id()] = flyView;
    // The model's duration is divided by 1000 for the fly view, so 800 becomes 0.8.
    flyView->Load(*anim, targetAquarium, static_cast<float>(duration) / 1000.0f, *this);
}

void AquariumMechView::OnFishFoodTransferringFinished(int fishFoodId, Match3::Aquarium&)
{
    const auto found = _fishFoodFlyViewsByFishFoodId.find(fishFoodId);
    // Food whose take-off made no fly view ends here, for example when its tile view was not
    // found.
    if (found == _fishFoodFlyViewsByFishFoodId.end())
        return;
    FishFoodFlyView* flyView = found->second;
    // The entry goes before the release, so FindFlyView can't return a fly view that is already
    // back in its pool.
    _fishFoodFlyViewsByFishFoodId.erase(found);
    flyView->Release();
}

void AquariumMechView::OnAquariumCounterChanged(Match3::Aquarium& aquarium)
{
    if (AquariumView* view = FindAquariumView(aquarium))
        view->UpdateCounter();
}

void AquariumMechView::OnAquariumRemovalStarted(Match3::Aquarium& aquarium)
{
    StartRemoval(aquarium);
}

void AquariumMechView::OnAquariumRemoved(Match3::Aquarium& aquarium, bool forced)
{
    // Without a removal start the aquarium would stay on the board until
    // the round clears.
    if (forced)
        StartRemoval(aquarium);
}

// Takes the view out of the lookup map, so counter changes, taps and food no longer reach it. A
// second call for the same aquarium finds nothing and returns, so a forced removal after a started
// one doesn't replay the exit.
void AquariumMechView::StartRemoval(const Match3::Aquarium& aquarium)
{
    // Views that finished their exit are destroyed here, on the next removal, or in PerformClear;
    // until then they stay in the list disposed.
    std::erase_if(_leavingAquariumViews, [](const std::unique_ptr<AquariumView>& view) { return view->IsDisposed(); });
    const auto found = _aquariumViewsByModel.find(&aquarium);
    if (found == _aquariumViewsByModel.end())
        return;
    // Ownership is moved out before the erase, which would otherwise destroy the view before it
    // could play its removal.
    std::unique_ptr<AquariumView> view = std::move(found->second);
    _aquariumViewsByModel.erase(found);
    view->ShowRemovalAndDispose();
    _leavingAquariumViews.push_back(std::move(view));
}

std::shared_ptr<const Engine::Sprite> AquariumMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const AquariumMechGfx* gfx = AquariumGfx();
    // The food sprite is passed along when the art is ready, and null otherwise, so the goal panel
    // can ask before the block is initialized.
    return TileElementViews::MainUiSprite("aquarium.png", gfx ? gfx->FishFoodSprite() : nullptr);
}

bool AquariumMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    if (!tapCell.aquarium)
        return false;
    if (AquariumView* view = FindAquariumView(*tapCell.aquarium))
        view->ShowTap();
    // The tap counts as handled for any cell with an aquarium, even when no view is found and
    // nothing plays.
    return true;
}

// One fixed colour serves whatever tile is passed in.
Engine::Color AquariumMechView::GetFxColorByTile(const Match3::Tile&) const
{
    return {0.945f, 0.698f, 0.475f, 1.0f};
}

// Food can land after its aquarium began leaving; the lookup then gives null and the call does
// nothing. The water circles below follow the same rule.
void AquariumMechView::SendAquariumFishToEat(const Match3::Aquarium& aquarium)
{
    if (AquariumView* view = FindAquariumView(aquarium))
        view->SendFishToEat();
}

void AquariumMechView::ScheduleWaterCirclesForAquarium(const Match3::Aquarium& aquarium, float delay)
{
    if (AquariumView* view = FindAquariumView(aquarium))
        view->ScheduleWaterCircles(delay);
}

// Finds aquariums still in place. One that is playing its removal gives null, although its view
// still exists.
AquariumView* AquariumMechView::FindAquariumView(const Match3::Aquarium& aquarium) const
{
    const auto found = _aquariumViewsByModel.find(&aquarium);
    return found == _aquariumViewsByModel.end() ? nullptr : found->second.get();
}

// Null before take-off and after landing. The pointer is borrowed from the pool, so don't keep it
// past the landing event or PerformClear.
FishFoodFlyView* AquariumMechView::FindFlyView(int fishFoodId) const
{
    const auto found = _fishFoodFlyViewsByFishFoodId.find(fishFoodId);
    return found == _fishFoodFlyViewsByFishFoodId.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
