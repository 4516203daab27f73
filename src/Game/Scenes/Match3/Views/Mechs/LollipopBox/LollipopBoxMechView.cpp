/*
 * Mirrors the model's lollipop boxes on the board by turning its events into calls on views found
 * by model address. Loading makes a view for each box and then starts listening; from then on
 * level changes, moves, taps and destruction look up the box's view and pass the work on. A flight
 * view is borrowed from the shared pool when a transfer starts and handed back when it is done or
 * when the round is cleared. A model without a view is passed over, so an event for it changes
 * nothing on screen.
 */
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBox.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopTransferringProcess.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopTransferringProcessView.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
LollipopBoxMechGfx* LollipopBoxGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::lollipopBox);
}
} // namespace

LollipopTransferringProcessViewPool& LollipopBoxMechView::TransferringProcessViewPool()
{
    // Throws without a pool context, so a caller that may run without one has to check Instance()
    // first, as the process start does.
    M3PoolContext* context = M3PoolContext::Instance();
    if (!context)
        throw std::logic_error("the lollipop flights need the scene's pool context");
    return context->SharedPool<Game::LollipopTransferringProcessViewPool>();
}

void LollipopBoxMechView::PerformLoad()
{
    // With no loaded art no box views are made, but the view still listens; the handlers then find
    // nothing and return.
    if (LollipopBoxMechGfx* gfx = LollipopBoxGfx())
        for (const Match3::LollipopBox* box : _mech->Boxes())
            _boxViewsByModel.emplace(box, std::make_unique<LollipopBoxView>(*gfx, *box, BlockerViews::Fig2Layer()));
    Listen();
}

void LollipopBoxMechView::PerformClear()
{
    // Listening stops first, so no event can look up a view while the maps are being emptied.
    StopListening();
    for (auto& [box, view] : _boxViewsByModel)
        view->Dispose();
    _boxViewsByModel.clear();
    // The map doesn't own the flight views: each is cleared of its round's pointers, then released
    // to its pool. Unlike a finished process, none is forced to its end here.
    for (auto& [process, view] : _lollipopTransferringProcessViewsByModel) {
        view->Clear();
        view->Release();
    }
    _lollipopTransferringProcessViewsByModel.clear();
}

void LollipopBoxMechView::OnLollipopBoxLevelChanged(Match3::LollipopBox& changedBox)
{
    if (LollipopBoxView* view = FindBoxView(changedBox))
        view->ShowLevelChange();
}

void LollipopBoxMechView::OnLollipopBoxMoved(Match3::LollipopBox& box)
{
    if (LollipopBoxView* view = FindBoxView(box))
        view->UpdatePosition();
}

void LollipopBoxMechView::OnLollipopTransferringProcessStart(Match3::LollipopTransferringProcess& process)
{
    // A flight needs the view of the box it leaves, since its lollipop is taken from there.
    // Without an origin box, its view or a pool context the process gets no flight, and its done
    // event later finds no entry.
    LollipopBoxView* boxView = process.OriginBox ? FindBoxView(*process.OriginBox) : nullptr;
    if (!boxView || !M3PoolContext::Instance())
        return;
    LollipopTransferringProcessView* view = TransferringProcessViewPool().GetInstance();
    view->Load(process, *boxView);
    _lollipopTransferringProcessViewsByModel[&process] = view;
}

void LollipopBoxMechView::OnLollipopTransferringProcessDone(Match3::LollipopTransferringProcess& process)
{
    const auto found = _lollipopTransferringProcessViewsByModel.find(&process);
    if (found == _lollipopTransferringProcessViewsByModel.end())
        return;
    LollipopTransferringProcessView* view = found->second;
    // The entry goes before the view is finished, so FindProcessView no longer returns a view that
    // is on its way back to the pool. ForceFinish has to come before Clear, which drops the
    // process and the lollipop.
    _lollipopTransferringProcessViewsByModel.erase(found);
    view->ForceFinish();
    view->Clear();
    view->Release();
}

void LollipopBoxMechView::OnLollipopBoxDestroyed(Match3::LollipopBox& destroyedBox)
{
    // The view stays in the map after the destruction, because flights out of this box still look
    // it up and take their lollipops from it.
    if (LollipopBoxView* view = FindBoxView(destroyedBox))
        view->ShowDestroy();
}

IBlockerConveyorRider* LollipopBoxMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    const Match3::LollipopBox* box = _mech ? _mech->GetBoxAtCell(cell) : nullptr;
    return box ? FindBoxView(*box) : nullptr;
}

bool LollipopBoxMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::LollipopBox* box = _mech ? _mech->GetBoxAtCell(tapCell) : nullptr;
    LollipopBoxView* view = box ? FindBoxView(*box) : nullptr;
    if (!view)
        return false;
    view->ShowTap();
    return true;
}

std::shared_ptr<const Engine::Sprite> LollipopBoxMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const LollipopBoxMechGfx* gfx = LollipopBoxGfx();
    return gfx ? gfx->GoalSprite() : nullptr;
}

LollipopBoxView* LollipopBoxMechView::FindBoxView(const Match3::LollipopBox& box) const
{
    const auto found = _boxViewsByModel.find(&box);
    return found == _boxViewsByModel.end() ? nullptr : found->second.get();
}

LollipopTransferringProcessView*
LollipopBoxMechView::FindProcessView(const Match3::LollipopTransferringProcess& process) const
{
    const auto found = _lollipopTransferringProcessViewsByModel.find(&process);
    return found == _lollipopTransferringProcessViewsByModel.end() ? nullptr : found->second;
}

} // namespace Norvellan::Game
