/*
 * Turns the hydrant mech's events into visuals. Loading builds a HydrantView for each hydrant, and
 * charges, strikes and taps are passed on to the view of the hydrant concerned. Wave hits act on
 * the cell directly and need no view.
 */
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hydrant/Hydrant.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/Hydrant/HydrantMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechView.h"

namespace Norvellan::Game {

void HydrantMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    HydrantMechGfx* gfx = BlockerViews::LoadedBlock(&MechsGfx::hydrant);
    // The subscription already stands at this point, so without art wave hits are still shown,
    // while charges, strikes and taps find no view.
    if (!gfx)
        return;
    for (const auto& hydrant : _mech->Hydrants())
        _hydrantViewsByModel.Add(hydrant.get(),
                                 std::make_unique<HydrantView>(*gfx, *hydrant, BlockerViews::Fig2Layer()));
}

void HydrantMechView::PerformClear()
{
    // Each view is disposed while the map still holds it; clearing first would leave nothing to
    // walk.
    for (auto& entry : _hydrantViewsByModel.Entries())
        entry.second->Dispose();
    _hydrantViewsByModel.Clear();
    _subscription.Reset();
}

void HydrantMechView::OnHydrantTriggered(Match3::Hydrant& hydrant)
{
    if (HydrantView* view = ViewOf(hydrant))
        view->OnTriggered();
}

void HydrantMechView::OnHydrantStrike(Match3::Hydrant& fromHydrant)
{
    if (HydrantView* view = ViewOf(fromHydrant))
        view->OnStrike();
}

void HydrantMechView::OnHydrantWaveProcessHitCell(Match3::BoardCell& hitCell, Match3Core::GridDir dir)
{
    // A disabled cell is not lit, but the push below still happens.
    if (hitCell.IsEnabled())
        BoosterFx::Highlight(hitCell, HIGHLIGHT_DELAY, 1.0f);
    // The tiles across the wave are pushed as a rocket's wave pushes them.
    LineMechView::PushTilesAcrossWave(hitCell, dir);
}

bool HydrantMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    // Null both for a cell without a hydrant and for a hydrant that got no view; either way the
    // tap is refused.
    HydrantView* view = tapCell.hydrant ? ViewOf(*tapCell.hydrant) : nullptr;
    if (!view)
        return false;
    view->ShowTap();
    return true;
}

} // namespace Norvellan::Game
