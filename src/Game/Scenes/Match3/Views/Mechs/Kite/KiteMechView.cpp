/*
 * Draws the kite mech's events with one pooled view per running lift and one mark per charged
 * generator, each found by its model object's address. A start or charge adds an entry, the
 * matching finish or uncharge removes it, and PerformClear releases whatever is left. Births and
 * departures skip the maps and go straight to the kite's own tile view. Events for which no entry
 * or view is found are ignored.
 */
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteGenerator.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteSwapProcess.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteTile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteSwapProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
KiteMechGfx* KiteGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    // The block must be initialized as well as present, because its pools and sprites do not exist
    // until PerformInit has run.
    return gfx && gfx->mechs().kite && gfx->mechs().kite->IsInitialized() ? gfx->mechs().kite.get() : nullptr;
}

KiteTileView* KiteViewOf(const Match3::KiteTile& kite)
{
    const TilesView* tiles = TilesView::Instance();
    // Null without a tiles view or when the view found is not a kite's, so callers test the
    // result.
    return tiles ? dynamic_cast<KiteTileView*>(tiles->GetTileViewByModel(kite)) : nullptr;
}
} // namespace

KiteSwapProcessViewPool& KiteMechView::SwapProcessViewPool()
{
    M3PoolContext* context = M3PoolContext::Instance();
    // Throws rather than returning null, so PerformLoad and OnKiteSwapProcessStarted look for the
    // context before calling.
    if (!context)
        throw std::logic_error("the kite lifts need the scene's pool context");
    return context->SharedPool<KiteSwapProcessViewPool>();
}

void KiteMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    // Without the scene's pools (the model's own checks) the lifts are not drawn.
    if (M3PoolContext::Instance())
        SwapProcessViewPool().Populate(static_cast<int>(_mech->Kites().size()) + PROCESS_POOL_MARGIN);
}

void KiteMechView::PerformClear()
{
    // Lifts still running are only released here, not completed first as in
    // OnKiteSwapProcessFinished.
    for (auto& [process, view] : _swapProcessViewsByModel)
        view->Release();
    _swapProcessViewsByModel.clear();
    for (auto& [generator, fx] : _generatorFxsByGenerator)
        fx->Release();
    _generatorFxsByGenerator.clear();
    _subscription.Reset();
}

void KiteMechView::OnKiteSwapProcessStarted(Match3::KiteSwapProcess& process)
{
    if (!M3PoolContext::Instance())
        return;
    KiteSwapProcessView* view = SwapProcessViewPool().GetInstance();
    // Entered in the map before it starts, so a lift event raised during loading would already
    // find the view.
    _swapProcessViewsByModel[&process] = view;
    view->LoadAndStart(process);
}

void KiteMechView::OnKiteSwapProcessFinished(Match3::KiteSwapProcess& process)
{
    const auto found = _swapProcessViewsByModel.find(&process);
    if (found == _swapProcessViewsByModel.end())
        return;
    // The pointer is copied out because erasing invalidates the iterator. The entry goes before
    // the view completes, so nothing set off by the completion can find a view on its way back to
    // the pool.
    KiteSwapProcessView* view = found->second;
    _swapProcessViewsByModel.erase(found);
    view->ForceCompleteAndRelease();
}

void KiteMechView::OnKiteSwapProcessToTileLost(Match3::KiteSwapProcess& process)
{
    // The entry stays after a loss, here and in OnKiteSwapProcessFromKiteLost; the finish event or
    // PerformClear removes it.
    if (const auto found = _swapProcessViewsByModel.find(&process); found != _swapProcessViewsByModel.end())
        found->second->OnToTileLost();
}

void KiteMechView::OnKiteSwapProcessFromKiteLost(Match3::KiteSwapProcess& process)
{
    if (const auto found = _swapProcessViewsByModel.find(&process); found != _swapProcessViewsByModel.end())
        found->second->OnFromKiteLost();
}

void KiteMechView::OnKiteGeneratorCharged(Match3::KiteGenerator& generator)
{
    KiteMechGfx* gfx = KiteGfx();
    // A repeated charge is ignored: a second mark would overwrite the first in the map, and the
    // first could then no longer be released.
    if (!gfx || _generatorFxsByGenerator.count(&generator))
        return;
    M3GfxImage* mark = gfx->GetGeneratorFx(ElementViewKit::TileLayer());
    mark->Display()->SetLocalPosition(BoardView::GetLocalPosition(*generator.Cell(), 0.5f, 0.5f, 0.0f));
    _generatorFxsByGenerator[&generator] = mark;
}

void KiteMechView::OnKiteGeneratorUncharged(Match3::KiteGenerator& generator)
{
    const auto found = _generatorFxsByGenerator.find(&generator);
    // An uncharge without a mark is normal, for instance when the charge came while the art was
    // not ready.
    if (found == _generatorFxsByGenerator.end())
        return;
    M3GfxImage* mark = found->second;
    _generatorFxsByGenerator.erase(found);
    mark->Release();
}

void KiteMechView::OnKiteStartedBoardLeaving(Match3::KiteTile& kite)
{
    if (KiteTileView* view = KiteViewOf(kite))
        view->ShowBoardLeaving();
}

void KiteMechView::OnKiteBornStarted(Match3::KiteTile& kite, Match3::BoardCell&)
{
    if (KiteTileView* view = KiteViewOf(kite))
        view->ShowBorn();
}

void KiteMechView::OnKiteBornFinished(Match3::KiteTile& kite, Match3::BoardCell&)
{
    if (KiteTileView* view = KiteViewOf(kite))
        view->FinishBorn();
}

std::shared_ptr<const Engine::Sprite> KiteMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const auto* kite = element.As<Match3::KiteTile>();
    const KiteMechGfx* gfx = KiteGfx();
    // Null for a goal element that is not a kite, and also while the kite art is not ready.
    return kite && gfx ? gfx->KiteSprites[kite->ColorId()] : nullptr;
}

std::shared_ptr<const Engine::Sprite> KiteMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return ElementViewKit::PanelSprite("kite.png");
}

} // namespace Norvellan::Game
