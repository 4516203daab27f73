/*
 * Keeps one bubble on the view of each bubbled tile, from load or the tile view's later arrival
 * until the bubble bursts or the round is cleared. The map owns the BubbleView objects, while the
 * tile view is handed a reference to its one as an element, so the two must be parted before the
 * object dies. The animations belong to the pools and go back by a release, either after the
 * destroy animation or directly at the clear.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Bubble/BubbleMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

namespace Norvellan::Game {

namespace {
BubbleMechGfx* BubbleGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx && gfx->mechs().bubble && gfx->mechs().bubble->IsInitialized() ? gfx->mechs().bubble.get() : nullptr;
}

void BubbleLoopIdle(M3GfxAnimation& anim)
{
    anim.PlayLoop(BubbleMechView::IDLE_STATE, 1.0f, true, 0.0f);
}
} // namespace

BubbleMechView::BubbleView::BubbleView(M3GfxAnimation& bubble, TileView& carrier) : anim(&bubble), tileView(&carrier)
{
    _releaseSubscription = carrier.BeforeReleaseEvent.Subscribe([this] { OnBeforeTileViewRelease(); });
}

BubbleMechView::BubbleView::~BubbleView() = default;

void BubbleMechView::BubbleView::OnBeforeTileViewRelease()
{
    // The tile view is about to be released, so the pointer is dropped here and later steps test
    // it before use.
    _releaseSubscription.Reset();
    tileView = nullptr;
}

void BubbleMechView::BubbleView::ShowIdle()
{
    if (anim)
        BubbleLoopIdle(*anim);
}

void BubbleMechView::BubbleView::Freeze()
{
    if (anim)
        anim->GotoAndStop(IDLE_STATE, 0.0f);
}

void BubbleMechView::BubbleView::Unfreeze()
{
    if (anim)
        anim->PlayLoop(IDLE_STATE, 1.0f, false, 0.0f);
}

void BubbleMechView::BubbleView::ShowConveyor()
{
    if (anim)
        anim->PlayOnce(CONVEYOR_STATE, [](M3GfxAnimation& done) { BubbleLoopIdle(done); });
}

void BubbleMechView::BubbleView::Dispose(bool withAnim)
{
    // Pass false when the animation has already been told to release itself; it must not be
    // released a second time.
    if (withAnim && anim)
        anim->Release();
    anim = nullptr;
    _releaseSubscription.Reset();
    tileView = nullptr;
}

void BubbleMechView::PerformLoad()
{
    // Subscribed before the early return, so the view listens even without a tiles view; a
    // destroyed bubble then finds no entry and is ignored.
    _subscription = _mech->listeners.Subscribe(*this);
    TilesView* tiles = TilesView::Instance();
    if (!tiles)
        return;
    for (const Match3::Tile* tile : _mech->BubbledTiles())
        if (TileView* tileView = tiles->GetTileViewByModel(*tile))
            AddBubbleViewOnTileView(*tile, *tileView);
    // Tile views that exist already were handled by the loop above; this catches those added
    // later.
    _tileViewAddedSubscription = tiles->TileViewAddedEvent.Subscribe(
        [this](Match3::Tile& tile, TileView& tileView) { OnTileViewAdded(tile, tileView); });
}

void BubbleMechView::AddBubbleViewOnTileView(const Match3::Tile& parentTile, TileView& tileView)
{
    BubbleMechGfx* gfx = BubbleGfx();
    // The map check keeps a tile from getting a second bubble.
    if (!gfx || _bubbleViewsByTile.count(&parentTile))
        return;
    M3GfxAnimation* bubble = gfx->GetElement(tileView.ContentDisplay());
    BubbleLoopIdle(*bubble);
    auto bubbleView = std::make_unique<BubbleView>(*bubble, tileView);
    // The tile view gets the object before the map does. Moving the unique_ptr afterwards leaves
    // the object's address unchanged, so the reference stays good.
    tileView.AddElement(*bubbleView);
    _bubbleViewsByTile[&parentTile] = std::move(bubbleView);
}

void BubbleMechView::OnTileViewAdded(const Match3::Tile& tile, TileView& tileView)
{
    if (_mech->BubbledTiles().Contains(const_cast<Match3::Tile*>(&tile)))
        AddBubbleViewOnTileView(tile, tileView);
}

void BubbleMechView::OnBubbleDestroy(Match3::Tile& bubbleTile)
{
    const auto found = _bubbleViewsByTile.find(&bubbleTile);
    if (found == _bubbleViewsByTile.end())
        return;
    // Taken out of the map first, so a second call for the same tile finds nothing, while the
    // local pointer keeps the object alive to the end.
    std::unique_ptr<BubbleView> bubbleView = std::move(found->second);
    _bubbleViewsByTile.erase(found);
    M3GfxAnimation* bubble = bubbleView->anim;
    if (bubble) {
        // Moved off the tile's content, so the destroy animation no longer hangs on a tile view
        // that may go away meanwhile.
        ElementViewKit::TransferToTileLayer(*bubble->Display());
        bubble->PlayOnceAndRelease(DESTROY_STATE, 1.0f, 0.0f, 0.0f);
        if (BubbleMechGfx* gfx = BubbleGfx()) {
            M3GfxAnimation* burst = gfx->GetParticles(ElementViewKit::FxLayer());
            burst->Display()->SetPosition(bubble->Display()->Position());
            burst->PlayOnceAndRelease(0.0f);
        }
    }
    ElementViewKit::PlaySound("bubble_destroy");
    // Has to come before Dispose, which clears the tile view pointer.
    if (bubbleView->tileView)
        bubbleView->tileView->RemoveElement();
    bubbleView->Dispose(false);
}

bool BubbleMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    Match3::Tile* tile = tapCell.fixedTile;
    if (!tile || !_mech->BubbledTiles().Contains(tile))
        return false;
    // A bubble without a view still sounds and counts as tapped; only the animation is skipped.
    if (const auto found = _bubbleViewsByTile.find(tile); found != _bubbleViewsByTile.end() && found->second->anim)
        found->second->anim->PlayOnce(TAP_STATE, [](M3GfxAnimation& done) { BubbleLoopIdle(done); });
    ElementViewKit::PlaySound("bubble_tap");
    return true;
}

std::shared_ptr<const Engine::Sprite> BubbleMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return ElementViewKit::PanelSprite("bubble.png");
}

void BubbleMechView::PerformClear()
{
    // Stopped first, so no new bubble can join the map while it is being walked.
    _tileViewAddedSubscription.Reset();
    for (auto& [tile, bubbleView] : _bubbleViewsByTile) {
        // The tile view may carry another element by now, so only this bubble's own is removed.
        if (bubbleView->tileView && bubbleView->tileView->Element() == bubbleView.get())
            bubbleView->tileView->RemoveElement();
        bubbleView->Dispose(true);
    }
    _bubbleViewsByTile.clear();
    _subscription.Reset();
}

} // namespace Norvellan::Game
