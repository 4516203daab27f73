/*
 * Plays the opening of a new battle pass stage as one sequence whose tweens and callbacks sit at
 * fixed seconds, so a missing part leaves the timing of the others as it is. StartTransition
 * builds it, AtRest runs as its last step and starts short tweens of its own outside it, and the
 * completion step then calls the caller's onDone. Because of those outside tweens, Kill has more
 * to stop than _sequence. A finished sequence stays in _sequence, so the next StartTransition or
 * Kill still takes the branch that restores the state.
 */
#include "Game/UI/Transitions/BattlePassUpdateTransition.h"

#include "Animation/Animator.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Path.h"
#include "Tween/Tweens.h"
#include "Ui/Canvas.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

using UpdateDbg = Core::DebugTweenShortcutExtensions;
using Engine::Vector3;

std::string BattlePassUpdateTag(int n)
{
    return "BattlePassUpdateTransition::OpenNewPart(" + std::to_string(n) + ")";
}

void BattlePassUpdateSetActive(Engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

void BattlePassUpdateSorting(Engine::Canvas* canvas, bool on)
{
    if (canvas)
        canvas->SetOverrideSorting(on);
}

// Keeps the graphic's red, green and blue, so a tint set in the layout survives the change of
// alpha.
void BattlePassUpdateAlpha(Engine::Graphic* graphic, float alpha)
{
    if (!graphic)
        return;
    Engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

// A cubic Bezier flight to end with a control point a quarter of the way in
// from each end, lifted by the given heights.
Engine::Path BattlePassUpdatePath(Vector3 from, Vector3 to, float liftNearStart, float liftNearEnd)
{
    // The end point comes first, then the two controls. From (0, 0) to (4, 0) with both lifts at
    // 0.25, the controls are (1, 0.25) and (3, 0.25); negative lifts bend the path downwards.
    return Engine::Path(Engine::EPathType::CubicBezier,
        {to, from + (to - from) * 0.25f + Vector3{0.0f, liftNearStart, 0.0f},
            to + (from - to) * 0.25f + Vector3{0.0f, liftNearEnd, 0.0f}},
        10);
}

// False both when the token has expired and when its record is still held but marked destroyed.
bool BattlePassUpdateAlive(const std::weak_ptr<const Engine::ObjectLife>& life)
{
    const auto alive = life.lock();
    return alive && !alive->destroyed;
}

} // namespace

void BattlePassUpdateTransition::OnDestroy()
{
    // The inserted callbacks hold a bare this, so the sequence must not outlive the component. The
    // member is emptied before Kill runs, so nothing reached from there finds the old sequence.
    if (_sequence)
        std::exchange(_sequence, nullptr)->Kill();
}

// Read anew on each call, so the answer may differ between the start of a run and AtRest; no
// controller counts as off.
bool BattlePassUpdateTransition::MultiplierOn() const { return _controller && _controller->IsTicketMultiplierEnable; }

void BattlePassUpdateTransition::ShowMultiplierParts(bool on)
{
    BattlePassUpdateSetActive(_parts.medal, on);
    BattlePassUpdateSetActive(_parts.ticketShine, on);
}

void BattlePassUpdateTransition::ToStartState()
{
    if (_parts.borderLock)
        _parts.borderLock->SetAnchoredPosition({0.0f, 0.0f});
    if (_parts.lockAnimator) {
        _parts.lockAnimator->Play("LockOpen");
        // A speed of zero holds the animator on this state until the callback at 3.41 sets it to
        // 1.
        _parts.lockAnimator->SetSpeed(0.0f);
    }
    BattlePassUpdateAlpha(_parts.openPartText, 0.0f);
    BattlePassUpdateAlpha(_parts.fakeHider, 0.0f);
    BattlePassUpdateSetActive(_parts.ticketsTrail, false);
    BattlePassUpdateSetActive(_parts.ticketShine, MultiplierOn());
}

void BattlePassUpdateTransition::StartTransition(Engine::Vector2 prBarFillSizeDelta, std::function<void()> onDone)
{
    // A first run has no sequence and takes the parts as they stand, without ToStartState. On
    // later runs the reset has to come before the positions below are read, or the lock's flight
    // would start from where the last run left it.
    if (_sequence) {
        std::exchange(_sequence, nullptr)->Kill();
        ToStartState();
    }
    Engine::SequencePtr sequence = Engine::Tweens::NewSequence();
    _sequence = sequence;
    const Parts& p = _parts;
    // These world positions are taken once, while building, so a layout that moves during the run
    // does not bend the flights after it.
    const Vector3 T = p.tickets ? p.tickets->Position() : Vector3{};
    const Vector3 L = p.borderLock ? p.borderLock->Position() : Vector3{};
    const Vector3 C = GetTransform().Position();
    Engine::Transform* stageNumber = p.stageNumberImage ? &p.stageNumberImage->GetTransform() : nullptr;
    const float s = stageNumber ? stageNumber->LocalScale().x : 1.0f;

    if (p.progressBar)
        sequence->Insert(0.0f, UpdateDbg::DOScaleDbg(p.progressBar, BattlePassUpdateTag(0), 1.1f, 1.0f));
    if (p.prBarFillRect)
        sequence->Insert(0.0f, UpdateDbg::DOSizeDeltaDbg(p.prBarFillRect, BattlePassUpdateTag(1), prBarFillSizeDelta, 1.0f));
    // The callbacks look up _parts when they fire, while the tweens take their targets now.
    sequence->InsertCallback(1.0f, [this] {
        BattlePassUpdateSetActive(_parts.stageNumberParticles, true);
        BattlePassUpdateSetActive(_parts.ticketsTrail, true);
        BattlePassUpdateSorting(_parts.stageNumberImage, true);
    });
    // The pop is relative to the scale found at the start and ends on it: from 0.8 it goes to
    // 1.04, 0.72 and back to 0.8, finishing at 1.51 as the tickets leave.
    if (stageNumber) {
        sequence->Insert(1.0f, UpdateDbg::DOScaleDbg(stageNumber, BattlePassUpdateTag(2), 1.3f * s, 0.17f));
        sequence->Insert(1.17f, UpdateDbg::DOScaleDbg(stageNumber, BattlePassUpdateTag(3), 0.9f * s, 0.17f));
        sequence->Insert(1.34f, UpdateDbg::DOScaleDbg(stageNumber, BattlePassUpdateTag(4), s, 0.17f));
    }
    // The flight of 0.7 seconds spans two scale steps of 0.35, so the tickets arrive at 2.21, just
    // as their group starts to fade and the lock starts to swell.
    if (p.tickets) {
        sequence->Insert(1.51f, UpdateDbg::DOPathDbg(p.tickets, BattlePassUpdateTag(5),
                                    BattlePassUpdatePath(T, L, 0.25f, 0.25f), 0.7f, Engine::EPathMode::Sidescroller2D));
        sequence->SetEase(Engine::EEase::InSine);
        sequence->Insert(1.51f, UpdateDbg::DOScaleDbg(p.tickets, BattlePassUpdateTag(6), 1.3f, 0.35f));
        sequence->Insert(1.86f, UpdateDbg::DOScaleDbg(p.tickets, BattlePassUpdateTag(7), 0.9f, 0.35f));
    }
    if (p.ticketsGroup)
        sequence->Insert(2.21f, UpdateDbg::DOFadeDbg(p.ticketsGroup, BattlePassUpdateTag(8), 0.0f, 0.5f));
    // Hides both parts whether or not the multiplier is on; AtRest brings them back only if it is
    // on by then.
    sequence->InsertCallback(2.21f, [this] { ShowMultiplierParts(false); });
    // The lock swells until 2.51, shrinks until 2.71, then flies and grows for 0.7 seconds,
    // landing at 3.41 when the opening callback fires.
    if (p.borderLock) {
        sequence->Insert(2.21f, UpdateDbg::DOScaleDbg(p.borderLock, BattlePassUpdateTag(9), 1.3f, 0.3f));
        sequence->Insert(2.51f, UpdateDbg::DOScaleDbg(p.borderLock, BattlePassUpdateTag(10), 0.9f, 0.2f));
        sequence->Insert(2.71f, UpdateDbg::DOPathDbg(p.borderLock, BattlePassUpdateTag(11),
                                    BattlePassUpdatePath(L, C, -0.5f, -0.25f), 0.7f, Engine::EPathMode::Sidescroller2D));
        sequence->SetEase(Engine::EEase::InSine);
        sequence->Insert(2.71f, UpdateDbg::DOScaleDbg(p.borderLock, BattlePassUpdateTag(12), 2.0f, 0.7f));
    }
    if (p.fakeHider)
        sequence->Insert(2.71f, UpdateDbg::DOFadeDbg(p.fakeHider, BattlePassUpdateTag(13), 0.5f, 0.7f));
    // The sorting override passes from the stage number to the lock at the moment the lock sets
    // off.
    sequence->InsertCallback(2.71f, [this] {
        BattlePassUpdateSorting(_parts.stageNumberImage, false);
        BattlePassUpdateSetActive(_parts.stageNumberParticles, false);
        BattlePassUpdateSorting(_parts.lockCanvas, true);
    });
    sequence->InsertCallback(3.41f, [this] {
        BattlePassUpdateSetActive(_parts.lockParticles, true);
        if (_parts.lockAnimator) {
            _parts.lockAnimator->SetSpeed(1.0f);
            _parts.lockAnimator->Play("LockOpen");
        }
        // This fade is started from inside the callback and does not belong to the sequence, so
        // Kill has to stop it by its target.
        if (_parts.openPartText)
            UpdateDbg::DOFadeDbg(static_cast<Engine::Graphic*>(_parts.openPartText), BattlePassUpdateTag(14), 1.0f, 0.5f);
    });
    // The dimmer and the text fade together from 4.41 to 4.91; the text has been at full alpha
    // since 3.91.
    if (p.fakeHider)
        sequence->Insert(4.41f, UpdateDbg::DOFadeDbg(p.fakeHider, BattlePassUpdateTag(15), 0.0f, 0.5f));
    if (p.openPartText)
        sequence->Insert(4.41f,
            UpdateDbg::DOFadeDbg(static_cast<Engine::Graphic*>(p.openPartText), BattlePassUpdateTag(16), 0.0f, 0.5f));
    // No tween of the sequence runs between 4.91 and this step, a hold of 2.5 seconds. The
    // callback also stretches the sequence to its full length, so onDone comes at the same time
    // when parts are missing.
    sequence->InsertCallback(SEQUENCE_LENGTH, [this] { AtRest(); });
    // The life token is copied in and tested before any member is touched, since the component may
    // be gone by then.
    sequence->OnComplete([this, life = LifeToken(), done = std::move(onDone)] {
        if (!BattlePassUpdateAlive(life))
            return;
        // Puts the clip back at its beginning and holds it there for the next run.
        if (_parts.lockAnimator) {
            _parts.lockAnimator->SetSpeed(0.0f);
            _parts.lockAnimator->Play("LockOpen", 0, 0.0f);
        }
        // An empty onDone is allowed. The tweens AtRest started take up to 0.5 seconds and may
        // still be running here.
        if (done)
            done();
    });
}

void BattlePassUpdateTransition::AtRest()
{
    const Parts& p = _parts;
    // The position slides home over half a second, while the zero duration of the scale tween
    // further down restores the size at once.
    if (p.borderLock)
        UpdateDbg::DOAnchorPosDbg(p.borderLock, BattlePassUpdateTag(17), {0.0f, 0.0f}, 0.5f);
    BattlePassUpdateSetActive(p.lockParticles, false);
    BattlePassUpdateSetActive(p.ticketsTrail, false);
    // The group has been at zero alpha since 2.71, so this jump back is not seen; the fade in
    // starts only after it.
    if (p.tickets)
        p.tickets->SetAnchoredPosition({0.0f, 0.0f});
    if (p.ticketsGroup)
        UpdateDbg::DOFadeDbg(p.ticketsGroup, BattlePassUpdateTag(18), 1.0f, 0.5f);
    if (p.borderLock)
        UpdateDbg::DOScaleDbg(p.borderLock, BattlePassUpdateTag(19), 1.0f, 0.0f);
    if (MultiplierOn())
        ShowMultiplierParts(true);
    BattlePassUpdateSorting(p.lockCanvas, false);
    if (p.progressBar)
        UpdateDbg::DOScaleDbg(p.progressBar, BattlePassUpdateTag(20), 1.0f, 0.5f);
}

void BattlePassUpdateTransition::Kill()
{
    // The state is restored only when a run has been started; the loose tweens below are stopped
    // either way.
    if (_sequence) {
        std::exchange(_sequence, nullptr)->Kill();
        ResetStateTransition();
    }
    if (_parts.openPartText)
        Engine::Tweens::Kill(static_cast<const Engine::Graphic*>(_parts.openPartText));
    if (_parts.fakeHider)
        Engine::Tweens::Kill(static_cast<const Engine::Graphic*>(_parts.fakeHider));
    // A tween may be registered under the rect or under its Transform base, so both are killed.
    // One left running would overwrite the position and scale just reset.
    for (Engine::RectTransform* rect : {_parts.borderLock, _parts.progressBar})
        if (rect) {
            Engine::Tweens::Kill(rect);
            Engine::Tweens::Kill(static_cast<const Engine::Transform*>(rect));
        }
}

// Writes the resting values directly, without tweens, so an interrupted run does not leave its
// parts halfway.
void BattlePassUpdateTransition::ResetStateTransition()
{
    const Parts& p = _parts;
    if (p.progressBar)
        p.progressBar->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (p.tickets)
        p.tickets->SetAnchoredPosition({0.0f, 0.0f});
    if (p.ticketsGroup)
        p.ticketsGroup->SetAlpha(1.0f);
    BattlePassUpdateSetActive(p.stageNumberParticles, false);
    // Unlike ToStartState this writes the whole colour: black at zero alpha here, white at zero
    // alpha for the text below, whatever tint they had.
    if (p.fakeHider)
        p.fakeHider->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    BattlePassUpdateSorting(p.stageNumberImage, false);
    if (p.borderLock) {
        p.borderLock->SetAnchoredPosition({0.0f, 0.0f});
        p.borderLock->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    BattlePassUpdateSetActive(p.lockParticles, false);
    if (p.openPartText)
        p.openPartText->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    BattlePassUpdateSetActive(p.ticketsTrail, false);
    BattlePassUpdateSorting(p.lockCanvas, false);
}

} // namespace Norvellan::Game
