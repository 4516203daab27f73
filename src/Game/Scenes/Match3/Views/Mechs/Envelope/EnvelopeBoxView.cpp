/*
 * Shows an envelope box as one box animation with a stack of envelope views inside, the last view
 * in the vector being the top of the stack. Hits, removals, conveyor rides and destruction each
 * abort the idle wave first, because its callbacks hold plain pointers to the envelope views. The
 * _idleAllowed flag decides whether ShowIdle may start another wave. The two destroy methods let
 * the box play its closing animation, whose end calls Dispose, or dispose at once when there is no
 * box animation.
 */
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeBoxView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeBox.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"

#include <utility>

namespace Norvellan::Game {

namespace {
constexpr const char* ENVELOPE_BOX_STAY = "stay";
} // namespace

// The box must already have its cell, since the position is read from it here.
EnvelopeBoxView::EnvelopeBoxView(EnvelopeMechGfx& gfx, const Match3::EnvelopeBox& box, Engine::Transform* layer)
    : SingleObjectBlockerView(*gfx.GetBox(layer), box.cell->Pos()), _box(&box)
{
    M3GfxAnimation* element = Element();
    element->GotoAndStop(ENVELOPE_BOX_STAY, 0.0f);
    Engine::GameObject& object = element->Display()->GetGameObject();
    // Envelopes hang under the prefab's first child, or under the display itself if it has none.
    _envelopeContainer = object.ChildCount() > 0 ? &object.GetChildAt(0)->GetTransform() : element->Display();
    for (std::size_t i = 0; i < box.envelopeColorIds.size(); ++i) {
        const int index = static_cast<int>(i);
        // Each envelope is shifted by one step from the one before: index 0 sits at STACK_TOP_Y,
        // index 2 at STACK_TOP_Y - 2 * STACK_STEP_Y.
        _inBoxEnvelopeViews.push_back(std::make_unique<InBoxEnvelopeView>(
            box.envelopeColorIds[i], STACK_TOP_Y - STACK_STEP_Y * static_cast<float>(index), _envelopeContainer,
            index));
    }
    _idleAllowed = true;
}

EnvelopeBoxView::~EnvelopeBoxView()
{
    Dispose();
}

// Ends the hit and conveyor animations; until it runs, the idle wave stays blocked.
void EnvelopeBoxView::SwitchToStay(M3GfxAnimation& anim)
{
    anim.GotoAndStop(ENVELOPE_BOX_STAY, 0.0f);
    _idleAllowed = true;
}

// A running wave is killed before the jumps are aborted, so it cannot start another. The killed
// wave never reaches the callback that sets _idleAllowed again, so each caller sets the flag
// itself.
void EnvelopeBoxView::TryAbortIdle()
{
    if (!_idleSequence)
        return;
    const Engine::SequencePtr wave = std::exchange(_idleSequence, nullptr);
    if (wave->IsComplete())
        return;
    wave->Kill();
    for (const auto& envelope : _inBoxEnvelopeViews)
        envelope->TryAbortJump();
}

void EnvelopeBoxView::ShowHit()
{
    TryAbortIdle();
    _idleAllowed = false;
    if (M3GfxAnimation* element = Element())
        element->PlayOnce("hit", [this](M3GfxAnimation& anim) { SwitchToStay(anim); });
}

// Without a goal the envelope is torn up. With a goal it vanishes from the box, and a flight in
// its own colour starts if there is a goal view to run it.
void EnvelopeBoxView::FlyOrTearUp(InBoxEnvelopeView& envelope, Engine::Vector3 from, GoalMechView* goalMechView,
                                  const Match3::Goal* goal)
{
    if (!goal) {
        envelope.ShowTearUpAndDispose();
        return;
    }
    if (goalMechView) {
        const int colorId = envelope.colorId;
        goalMechView->StartMoveSingleElement({from.x, from.y}, *goal, GoalElement::Of(colorId));
    }
    envelope.Dispose();
}

// Takes one envelope off the top of the stack; an empty stack only ends the wave.
void EnvelopeBoxView::ShowEnvelopeRemoval(int removedEnvelopeColorId, GoalMechView* goalMechView,
                                          const Match3::Goal* goal)
{
    TryAbortIdle();
    _idleAllowed = true;
    if (_inBoxEnvelopeViews.empty())
        return;
    std::unique_ptr<InBoxEnvelopeView> top = std::move(_inBoxEnvelopeViews.back());
    _inBoxEnvelopeViews.pop_back();
    if (!goal) {
        top->ShowTearUpAndDispose();
        // The delayed sound captures nothing, so it does not depend on this view still being
        // there.
        if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
            scheduler->AddAction(CRUSH_CLIP_DELAY, [] { ElementViewKit::PlaySound(CRUSH_CLIP); });
        return;
    }
    // The ordinary removal's flight takes its colour from the model.
    if (goalMechView)
        goalMechView->StartMoveSingleElement({top->GetDisplayPosition().x, top->GetDisplayPosition().y}, *goal,
                                             GoalElement::Of(removedEnvelopeColorId));
    // Comes after the flight has read the envelope's position.
    top->Dispose();
    ElementViewKit::PlaySound(TAP_CLIP);
}

void EnvelopeBoxView::ShowDestroyAndDispose()
{
    TryAbortIdle();
    _idleAllowed = false;
    M3GfxAnimation* element = Element();
    if (!element) {
        Dispose();
        return;
    }
    element->PlayOnce("off", [this](M3GfxAnimation&) { Dispose(); }, 1.0f, OFF_CROSS_FADE);
}

// Without a scheduler or a delay the envelope leaves at once. Otherwise only a weak pointer waits,
// so the envelope is skipped if its owner has dropped it by then.
void EnvelopeBoxView::ScheduleEnvelopeRemoval(float delay, std::shared_ptr<InBoxEnvelopeView> envelopeView,
                                              GoalMechView* goalMechView, const Match3::Goal* goal)
{
    // Measured now because the box may be disposed before the delay ends.
    const Engine::Vector3 from = envelopeView->GetDisplayPosition();
    M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance();
    if (!scheduler || delay <= 0.0f) {
        FlyOrTearUp(*envelopeView, from, goalMechView, goal);
        return;
    }
    // The goal view of the round: the one given may be gone when the delay ends.
    scheduler->AddAction(delay, [envelope = std::weak_ptr<InBoxEnvelopeView>(envelopeView), from, goal,
                                 hadGoals = goalMechView != nullptr] {
        if (const std::shared_ptr<InBoxEnvelopeView> waiting = envelope.lock())
            FlyOrTearUp(*waiting, from, hadGoals ? GoalMechView::CurrentInstance() : nullptr, goal);
    });
}

// Ownership of the envelopes moves to the caller's pending list, which must keep them until their
// delays have passed. They leave from the top down: three envelopes go after 0, 1 and 2 times
// FORCED_REMOVAL_STEP. That lets them outlast this view, whose Dispose may come first.
void EnvelopeBoxView::ShowForcedDestroyAndDispose(GoalMechView* goalMechView, const Match3::Goal* goal,
                                                  std::vector<std::shared_ptr<InBoxEnvelopeView>>& pending)
{
    TryAbortIdle();
    _idleAllowed = false;
    if (M3GfxAnimation* element = Element())
        element->PlayOnce("fastOff", [this](M3GfxAnimation&) { Dispose(); });
    float delay = 0.0f;
    for (auto it = _inBoxEnvelopeViews.rbegin(); it != _inBoxEnvelopeViews.rend(); ++it) {
        pending.push_back(std::shared_ptr<InBoxEnvelopeView>(std::move(*it)));
        ScheduleEnvelopeRemoval(delay, pending.back(), goalMechView, goal);
        delay += FORCED_REMOVAL_STEP;
    }
    _inBoxEnvelopeViews.clear();
    // With no box animation there is no end callback to dispose the view, so it is done here.
    if (!Element())
        Dispose();
}

// Ignored while a wave or another animation holds the flag down. With three envelopes, index 2
// jumps at 0, index 1 after one JUMP_STEP and index 0 after two; the flag returns after three.
void EnvelopeBoxView::ShowIdle()
{
    if (!_idleAllowed)
        return;
    TryAbortIdle();
    _idleAllowed = false;
    M3TweenManager* tweens = M3TweenManager::Instance();
    if (!tweens || !tweens->IsActive()) {
        // Nothing was started, so the flag is given back and a later call can try again.
        _idleAllowed = true;
        return;
    }
    _idleSequence = tweens->GetNewSequence();
    const std::size_t n = _inBoxEnvelopeViews.size();
    for (std::size_t k = 0; k < n; ++k) {
        InBoxEnvelopeView* envelope = _inBoxEnvelopeViews[n - 1 - k].get();
        _idleSequence->InsertCallback(JUMP_STEP * static_cast<float>(k), [envelope] { envelope->ShowJump(); });
    }
    _idleSequence->InsertCallback(JUMP_STEP * static_cast<float>(n), [this] { _idleAllowed = true; });
}

// The box and its envelopes ride together, and the wave stays blocked until the box's own
// animation ends.
void EnvelopeBoxView::OnConveyorRide(M3GfxAnimation& element)
{
    TryAbortIdle();
    _idleAllowed = false;
    element.PlayOnce("conveyor", [this](M3GfxAnimation& anim) { SwitchToStay(anim); });
    for (const auto& envelope : _inBoxEnvelopeViews)
        envelope->ShowConveyorAnim();
}

// Follows the model to its current cell, refreshing the stored position before placing the box. It
// does nothing after Dispose or while the box has no cell.
void EnvelopeBoxView::UpdatePosition()
{
    if (!_box || !_box->cell)
        return;
    pos = _box->cell->Pos();
    if (M3GfxAnimation* element = Element())
        element->Display()->SetLocalPosition(BlockerViews::CellCentre(pos));
}

// Reached from the closing animations and again from the destructor. The wave has to be killed
// before the envelopes are cleared, since its callbacks point at them.
void EnvelopeBoxView::Dispose()
{
    _idleAllowed = false;
    if (Engine::SequencePtr wave = std::exchange(_idleSequence, nullptr))
        wave->Kill();
    _inBoxEnvelopeViews.clear();
    SingleObjectBlockerView::Dispose();
    _envelopeContainer = nullptr;
    _box = nullptr;
    _disposed = true;
}

} // namespace Norvellan::Game
