/*
 * Keeps one SculptView for each sculpture model and passes the model's notices on to it. Loading
 * subscribes and builds the views; level, move and destroy notices, conveyor rides and taps then
 * find their view through the map. A notice for a sculpture without a view is ignored. The goal
 * panel and goal flights get their pictures here from the loaded art.
 */
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Sculpt/SculptMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

namespace {
// May be null, so callers check it before use.
SculptMechGfx* SculptGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::sculpt);
}
} // namespace

void SculptMechView::PerformLoad()
{
    // Subscribes even if the art is missing: the map then stays empty and the handlers find
    // nothing to do.
    Listen();
    SculptMechGfx* gfx = SculptGfx();
    if (!gfx)
        return;
    for (const Match3::Sculpt* sculpt : _mech->Sculpts())
        _sculptViewsByModel.Add(sculpt,
                                std::make_unique<SculptView>(*gfx, *sculpt, BlockerViews::Fig2Layer(), *_mech));
}

void SculptMechView::PerformClear()
{
    // The views give their animations back before the map drops them.
    for (auto& entry : _sculptViewsByModel.Entries())
        entry.second->Dispose();
    _sculptViewsByModel.Clear();
    StopListening();
}

void SculptMechView::OnSculptLevelChanged(Match3::Sculpt& sculpt)
{
    if (SculptView* view = ViewOf(sculpt))
        view->OnLevelChanged();
}

void SculptMechView::OnSculptDestroyed(Match3::Sculpt& sculpt)
{
    // Take moves the view out of the map, so later notices can't reach it, and the view dies at
    // the end of this block, once its last animation has been started.
    if (std::unique_ptr<SculptView> view = _sculptViewsByModel.Take(&sculpt))
        view->ShowDestroyAndDispose();
}

void SculptMechView::OnSculptMoved(Match3::Sculpt& sculpt)
{
    if (SculptView* view = ViewOf(sculpt))
        view->UpdatePosition();
}

IBlockerConveyorRider* SculptMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    const Match3::Sculpt* sculpt = _mech->GetSculptAtCell(cell);
    return sculpt ? ViewOf(*sculpt) : nullptr;
}

bool SculptMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint tapPoint)
{
    if (const Match3::Sculpt* sculpt = _mech->GetSculptAtCell(tapCell))
        if (SculptView* view = ViewOf(*sculpt))
            view->ShowTapEffect(tapPoint);
    // The tap goes on to the views after this one.
    return false;
}

std::shared_ptr<const Engine::Sprite> SculptMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const SculptMechGfx* gfx = SculptGfx();
    // Null unless the element carries an int, and then there is no picture.
    const int* variation = element.As<int>();
    return gfx && variation ? gfx->GetGoalSprite(*variation) : nullptr;
}

std::shared_ptr<const Engine::Sprite> SculptMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const SculptMechGfx* gfx = SculptGfx();
    return TileElementViews::MainUiSprite("sculpt.png", gfx ? gfx->GetGoalSprite(1) : nullptr);
}

} // namespace Norvellan::Game
