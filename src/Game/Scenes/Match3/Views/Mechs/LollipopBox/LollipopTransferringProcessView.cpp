/*
 * Flies one lollipop from its box to the target cell, filling in the steps that the base flight
 * view calls as time passes. Load reserves the lollipop, the first pass before take-off unlinks it
 * from the box, and from then on this view owns it until End or Clear releases it. Take-off moves
 * it to the explosion layer and records the start position and scale that the flight interpolates
 * from. If the box had no lollipop to give, the steps that move it do nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopTransferringProcessView.h"

#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopTransferringProcess.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {
LollipopBoxMechGfx* LollipopFlightGfx()
{
    // Art that isn't initialised yet counts as absent, so wrappers and trails come back null
    // instead of being taken from pools that don't exist.
    LollipopBoxMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::lollipopBox>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}

// The curve over d ms at t, held at its ends.
float LollipopFlightEase(Engine::EEase ease, float t, float d)
{
    // The floor of 1 ms keeps a zero or negative duration from dividing badly. At t = 400 with d =
    // 333 the ratio is held at 1.
    return Engine::Ease::Evaluate(ease, std::clamp(t / std::max(d, 1.0f), 0.0f, 1.0f));
}
} // namespace

void LollipopTransferringProcessView::Load(Match3::LollipopTransferringProcess& process, LollipopBoxView& boxView)
{
    _process = &process;
    _boxView = &boxView;
    // Reserved at load, before the lollipop is taken, so that it outlives the box if the box
    // finishes playing off in between.
    boxView.ReserveInnerLollipop(process.ItemIndex);
    LoadTransfer(process);
}

Engine::Transform* LollipopTransferringProcessView::FlyingDisplay() const
{
    return _transferringLollipopView ? _transferringLollipopView->Display() : nullptr;
}

M3GfxAnimation* LollipopTransferringProcessView::TakeTileWrapper(Engine::Transform* parent)
{
    LollipopBoxMechGfx* gfx = LollipopFlightGfx();
    return gfx ? gfx->GetTileWrapper(parent) : nullptr;
}

M3GfxImage* LollipopTransferringProcessView::TakeTileTrail(const Engine::Color& color, Engine::Transform* parent)
{
    LollipopBoxMechGfx* gfx = LollipopFlightGfx();
    return gfx ? gfx->GetTileTrail(color, parent) : nullptr;
}

void LollipopTransferringProcessView::BeforeTakeOff(float t)
{
    // The flag, not the pointer, marks the attempt: when the box returns null, later passes don't
    // ask again.
    if (!_lollipopTaken) {
        _lollipopTaken = true;
        _transferringLollipopView = _boxView ? _boxView->UnlinkInnerLollipopView(_process->ItemIndex) : nullptr;
        if (_transferringLollipopView)
            _transferringTileStartPos = _transferringLollipopView->Display()->LocalPosition();
    }
    // The dip eases out towards 0.07 below the start: halfway through the 333 ms OutQuad gives
    // 0.75, which is about 0.053 down.
    if (t < START_FLY_TIME && _transferringLollipopView)
        _transferringLollipopView->Display()->SetLocalPosition(
            _transferringTileStartPos + PRE_FLY_OFFSET * LollipopFlightEase(Engine::EEase::OutQuad, t, START_FLY_TIME));
}

void LollipopTransferringProcessView::TakeOff()
{
    if (!_transferringLollipopView)
        return;
    Engine::Transform* display = _transferringLollipopView->Display();
    if (const auto* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToExplosionLayer(*display, layers->explosion.fig2);
    // Read again after the change of layer, because local position and scale are relative to the
    // parent; the values from the box would not fit here.
    _transferringTileStartPos = display->LocalPosition();
    _transferringTileStartScale = display->LocalScale();
    display->SetLocalRotation(Engine::Quaternion::Identity());
    Engine::GameObject& object = display->GetGameObject();
    if (object.ChildCount() > 0)
        if (auto* picture = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
            picture->SetSortingOrder(FLY_SORTING_ORDER);
    StartTrail(*display, *_process);
}

void LollipopTransferringProcessView::Fly(float t)
{
    if (!_transferringLollipopView)
        return;
    using Engine::EEase;
    // u counts from the take-off, while t and the two landing marks below count from the process
    // start.
    const float u = t - START_FLY_TIME;
    const float f = static_cast<float>(_flyDuration);
    const float rise = static_cast<float>(LOLLIPOP_RISING_DURATION);
    const Engine::Vector3 start = _transferringTileStartPos;
    Engine::Vector3 position = start + (_transferringTileFinishPos - start) * LollipopFlightEase(EEase::InOutQuad, u, f);
    // The arc is added on top of the straight path. It climbs to the full 1.2 at u = 333, where
    // both branches agree, and falls back to 0 at u = f, so the lollipop ends exactly on the
    // finish position.
    position.y += u < rise ? LOLLIPOP_RISING_OFFSET * LollipopFlightEase(EEase::OutQuad, u, rise)
                           : LOLLIPOP_RISING_OFFSET * (1.0f - LollipopFlightEase(EEase::InQuad, u - rise, f - rise));
    const float a = LollipopFlightEase(EEase::OutQuad, u, f);
    const int descale = StartDescaleFlyTime();
    const int landing = FinishFlyTime();
    // The bump grows linearly from 0 at take-off to 0.75 at the descale mark, then shrinks to 0 at
    // landing. After landing it would turn negative, which the max below prevents.
    const float bump = t < descale ? u / static_cast<float>(std::max(descale - START_FLY_TIME, 1)) * SCALE_BUMP
                                   : (static_cast<float>(landing) - t) * SCALE_BUMP
                                         / static_cast<float>(std::max(landing - descale, 1));
    const Engine::Vector3 s = _transferringTileStartScale;
    const float grow = 1.0f + std::max(bump, 0.0f);
    Engine::Transform* display = _transferringLollipopView->Display();
    display->SetLocalPosition(position);
    // The base scale eases from the take-off scale to 1 and the bump multiplies it: a start of 0.8
    // with a = 0.5 and a bump of 0.75 gives 0.9 * 1.75 = 1.575.
    display->SetLocalScale(
        {(s.x + (1.0f - s.x) * a) * grow, (s.y + (1.0f - s.y) * a) * grow, (s.z + (1.0f - s.z) * a) * grow});
}

void LollipopTransferringProcessView::End()
{
    // The new lollipop tile the model spawns has a view of its own.
    if (M3GfxAnimation* lollipop = std::exchange(_transferringLollipopView, nullptr)) {
        // It leaves the wrapper before its release, so it doesn't go back to its pool still
        // attached to it.
        TakeOutOfAppearingWrapper(*lollipop->Display());
        lollipop->Release();
    }
}

void LollipopTransferringProcessView::Clear()
{
    // Covers a flight cut short before End; after End the pointer is already null. The rotation is
    // reset because the pooled lollipop will be used again.
    if (M3GfxAnimation* lollipop = std::exchange(_transferringLollipopView, nullptr)) {
        lollipop->Display()->SetLocalRotation(Engine::Quaternion::Identity());
        lollipop->Release();
    }
    TileSendFlightView::Clear();
    _process = nullptr;
    _boxView = nullptr;
    // Views are reused, and with the flag still set the next flight would never take its lollipop.
    _lollipopTaken = false;
}

} // namespace Norvellan::Game
