/*
 * Keeps the ice views of a round in step with the model's elements. Loading builds one view per
 * element and starts listening, the post-load step freezes the tiles underneath, and model events
 * then change or remove views by element. Both a lost level and a break end in shards and a sound,
 * whether or not a view was found.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Ice/IceMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"

namespace Norvellan::Game {

namespace {
IceMechGfx* IceGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::ice);
}
} // namespace

void IceMechView::PerformLoad()
{
    if (IceMechGfx* gfx = IceGfx())
        for (const Match3::IceElement* element : _mech->AllElements()) {
            auto view =
                std::make_unique<IceElementView>(*gfx, element->ParentCell().Pos(), BlockerViews::Fig1Layer());
            view->InitLevel(element->Level());
            _iceElementViewsByModel.Add(element, std::move(view));
        }
    // Outside the check for the art, so the handlers run even when no views were made.
    Listen();
}

void IceMechView::PerformPostLoad()
{
    if (TilesView* tiles = TilesView::Instance())
        for (const Match3::IceElement* element : _mech->AllElements())
            tiles->FreezeTileInCell(element->ParentCell());
}

void IceMechView::PerformClear()
{
    StopListening();
    // Listening has stopped by now, so no model event should reach a view that is being disposed.
    for (auto& entry : _iceElementViewsByModel.Entries())
        entry.second->Dispose();
    _iceElementViewsByModel.Clear();
}

IceElementView* IceMechView::FindElementViewByCell(const Match3::BoardCell& cell) const
{
    // Compares addresses, so the cell has to be the board's own object and not a copy.
    return _iceElementViewsByModel.FindIf(
        [&cell](const Match3::IceElement& element, const IceElementView&) { return &element.ParentCell() == &cell; });
}

void IceMechView::PlayShardsAt(Match3Core::GridCell pos)
{
    if (IceMechGfx* gfx = IceGfx())
        BlockerViews::PlayBurstAt(gfx->GetParticleAnim(ElementViewKit::FxLayer()), pos);
    ElementViewKit::PlaySound(DESTROY_CLIP);
}

void IceMechView::OnIceElementLevelChanged(Match3::IceElement& element)
{
    if (IceElementView* view = _iceElementViewsByModel.Find(&element))
        view->ChangeLevel(element.Level());
    PlayShardsAt(element.ParentCell().Pos());
}

void IceMechView::OnIceElementDestroyed(Match3::IceElement& element)
{
    if (TilesView* tiles = TilesView::Instance())
        tiles->UnfreezeTileInCell(element.ParentCell(), true);
    // Take hands over ownership: the map no longer holds this view, which is destroyed at the end
    // of the block. The final animation has to be started before Dispose.
    if (std::unique_ptr<IceElementView> view = _iceElementViewsByModel.Take(&element)) {
        view->PlayDestroy();
        view->Dispose();
    }
    PlayShardsAt(element.ParentCell().Pos());
}

bool IceMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    // A cell without ice stays silent and reports that no effect was shown.
    if (!FindElementViewByCell(tapCell))
        return false;
    ElementViewKit::PlaySound(TAP_CLIP);
    return true;
}

std::shared_ptr<const Engine::Sprite> IceMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    return ElementViewKit::PanelSprite("ice-full-back");
}

} // namespace Norvellan::Game
