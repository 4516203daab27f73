/*
 * Turns the envelope model's events into calls on the box views, which are found by model pointer.
 * A box that ends moves its view from the map to the leaving list, where it stays owned while its
 * last animation plays. Boxes ended by force also leave envelopes in a pending list shared with
 * their delayed removals. A self-renewing timer runs the idle jumps, tied to a token that is
 * replaced on load and clear.
 */
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeBox.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>

namespace Norvellan::Game {

namespace {
EnvelopeMechGfx* EnvelopeGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::envelope);
}
} // namespace

void EnvelopeMechView::PerformLoad()
{
    const LevelRoundView* round = LevelRoundView::Instance();
    _goalMechView = round ? round->GetMechView<GoalMechView>() : nullptr;
    Listen();
    _loadToken = std::make_shared<const bool>(true);
    // Without the art no box views are made; the event handlers then find no view and do nothing.
    if (EnvelopeMechGfx* gfx = EnvelopeGfx())
        for (const Match3::EnvelopeBox* box : _mech->Boxes())
            _boxViewsByModel.Add(box, std::make_unique<EnvelopeBoxView>(*gfx, *box, BlockerViews::Fig2Layer()));
    TileElementViews::ScheduleStep(IDLE_PERIOD, _loadToken, [this] { TryShowRandomBoxIdle(); });
}

void EnvelopeMechView::PerformClear()
{
    // The idle step was scheduled with the old token; replacing it here gives up this view's hold
    // on it, so that step no longer belongs to the current load.
    _loadToken = std::make_shared<const bool>(true);
    for (auto& entry : _boxViewsByModel.Entries())
        entry.second->Dispose();
    _boxViewsByModel.Clear();
    _leavingViews.clear();
    // Before the pools go: their objects are the pools'.
    for (const std::shared_ptr<InBoxEnvelopeView>& envelope : _pendingEnvelopes)
        envelope->Dispose();
    _pendingEnvelopes.clear();
    StopListening();
    _goalMechView = nullptr;
}

IBlockerConveyorRider* EnvelopeMechView::RiderAtCell(const Match3::BoardCell& cell)
{
    return cell.envelopeBox ? FindViewOf(*cell.envelopeBox) : nullptr;
}

void EnvelopeMechView::TryShowRandomBoxIdle()
{
    const std::vector<Match3::EnvelopeBox*>& boxes = _mech->Boxes();
    // Returning here also ends the timer, as the next step is scheduled at the bottom.
    if (boxes.empty())
        return;
    const Match3::EnvelopeBox* box = boxes[static_cast<std::size_t>(M3RandomUtil::Range(0, static_cast<int>(boxes.size())))];
    // A box with as many hits as it had envelopes is skipped, e.g. 3 hits of 3. The turn is not
    // passed to another box, so the next chance comes one period later.
    if (box->hitCount < box->initialEnvelopeCount)
        if (EnvelopeBoxView* view = FindViewOf(*box))
            view->ShowIdle();
    TileElementViews::ScheduleStep(IDLE_PERIOD, _loadToken, [this] { TryShowRandomBoxIdle(); });
}

void EnvelopeMechView::OnBoxGotHit(Match3::EnvelopeBox& box)
{
    if (EnvelopeBoxView* view = FindViewOf(box))
        view->ShowHit();
}

void EnvelopeMechView::OnBoxEnvelopeRemove(Match3::EnvelopeBox& box, int envelopeIndex)
{
    EnvelopeBoxView* view = FindViewOf(box);
    // The index points into the model's colour list: with 4 colours, 0 to 3 pass and 4 is ignored.
    // The view receives the colour id, not the index.
    if (!view || envelopeIndex < 0 || envelopeIndex >= static_cast<int>(box.envelopeColorIds.size()))
        return;
    view->ShowEnvelopeRemoval(box.envelopeColorIds[static_cast<std::size_t>(envelopeIndex)], _goalMechView,
                              _mech->MainGoal());
}

// Once moved, the view is no longer found by FindViewOf, so later hits, moves or taps cannot
// disturb its ending, and a second end for the same box gets null. The returned pointer survives
// growth of the list because the list holds unique_ptrs.
EnvelopeBoxView* EnvelopeMechView::TakeLeaving(const Match3::EnvelopeBox& box)
{
    // Views whose end has played are let go here.
    std::erase_if(_leavingViews, [](const std::unique_ptr<EnvelopeBoxView>& view) { return view->Disposed(); });
    std::unique_ptr<EnvelopeBoxView> view = _boxViewsByModel.Take(&box);
    if (!view)
        return nullptr;
    _leavingViews.push_back(std::move(view));
    return _leavingViews.back().get();
}

void EnvelopeMechView::OnBoxDestroyed(Match3::EnvelopeBox& box)
{
    if (EnvelopeBoxView* view = TakeLeaving(box))
        view->ShowDestroyAndDispose();
}

void EnvelopeMechView::OnBoxDestroyedInForceMode(Match3::EnvelopeBox& box)
{
    // Envelopes that have left are let go here.
    std::erase_if(_pendingEnvelopes,
                  [](const std::shared_ptr<InBoxEnvelopeView>& envelope) { return !envelope->Anim(); });
    if (EnvelopeBoxView* view = TakeLeaving(box))
        view->ShowForcedDestroyAndDispose(_goalMechView, _mech->MainGoal(), _pendingEnvelopes);
}

void EnvelopeMechView::OnBoxMoved(Match3::EnvelopeBox& box)
{
    if (EnvelopeBoxView* view = FindViewOf(box))
        view->UpdatePosition();
}

bool EnvelopeMechView::TryShowTapEffectAtCell(const Match3::BoardCell& tapCell, Match3Core::GridPoint)
{
    const Match3::EnvelopeBox* box = tapCell.envelopeBox;
    EnvelopeBoxView* view = box ? FindViewOf(*box) : nullptr;
    // The view test comes first because it also covers a cell without a box, where box is null.
    if (!view || box->hitCount >= box->initialEnvelopeCount)
        return false;
    // ShowIdle may ignore the call while jumps are not allowed; the sound still plays and the tap
    // still counts as handled.
    view->ShowIdle();
    ElementViewKit::PlaySound(EnvelopeBoxView::TAP_CLIP);
    return true;
}

std::shared_ptr<const Engine::Sprite> EnvelopeMechView::GetSpriteForGoalElement(const GoalElement& element) const
{
    const EnvelopeMechGfx* gfx = EnvelopeGfx();
    const int* colorId = element.As<int>();
    // An element that holds no int is treated as id 0, which gives the neutral sprite.
    return gfx ? gfx->EnvelopeSprite(colorId ? *colorId : 0) : nullptr;
}

std::shared_ptr<const Engine::Sprite> EnvelopeMechView::GetSpriteForGoalPanel(const Match3::Goal&) const
{
    const EnvelopeMechGfx* gfx = EnvelopeGfx();
    return gfx ? gfx->PanelSprite() : nullptr;
}

} // namespace Norvellan::Game
