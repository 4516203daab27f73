/*
 * Follows the events of the book model and turns them into bookcases, flights and removals on
 * screen. Loading subscribes and builds one BookcaseView per bookcase; a transfer then takes the
 * picture off the book's tile view and gives it to a pooled BookFlyView, filed under its target
 * slot until the transfer finishes. A removed bookcase leaves the map but stays owned here until
 * the clear.
 */
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechView.h"

#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

BookMechView::~BookMechView() = default;

void BookMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    // Without the art (the round host) the view only listens.
    if (!BlockerViews::LoadedBlock(&MechsGfx::book))
        return;
    for (const Match3::Bookcase* bookcase : _mech->Bookcases())
        _bookcaseViewsByModel.Add(bookcase, std::make_unique<BookcaseView>(*bookcase, BlockerViews::Fig2Layer()));
    // Without a pool context there is no fly pool, and transfers then show no flight. Once made,
    // the pool outlives PerformClear and is only repopulated on the next load.
    if (M3PoolContext::Instance()) {
        if (!_bookFlyViewPool)
            _bookFlyViewPool = std::make_unique<M3Pool<BookFlyView>>();
        _bookFlyViewPool->Populate(FLY_VIEW_POOL_SIZE);
    }
}

void BookMechView::PerformClear()
{
    for (auto& entry : _bookcaseViewsByModel.Entries())
        entry.second->Dispose();
    _bookcaseViewsByModel.Clear();
    _removingViews.clear();
    // The map only borrows its flights, so each goes back to the pool before the entries are
    // dropped.
    for (auto& [slot, fly] : _bookFlyViewsByTargetSlot)
        fly->Release();
    _bookFlyViewsByTargetSlot.clear();
    _subscription.Reset();
}

BookFlyView* BookMechView::FlyViewTo(const Match3::Bookcase::Slot& slot) const
{
    const auto it = _bookFlyViewsByTargetSlot.find(&slot);
    return it == _bookFlyViewsByTargetSlot.end() ? nullptr : it->second;
}

void BookMechView::OnBookTransferringStarted(Match3::BookTile& book, Match3::Bookcase::Slot& targetSlot,
                                             int duration)
{
    auto* tileView = TileElementViews::FindTileViewOf<BookTileView>(book);
    // Taking the picture leaves the tile view without an image, so clearing that tile later cannot
    // release what the flight is using.
    M3GfxImage* image = tileView ? tileView->DisconnectAndGetView() : nullptr;
    if (!image || !_bookFlyViewPool)
        return;
    BookFlyView* fly = _bookFlyViewPool->GetInstance();
    // A slot has one entry, so an earlier flight to it is released here; once overwritten, nothing
    // in this map could reach it.
    if (BookFlyView* previous = FlyViewTo(targetSlot))
        previous->Release();
    _bookFlyViewsByTargetSlot[&targetSlot] = fly;
    // The model gives milliseconds and the flight takes seconds: 600 becomes 0.6.
    fly->LoadAndStart(image, targetSlot, static_cast<float>(duration) / 1000.0f,
                      _bookcaseViewsByModel.Find(&targetSlot.ParentBookcase));
}

void BookMechView::OnBookTransferringFinished(Match3::Bookcase::Slot& slot)
{
    const auto it = _bookFlyViewsByTargetSlot.find(&slot);
    // A transfer that never got a flight, for want of a picture or a pool, ends here without
    // effect.
    if (it == _bookFlyViewsByTargetSlot.end())
        return;
    BookFlyView* fly = it->second;
    _bookFlyViewsByTargetSlot.erase(it);
    fly->Release();
}

void BookMechView::StartRemoval(const Match3::Bookcase& bookcase)
{
    // Taking the view out of the map makes a second call for the same bookcase find nothing, so
    // its removal plays once.
    std::unique_ptr<BookcaseView> view = _bookcaseViewsByModel.Take(&bookcase);
    if (!view)
        return;
    // Flights still on their way keep pointing at it, so it lives on until the clear.
    BookcaseView* removing = view.get();
    _removingViews.push_back(std::move(view));
    removing->ShowRemovalAndDispose();
}

void BookMechView::OnBookcaseRemovalStarted(Match3::Bookcase& bookcase)
{
    StartRemoval(bookcase);
}

void BookMechView::OnBookcaseRemoved(Match3::Bookcase& bookcase, bool forced)
{
    // An unforced removal is left to OnBookcaseRemovalStarted.
    if (forced)
        StartRemoval(bookcase);
}

std::shared_ptr<const Engine::Sprite> BookMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const BookMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::book>();
    return TileElementViews::MainUiSprite(GOAL_SPRITE, gfx ? gfx->BookSprites()[1] : nullptr);
}

} // namespace Norvellan::Game
