/*
 * Keeps three collections in step with the mech's notices: views of the TVs on the board, views of
 * removed TVs still animating, and pooled flight views keyed by their process. A transfer's start
 * pairs a flight with its TV's view, and its end forces the flight to finish and returns it to the
 * pool. Without art or board layers no TV views are made, and later notices then find no entry and
 * do nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"
#include "Engines/Match3/Models/Mechs/Tv/TvTileTransferringProcess.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvTileTransferringProcessView.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Art that is not initialized counts as absent, since its pools do not exist yet.
TvMechGfx* TvGfx()
{
    TvMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::tv>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

TvTileTransferringProcessViewPool& TvMechView::TileTransferringProcessViewPool()
{
    // Throws without a context, so the process start checks for one before it asks for the pool.
    M3PoolContext* context = M3PoolContext::Instance();
    if (!context)
        throw std::logic_error("the TV flights need the scene's pool context");
    return context->SharedPool<TvTileTransferringProcessViewPool>();
}

void TvMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    TvMechGfx* gfx = TvGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!gfx || !layers)
        return;
    for (const Match3::Tv* tv : _mech->Tvs())
        _tvViewsByModel.emplace(tv, std::make_unique<TvView>(*gfx, *tv, layers->fig1, *_mech));
}

void TvMechView::PerformClear()
{
    _subscription.Reset();
    for (auto& [tv, view] : _tvViewsByModel)
        view->Dispose();
    _tvViewsByModel.clear();
    // The objects of a TV still leaving go back with the round's views.
    for (auto& view : _leavingTvViews)
        view->Dispose();
    _leavingTvViews.clear();
    for (auto& [process, view] : _tvProcessViewsByModel) {
        // Clear lets go of the flown tile and the model pointers before Release makes the view
        // available for another flight.
        view->Clear();
        view->Release();
    }
    _tvProcessViewsByModel.clear();
}

void TvMechView::OnTvTileTransferringProcessStart(Match3::TvTileTransferringProcess& process)
{
    // A process without an origin TV, or whose TV has no view, gets no flight; its end then finds
    // nothing in the map.
    TvView* tvView = process.OriginTv ? FindTvView(*process.OriginTv) : nullptr;
    if (!tvView || !M3PoolContext::Instance())
        return;
    TvTileTransferringProcessView* view = TileTransferringProcessViewPool().GetInstance();
    view->Load(process, *tvView);
    _tvProcessViewsByModel[&process] = view;
    tvView->ShowHitReaction();
}

void TvMechView::OnTvTileTransferringProcessDone(Match3::TvTileTransferringProcess& process)
{
    const auto found = _tvProcessViewsByModel.find(&process);
    if (found == _tvProcessViewsByModel.end())
        return;
    TvTileTransferringProcessView* view = found->second;
    // The entry goes first, so the map never holds a view that is already back in the pool.
    _tvProcessViewsByModel.erase(found);
    // Before the model spawns the flown tile and kills the replaced one.
    view->ForceFinish();
    view->Clear();
    view->Release();
}

void TvMechView::OnTvRemoved(Match3::Tv& tv)
{
    DropDisposedLeavingViews();
    const auto found = _tvViewsByModel.find(&tv);
    if (found == _tvViewsByModel.end())
        return;
    // Ownership is moved out before the erase, which would otherwise destroy the view and cut its
    // exit animation short.
    std::unique_ptr<TvView> view = std::move(found->second);
    _tvViewsByModel.erase(found);
    view->ScheduleRemovalAndSelfDisposeAfterJump();
    _leavingTvViews.push_back(std::move(view));
}

// A leaving view disposes itself inside its own animation callback, where deleting it would
// destroy the object while its method still runs. It therefore stays in the list, empty, until the
// next TV removal or the round's clear.
void TvMechView::DropDisposedLeavingViews()
{
    std::erase_if(_leavingTvViews, [](const std::unique_ptr<TvView>& view) { return view->IsDisposed(); });
}

bool TvMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    // The result tells whether the cell holds a TV, not whether an effect was played: a TV without
    // a view still returns true.
    if (!tapCell.tv)
        return false;
    if (TvView* view = FindTvView(*tapCell.tv))
        view->ShowTapEffect();
    return true;
}

std::shared_ptr<const Engine::Sprite> TvMechView::GetSpriteForGoalElement(const GoalElement&) const
{
    const TvMechGfx* gfx = TvGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

std::shared_ptr<const Engine::Sprite> TvMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const TvMechGfx* gfx = TvGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

TvView* TvMechView::FindTvView(const Match3::Tv& tv) const
{
    const auto found = _tvViewsByModel.find(&tv);
    return found == _tvViewsByModel.end() ? nullptr : found->second.get();
}

TvTileTransferringProcessView* TvMechView::FindProcessView(const Match3::TvTileTransferringProcess& process) const
{
    const auto found = _tvProcessViewsByModel.find(&process);
    return found == _tvProcessViewsByModel.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
