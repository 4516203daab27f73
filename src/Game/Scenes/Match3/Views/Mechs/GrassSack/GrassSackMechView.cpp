/*
 * Keeps one view per grass sack and passes the model's events, taps and conveyor rides on to it.
 * Views are made on load and found by the sack's address, and events for a sack without a view are
 * ignored.
 */
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/GrassSack/GrassSackMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

void GrassSackMechView::PerformLoad()
{
    Listen();
    // Without loaded art no views are made. Listening has already started, but the handlers then
    // find no view and do nothing.
    GrassSackMechGfx* gfx = BlockerViews::LoadedBlock(&MechsGfx::grassSack);
    if (!gfx)
        return;
    for (const Match3::GrassSack* sack : _mech->Sacks())
        _sackViewsByModel.Add(sack, std::make_unique<GrassSackView>(*gfx, *sack, BlockerViews::Fig2Layer()));
}

void GrassSackMechView::PerformClear()
{
    // Listening ends first, so no model event reaches a view that is being disposed.
    StopListening();
    for (auto& entry : _sackViewsByModel.Entries())
        entry.second->Dispose();
    _sackViewsByModel.Clear();
}

void GrassSackMechView::OnSackLevelChanged(Match3::GrassSack& sack)
{
    if (GrassSackView* view = ViewOf(sack))
        view->OnLevelChanged();
}

void GrassSackMechView::OnSackDestroy(Match3::GrassSack& sack)
{
    // Take moves ownership out of the map, so later lookups of this sack find nothing and the view
    // object is deleted when this scope ends.
    if (std::unique_ptr<GrassSackView> view = _sackViewsByModel.Take(&sack))
        view->ShowDestroyAndDispose();
}

void GrassSackMechView::OnSackMoved(Match3::GrassSack& sack)
{
    if (GrassSackView* view = ViewOf(sack))
        view->UpdatePosition();
}

IBlockerConveyorRider* GrassSackMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    const Match3::GrassSack* sack = _mech->GetSackAtCell(cell);
    return sack ? ViewOf(*sack) : nullptr;
}

bool GrassSackMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::GrassSack* sack = _mech->GetSackAtCell(tapCell);
    GrassSackView* view = sack ? ViewOf(*sack) : nullptr;
    if (!view)
        return false;
    view->ShowTapEffect();
    return true;
}

std::shared_ptr<const Engine::Sprite> GrassSackMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const GrassSackMechGfx* gfx = BlockerViews::LoadedBlock(&MechsGfx::grassSack);
    return TileElementViews::MainUiSprite("grassSack.png", gfx ? gfx->PanelSprite() : nullptr);
}

} // namespace Norvellan::Game
