/*
 * Keeps the pictures of one ticket tape in step with its model. An idle event schedules one shine
 * step per ticket, and a step shows its effect only while its wave number is current. A cut raises
 * that number, readies the goal view and moves the freed tickets' pictures from the map of
 * attached tickets to the map of cut-off ones. The end of each action animation then starts the
 * flight to the goal and releases the picture. Delayed steps and guarded completions hold a weak
 * pointer to _stepsToken, so Dispose disarms them by replacing that token.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketTapeView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTape.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// A completion that reaches the view only while it lives; else the
// animation just goes back to its pool.
template <typename F>
M3GfxAnimation::OnDone TicketTapeGuarded(const std::shared_ptr<const bool>& token, F onDone)
{
    // The lambda holds a weak pointer because a shared one would keep the token alive, and lock()
    // would go on succeeding after the view had replaced it.
    return [weak = std::weak_ptr<const bool>(token), onDone](M3GfxAnimation& anim) {
        if (weak.lock())
            onDone(anim);
        else
            anim.Release();
    };
}
} // namespace

// Takes one animation per ticket and rests it at the start of "tap". The tape, mech, gfx and layer
// are kept as plain pointers, so they must outlive their use here.
TicketTapeView::TicketTapeView(TicketMechGfx& gfx, const Match3::TicketTape& ticketTape, Engine::Transform* ticketLayer,
                               const Match3::TicketMech& mech)
    : _gfx(&gfx), _ticketTape(&ticketTape), _mech(&mech), _ticketLayer(ticketLayer)
{
    _goalMechView = GoalMechView::CurrentInstance();
    _idleEventGenerator =
        std::make_unique<IdleEventGenerator>(*this, TileElementViews::IDLE_MIN_DELAY, TileElementViews::IDLE_MAX_DELAY);
    for (const Match3::TicketTapeTicket* ticket : ticketTape.EnumerateTickets()) {
        M3GfxAnimation* anim = gfx.GetTicket(ticketLayer);
        anim->Display()->SetLocalPosition(BoardView::GetLocalPosition(ticket->Cell, 0.5f, 0.5f, 0.0f));
        anim->GotoAndStop("tap", 0.0f);
        _ticketAnimsByModel.emplace(ticket, anim);
    }
    _idleEventGenerator->ActivateWithProgress();
}

TicketTapeView::~TicketTapeView()
{
    Dispose();
}

// Matches by the ticket's address. Null once OnTicketTapeCutStart has taken the ticket out, so
// callers test the result.
M3GfxAnimation* TicketTapeView::FindTicketAnim(const Match3::TicketTapeTicket& ticket) const
{
    const auto found = _ticketAnimsByModel.find(&ticket);
    return found == _ticketAnimsByModel.end() ? nullptr : found->second;
}

void TicketTapeView::HandleIdleEvent()
{
    // Steps follow the tape's own ticket order: three tickets get delays of 0, 0.267 and 0.534 s.
    // A new wave number also outdates steps still waiting from the wave before.
    const int wave = ++_idleWaveId;
    float delay = 0.0f;
    for (const Match3::TicketTapeTicket* ticket : _ticketTape->EnumerateTickets()) {
        // The step keeps the ticket's address and reads it on firing, so the model ticket must
        // still exist then.
        TileElementViews::ScheduleStep(delay, _stepsToken, [this, ticket, wave] { TryShowIdleFxForTicket(*ticket, wave); });
        delay += IDLE_STEP;
    }
}

void TicketTapeView::TryShowIdleFxForTicket(const Match3::TicketTapeTicket& ticket, int idleWaveId)
{
    // Checked on firing, not on scheduling, since a cut may come in between: a step of wave 4
    // gives up once the cut has made the id 5.
    if (ticket.IsRemoved || ticket.cutStarted || idleWaveId != _idleWaveId)
        return;
    M3GfxAnimation* fx = _gfx->GetTicketIdleFx(_ticketLayer);
    fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(ticket.Cell, 0.5f, 0.5f, 0.0f));
    // Only the newest shine is remembered. An earlier one that is still playing releases itself
    // through its own completion.
    _currentIdleFx = fx;
    fx->PlayOnce("idle", TicketTapeGuarded(_stepsToken, [this](M3GfxAnimation& anim) { OnIdleFxAnimDone(anim); }));
}

void TicketTapeView::OnIdleFxAnimDone(M3GfxAnimation& anim)
{
    // An older shine may end after a newer one took the slot. Emptying it regardless would leave
    // the newer one out of reach of the next cut.
    if (_currentIdleFx == &anim)
        _currentIdleFx = nullptr;
    anim.Release();
}

void TicketTapeView::ShowTap(const Match3::TicketTapeTicket& tapTicket)
{
    M3GfxAnimation* anim = FindTicketAnim(tapTicket);
    if (!anim)
        return;
    anim->PlayOnce("tap", nullptr, 1.0f, CROSSFADE);
    // The neighbour is the ticket across the shared cutting line. A side without a line, or a
    // neighbour already cut off, is skipped.
    if (tapTicket.LeftCuttingLine)
        if (M3GfxAnimation* left = FindTicketAnim(tapTicket.LeftCuttingLine->LeftTicket))
            left->PlayOnce("tap-left", nullptr, 1.0f, CROSSFADE);
    if (tapTicket.RightCuttingLine)
        if (M3GfxAnimation* right = FindTicketAnim(tapTicket.RightCuttingLine->RightTicket))
            right->PlayOnce("tap-right", nullptr, 1.0f, CROSSFADE);
}

void TicketTapeView::OnTicketTapeCutStart(const Match3::TicketTapeCuttingLine&,
                                          const Match3::TicketTapeTicket* leftCutTicket,
                                          const Match3::TicketTapeTicket* rightCutTicket)
{
    _idleEventGenerator->Deactivate();
    ++_idleWaveId;
    if (_currentIdleFx) {
        // From here the effect releases itself, so the slot is emptied and a later cut cannot
        // touch it again.
        _currentIdleFx->PlayOnceAndRelease("off", 1.0f, CROSSFADE);
        _currentIdleFx = nullptr;
    }
    const Match3::Goal* goal = _mech->MainGoal();
    // Announced before the action animations begin; the matching StartPreparedMoveSingleElement
    // call comes from OnTicketActionAnimDone when they end.
    if (goal && _goalMechView)
        for (const Match3::TicketTapeTicket* ticket : {leftCutTicket, rightCutTicket})
            if (ticket)
                _goalMechView->PrepareToStartMoveSingleElement(*goal);
    _idleEventGenerator->Activate();
    const auto cutOff = [this](const Match3::TicketTapeTicket* ticket, const char* state, Match3Core::GridDir dir) {
        // A null ticket is mapped to end() too, so one test covers both a missing side and a
        // ticket without a picture.
        const auto found = ticket ? _ticketAnimsByModel.find(ticket) : _ticketAnimsByModel.end();
        if (found == _ticketAnimsByModel.end())
            return;
        M3GfxAnimation* anim = found->second;
        // The picture changes maps before it plays, so it is in one map at a time and Dispose
        // releases it once.
        _ticketAnimsByModel.erase(found);
        _cutOffAnims[anim] = dir;
        anim->PlayOnce(state, TicketTapeGuarded(_stepsToken, [this, dir](M3GfxAnimation& done) {
            OnTicketActionAnimDone(done, dir);
        }));
    };
    cutOff(leftCutTicket, "action-left", Match3Core::GridDir::LEFT);
    cutOff(rightCutTicket, "action-right", Match3Core::GridDir::RIGHT);
}

void TicketTapeView::OnTicketActionAnimDone(M3GfxAnimation& anim, Match3Core::GridDir actionDir)
{
    // Forgotten before the release below, or Dispose would release the same animation a second
    // time.
    _cutOffAnims.erase(&anim);
    const Match3::Goal* goal = _mech->MainGoal();
    if (goal && _goalMechView) {
        Engine::GameObject& root = anim.Display()->GetGameObject();
        // The flight starts from the first child's position when there is one, else from the
        // root's own.
        const Engine::Vector3 at =
            root.ChildCount() > 0 ? root.GetChildAt(0)->GetTransform().Position() : anim.Display()->Position();
        const Match3Core::GridDir& element =
            actionDir == Match3Core::GridDir::LEFT ? Match3Core::GridDir::LEFT : Match3Core::GridDir::RIGHT;
        _goalMechView->StartPreparedMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(element));
    }
    anim.Release();
}

void TicketTapeView::Dispose()
{
    // Dropping the old token expires the weak pointers held by pending steps and completions
    // before the pictures are given back.
    _stepsToken = std::make_shared<const bool>(true);
    if (_idleEventGenerator)
        _idleEventGenerator->Dispose();
    // A shine still playing goes back to its pool when it ends.
    _currentIdleFx = nullptr;
    for (auto& [ticket, anim] : _ticketAnimsByModel)
        anim->Release();
    _ticketAnimsByModel.clear();
    for (auto& [anim, dir] : _cutOffAnims)
        anim->Release();
    _cutOffAnims.clear();
    _goalMechView = nullptr;
}

} // namespace Norvellan::Game
