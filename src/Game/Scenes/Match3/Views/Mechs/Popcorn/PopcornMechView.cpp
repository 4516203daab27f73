/*
 * Keeps one PopcornView per popcorn model and passes the mech's events on to it. PerformLoad fills
 * the map, the listener methods and the cell lookups read it, and PerformClear empties it. Cell
 * lookups go in two steps, from the cell to the model and from the model to its view, and either
 * step may come back empty.
 */
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/Popcorn/PopcornMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

void PopcornMechView::PerformLoad()
{
    Listen();
    // Without loaded art the map stays empty; the handlers then find no view and do nothing, and
    // taps report false.
    PopcornMechGfx* gfx = BlockerViews::LoadedBlock(&MechsGfx::popcorn);
    if (!gfx)
        return;
    for (const Match3::Popcorn* popcorn : _mech->Popcorns())
        _popcornViewsByModel.Add(popcorn, std::make_unique<PopcornView>(*gfx, *popcorn, BlockerViews::Fig2Layer()));
}

void PopcornMechView::PerformClear()
{
    // The views are disposed while the map still owns them, so packs and smoke are given up before
    // the views are destroyed.
    for (auto& entry : _popcornViewsByModel.Entries())
        entry.second->Dispose();
    _popcornViewsByModel.Clear();
    StopListening();
}

void PopcornMechView::OnPopcornLevelChanged(Match3::Popcorn& popcorn)
{
    if (PopcornView* view = ViewOf(popcorn))
        view->ShowLevelChange();
}

void PopcornMechView::OnPopcornDestroyed(Match3::Popcorn& popcorn)
{
    if (PopcornView* view = ViewOf(popcorn))
        view->ShowDestroy();
}

void PopcornMechView::OnPopcornMoved(Match3::Popcorn& popcorn)
{
    if (PopcornView* view = ViewOf(popcorn))
        view->UpdatePosition();
}

IBlockerConveyorRider* PopcornMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    const Match3::Popcorn* popcorn = _mech->GetPopcornAtCell(cell);
    return popcorn ? ViewOf(*popcorn) : nullptr;
}

bool PopcornMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::Popcorn* popcorn = _mech->GetPopcornAtCell(tapCell);
    PopcornView* view = popcorn ? ViewOf(*popcorn) : nullptr;
    if (!view)
        return false;
    view->ShowTap();
    return true;
}

std::shared_ptr<const Engine::Sprite> PopcornMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const PopcornMechGfx* gfx = BlockerViews::LoadedBlock(&MechsGfx::popcorn);
    // The interface's picture is asked for by name, with the level-1 pack's sprite as the
    // fallback, or null when the art is not loaded.
    return TileElementViews::MainUiSprite("popcorn.png", gfx ? gfx->PackSprite() : nullptr);
}

} // namespace Norvellan::Game
