/*
 * Takes over a scissors animation and carries it through flight, preparation, waiting and the cut.
 * LoadAndStart moves the display to the explosion layer and tweens x and y apart, each with its
 * own ease; the sequence's callback then starts the preparation at the cutting line. The later
 * steps come from outside: the end of the transfer starts the waiting loop, and the start of the
 * cut gives the animation away. Until then this view owns the animation, and ClearForPool releases
 * it if the cut never came.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsFlyView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTapeCuttingLine.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Keeps the flight time above zero, as the speed of "cut-fly" is divided by it.
constexpr float ScissorsFlyMinTime = 0.01f;

float ScissorsFlyInOutQuad(float time, float duration)
{
    return Engine::Ease::Evaluate(Engine::EEase::InOutQuad, duration > 0.0f ? time / duration : 1.0f);
}
} // namespace

// Blends two eases by progress u: the weight of InOutQuad falls as 1 - u * u while that of OutBack
// rises as u. Halfway the weights are 0.75 and 0.5, more than 1 together, which helps to push the
// value past the target; at u = 1 they are 0 and 1, so it ends where OutBack ends. A zero duration
// counts as finished.
float ScissorsFlyView::MyEaseFunc1(float time, float duration, float overshoot, float period)
{
    const float u = duration > 0.0f ? time / duration : 1.0f;
    return (1.0f - u * u) * ScissorsFlyInOutQuad(time, duration)
           + u * Engine::Ease::Evaluate(Engine::EEase::OutBack, u, overshoot, period);
}

float ScissorsFlyView::MyEaseFunc2(float time, float duration, float, float)
{
    return ScissorsFlyInOutQuad(time, duration);
}

void ScissorsFlyView::LoadAndStart(M3GfxAnimation& scissorsAnim, const Match3::TicketTapeCuttingLine& targetCuttingLine,
                                   float transferDuration)
{
    _scissorsAnim = &scissorsAnim;
    _targetCuttingLine = &targetCuttingLine;
    Engine::Transform& display = *scissorsAnim.Display();
    if (const auto* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToExplosionLayer(display, layers->explosion.fig1);
    // Read after the change of layer, since the tweens work on local positions under the new
    // parent.
    Engine::Vector3 from = display.LocalPosition();
    from.z = 0.0f;
    display.SetLocalPosition(from);
    const Engine::Vector3 target =
        BoardView::GetLocalPosition(targetCuttingLine.Edge, TARGET_ROW_SHIFT, TARGET_COL_SHIFT, 0.0f);
    // A transfer of 1 s gives a flight of 0.7 s; one of 0.3 s or less gives the minimum of 0.01 s.
    _flightTime = std::max(ScissorsFlyMinTime, transferDuration - PREPARE_TIME);
    _easesWithDip = target.y < from.y;
    const float t = _flightTime;
    if (M3TweenManager* tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) {
        using Tweens = Core::DebugTweenShortcutExtensions;
        const std::string tag = "ScissorsFlyView::LoadAndStart";
        auto x = Tweens::DOLocalMoveXDbg(&display, tag, target.x, t);
        x->SetEase(Engine::EEase::InOutQuad);
        auto y = Tweens::DOLocalMoveYDbg(&display, tag, target.y, t);
        const bool dip = _easesWithDip;
        // The tween passes progress from 0 to 1, while the ease functions expect time, hence u *
        // t.
        y->SetEase([t, dip](float u) {
            const float overshoot = Engine::Ease::DEFAULT_OVERSHOOT;
            return dip ? MyEaseFunc1(u * t, t, overshoot, 0.0f) : MyEaseFunc2(u * t, t, overshoot, 0.0f);
        });
        _sequence = tweens->GetNewSequence();
        _sequence->Insert(0.0f, x);
        _sequence->Insert(0.0f, y);
        _sequence->InsertCallback(t, [this] { ShowScissorsCutPrepareAnim(); });
    } else {
        // With no active tween manager the scissors jump to the target, and no callback is set to
        // start the preparation.
        display.SetLocalPosition(target);
    }
    // The speed fits the clip to the flight: over 0.7 s it plays at about 0.48 of normal speed.
    scissorsAnim.PlayOnce("cut-fly", nullptr, CUT_FLY_LENGTH / t);
}

void ScissorsFlyView::ShowScissorsCutPrepareAnim()
{
    if (!_scissorsAnim)
        return;
    // Back from the explosion layer to the tile layer, where the raised sorting order puts the
    // blades over the tape.
    ElementViewKit::TransferToTileLayer(*_scissorsAnim->Display());
    TicketMechGfx::SetScissorsSortingOrder(*_scissorsAnim, true);
    _scissorsAnim->PlayOnce("cut-prepare");
}

void ScissorsFlyView::OnScissorsTransferringFinished()
{
    if (_scissorsAnim)
        _scissorsAnim->PlayLoop("cut-wait", 1.0f, true, 0.0f);
}

void ScissorsFlyView::OnTicketTapeCutStart()
{
    if (!_scissorsAnim)
        return;
    M3GfxAnimation* anim = _scissorsAnim;
    // Forgotten before the last clip, which releases the animation by itself; otherwise
    // ClearForPool would release it again.
    _scissorsAnim = nullptr;
    anim->PlayOnceAndRelease("cut-action", 1.0f, CUT_ACTION_CROSSFADE);
}

void ScissorsFlyView::ClearForPool()
{
    // Killed before the animation is released, because its tweens move that display and its
    // callback holds this view.
    if (_sequence) {
        _sequence->Kill();
        _sequence = nullptr;
    }
    if (_scissorsAnim) {
        M3GfxAnimation* anim = _scissorsAnim;
        _scissorsAnim = nullptr;
        anim->Release();
    }
    _targetCuttingLine = nullptr;
}

void ScissorsFlyView::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    ClearForPool();
}

void ScissorsFlyView::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
}

} // namespace Norvellan::Game
