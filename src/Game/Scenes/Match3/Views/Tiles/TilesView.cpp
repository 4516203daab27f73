/*
 * Keeps the map from board tiles to their views and decides who releases each view. Adding a tile
 * takes a view from the factory, loads it, maps it and raises an event. Removing one offers the
 * tile to the destroying mech views, falls back to the view's own blow, and then releases the view
 * unless a mech view has taken it. Taken views are tracked until they are released, so Clear can
 * return those still out.
 */
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Throws std::bad_cast if the tile is of another class.
Match3::Tile& AsTile(Match3Core::BaseTile& tile)
{
    return dynamic_cast<Match3::Tile&>(tile);
}
} // namespace

TilesView::TilesView(Engine::Transform* tileLayer) : _tileLayer(tileLayer) {}

void TilesView::Load()
{
    const BoardView* boardView = BoardView::Instance();
    // Loops over a copy of the list, so a TileViewAddedEvent handler that changes the board's
    // tiles cannot break the loop.
    if (const Match3::BoardMech* board = boardView ? boardView->BoardMech() : nullptr)
        for (Match3::Tile* tile : std::vector<Match3::Tile*>(board->Tiles()))
            AddTileView(*tile);
    // These are borrowed pointers to the round view's mech views, so those must exist before Load.
    _destroyingViews.clear();
    if (const LevelRoundView* roundView = LevelRoundView::Instance())
        for (const auto& view : roundView->MechViews())
            if (auto* destroying = dynamic_cast<ITileDestroyingMechView*>(view.get()))
                _destroyingViews.push_back(destroying);
    // Stable, so views with equal order keep their order in MechViews.
    std::stable_sort(_destroyingViews.begin(), _destroyingViews.end(),
                     [](const ITileDestroyingMechView* a, const ITileDestroyingMechView* b) {
                         return a->ViewDestroyOrder() < b->ViewDestroyOrder();
                     });
}

void TilesView::Clear()
{
    // Released views leave the map first, so a release that reports back
    // finds nothing to change.
    auto views = std::move(_tileViewsByModel);
    _tileViewsByModel.clear();
    _destroyingViews.clear();
    for (const auto& [tile, view] : views)
        view->Release();
    auto taken = std::move(_takenViews);
    _takenViews.clear();
    for (auto& [view, released] : taken) {
        released.Reset();
        view->Release();
    }
}

void TilesView::AddTileView(Match3Core::BaseTile& baseTile)
{
    Match3::Tile& tile = AsTile(baseTile);
    // A tile already mapped keeps its view, and no second event is raised.
    if (_tileViewsByModel.contains(&tile))
        return;
    TileView* view = _tileViewFactory.GetTileViewInstanceForMechId(tile.ParentMech()->Id(), _tileLayer);
    view->Load(tile);
    // Mapped before the event, so handlers can already find the view by its tile.
    _tileViewsByModel.emplace(&tile, view);
    TileViewAddedEvent.Raise(tile, *view);
}

void TilesView::RemoveTileView(Match3Core::BaseTile& baseTile, bool isSilent)
{
    Match3::Tile& tile = AsTile(baseTile);
    const auto found = _tileViewsByModel.find(&tile);
    if (found == _tileViewsByModel.end())
        return;
    TileView* view = found->second;
    // Raised while the tile is still mapped and its view not yet released.
    TileViewRemoveEvent.Raise(tile, *view);
    // A mech view may take the view and give it back at once.
    bool releasedMeanwhile = false;
    Engine::EventSubscription watch = view->BeforeReleaseEvent.Subscribe([&] { releasedMeanwhile = true; });
    bool takesView = false;
    // A silent removal asks no mech view, so the view is always released below.
    if (isSilent) {
        view->ShowBlow();
    } else {
        bool handled = false;
        for (ITileDestroyingMechView* destroying : _destroyingViews) {
            const auto [isHandled, isTaken] = destroying->TryShowDestroyTile(tile);
            takesView = isTaken;
            // The first view to handle the tile ends the search, and its isTaken decides who
            // releases the tile view.
            if ((handled = isHandled))
                break;
        }
        if (!handled)
            view->ShowBlow();
    }
    // Erased by key rather than through found, since the calls above may have changed the map.
    _tileViewsByModel.erase(&tile);
    watch.Reset();
    if (!takesView)
        view->Release();
    else if (!releasedMeanwhile)
        _takenViews[view] = view->BeforeReleaseEvent.Subscribe([this, view] { _takenViews.erase(view); });
}

// The view is neither mapped nor announced, so Clear will not release it; that is left to the
// caller.
TileView* TilesView::CreateUnlinkedTileView(Match3::Tile& tile, Engine::Transform* parentTransform)
{
    try {
        TileView* view = _tileViewFactory.GetTileViewInstanceForMechId(tile.ParentMech()->Id(), parentTransform);
        view->Load(tile);
        return view;
    } catch (const std::exception&) {
        throw Match3Core::M3Exception("TilesView", "CreateUnlinkedTileView error!");
    }
}

// Throws std::out_of_range for a tile without a view. The view is not released and no remove event
// is raised; the caller takes it over, for example to pass it to LinkTileView.
TileView* TilesView::UnlinkTileView(Match3::Tile& targetTile)
{
    TileView* view = _tileViewsByModel.at(&targetTile);
    _tileViewsByModel.erase(&targetTile);
    return view;
}

void TilesView::LinkTileView(Match3::Tile& tile, TileView& tileView)
{
    // Replaces any view the tile had without releasing it.
    _tileViewsByModel[&tile] = &tileView;
    TileViewAddedEvent.Raise(tile, tileView);
}

TileView* TilesView::GetTileViewByModel(const Match3::Tile& tile) const
{
    const auto found = _tileViewsByModel.find(&tile);
    return found == _tileViewsByModel.end() ? nullptr : found->second;
}

// Does nothing for a cell without a fixed tile or a tile without a mapped view.
void TilesView::FreezeTileInCell(const Match3::BoardCell& cell)
{
    if (cell.fixedTile)
        if (TileView* view = GetTileViewByModel(*cell.fixedTile))
            view->Freeze();
}

void TilesView::UnfreezeTileInCell(const Match3::BoardCell& cell, bool iceDestroyMode)
{
    if (cell.fixedTile)
        if (TileView* view = GetTileViewByModel(*cell.fixedTile))
            view->Unfreeze(iceDestroyMode);
}

} // namespace Norvellan::Game
