/*
 * Runs the flight of a sent tile as a chain of timed stages: take-off, flight, landing, growing in
 * and end. LoadTransfer works out the stage times and joins the juggler; UpdateM3 then turns the
 * round's clock into time since the start and passes it to UpdateAt. Each stage has a flag, so it
 * runs once however the frames fall, and ForceFinish drives the same chain to its end. Subclasses
 * supply the picture, wrappers, trail and flight path. Clear gives everything back and resets the
 * flags, and must come before the view is loaded again.
 */
#include "Game/Scenes/Match3/Views/Mechs/TileSend/TileSendFlightView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/TileSenderKit.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {
constexpr float TileSendFlightLandingTrailScale = 0.5f;

// The wrapper's first child, which holds the wrapped picture.
Engine::Transform* TileSendFlightWrapperHolder(const M3GfxAnimation& wrapper)
{
    // A wrapper without children serves as its own holder, so the result is a usable parent either
    // way.
    Engine::GameObject& root = wrapper.Display()->GetGameObject();
    return root.ChildCount() > 0 ? &root.GetChildAt(0)->GetTransform() : wrapper.Display();
}

// Ms of view time since the process start, taken before narrowing: as floats
// both times would round to whole frames' steps in a round open for days.
float TileSendFlightSinceStart(const M3EngineUpdater& updater, const Match3::TileTransfer& transfer)
{
    return static_cast<float>(updater.passedTime - transfer.StartTime);
}

void TileSendFlightPutInto(Engine::Transform& display, Engine::Transform& parent)
{
    // The false drops the old world placement, and the resets below make the picture follow its
    // new parent exactly.
    display.SetParent(&parent, false);
    display.SetLocalPosition({});
    display.SetLocalRotation(Engine::Quaternion::Identity());
    display.SetLocalScale({1.0f, 1.0f, 1.0f});
}
} // namespace

// Expects a cleared view, since the stage flags are not reset here. The transfer is kept by
// address and must live until Clear.
void TileSendFlightView::LoadTransfer(const Match3::TileTransfer& transfer)
{
    _transfer = &transfer;
    _transferringTileFinishPos = BoardView::GetLocalPosition(*transfer.DestCell, 0.5f, 0.5f, 0.0f);
    const int duration = transfer.Duration;
    // With a duration of 1000 ms and a start at 100, the flight ends at 450, the new tile appears
    // from 800, the flight lasts 350 and the descale time is (100 + 900) / 3 = 333. A duration of
    // 600 puts the flight's end at 50, before its start, so UpdateAt takes off and lands in one
    // pass without calling Fly.
    _finishFlyTime = duration - NEW_TILE_APPEARING_DURATION - OLD_TILE_DISAPPEARING_DURATION;
    _startNewTileAppearingTime = duration - NEW_TILE_APPEARING_DURATION;
    _flyDuration = _finishFlyTime - _startFlyTime;
    _startDescaleFlyTime = (_startFlyTime + 2 * _finishFlyTime) / 3;
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        // Remembered so that Clear leaves the juggler only if this view joined it.
        _inJuggler = true;
    }
}

void TileSendFlightView::UpdateM3()
{
    const M3EngineUpdater* updater = M3EngineUpdater::Instance();
    if (_transfer && updater)
        UpdateAt(TileSendFlightSinceStart(*updater, *_transfer));
}

void TileSendFlightView::ForceFinish()
{
    // The model's end may come in a frame whose view time lags its round time.
    if (_transfer && !_finished) {
        const M3EngineUpdater* updater = M3EngineUpdater::Instance();
        const float t = updater ? TileSendFlightSinceStart(*updater, *_transfer) : 0.0f;
        // Raising the time to at least the duration makes every stage due: 980 of 1000 becomes
        // 1000, while 1050 stays. Without an updater the duration itself is used.
        UpdateAt(std::max(t, static_cast<float>(_transfer->Duration)));
    }
}

// One pass can run several stages: a jump from 0 to 900 of 1000 ms takes off, lands and starts the
// growing in, with no Fly call between. BeforeTakeOff and TakeOff must not clear the view, because
// the later stages still read _transfer.
void TileSendFlightView::UpdateAt(float t)
{
    if (_finished)
        return;
    BeforeTakeOff(t);
    if (t < _startFlyTime)
        return;
    if (!_flyStarted) {
        _flyStarted = true;
        TakeOff();
    }
    if (t < _finishFlyTime) {
        Fly(t);
        return;
    }
    if (!_flyFinished) {
        _flyFinished = true;
        Land();
    }
    if (t < _startNewTileAppearingTime)
        return;
    if (!_newTileAppearingStarted) {
        _newTileAppearingStarted = true;
        StartNewTileAppearing();
    }
    if (t < _transfer->Duration)
        return;
    // Set before End() so that a Clear made from there can reset it; set afterwards, it would
    // leave a cleared view marked as finished.
    _finished = true;
    ReleaseTrail();
    End();
}

// Call once per flight: the slot is overwritten without releasing a trail already in it. Without a
// sent tile or art the trail is white.
void TileSendFlightView::StartTrail(Engine::Transform& display, const Match3::TileTransfer& transfer)
{
    M3Gfx* art = M3Gfx::Instance();
    const Engine::Color color = transfer.TransferringTile && art
                                    ? art->shared().GetFxColorByTile(*transfer.TransferringTile)
                                    : Engine::Color::White();
    if ((_transferringTileTrail = TakeTileTrail(color, &display)))
        _transferringTileTrail->Display()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void TileSendFlightView::Land()
{
    if (Engine::Transform* display = FlyingDisplay()) {
        display->SetLocalPosition(_transferringTileFinishPos);
        // Hidden by zero scale until StartNewTileAppearing puts it into a wrapper at full scale.
        display->SetLocalScale({0.0f, 0.0f, 0.0f});
        if (_transferringTileTrail) {
            // Its tail keeps fading where the picture came down.
            Engine::Transform* trail = _transferringTileTrail->Display();
            // The trail was attached to the flying picture and would vanish with its zero scale,
            // so it moves up to the picture's parent at the same spot.
            trail->SetParent(display->Parent(), false);
            trail->SetLocalPosition(display->LocalPosition());
            trail->SetLocalScale(
                {TileSendFlightLandingTrailScale, TileSendFlightLandingTrailScale, TileSendFlightLandingTrailScale});
        }
    }
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (M3Gfx* art = M3Gfx::Instance(); art && layers && art->mechs().startBoosts
                                        && art->mechs().startBoosts->IsInitialized()) {
        M3GfxAnimation* appear = art->mechs().startBoosts->GetBoostAppearEffect(layers->explosion.fx);
        appear->Display()->SetLocalPosition(_transferringTileFinishPos);
        appear->PlayOnceAndRelease();
    }
    Match3::Tile* destTile = _transfer->DestTile.Get();
    TilesView* tiles = TilesView::Instance();
    if (!destTile || !tiles || !tiles->GetTileViewByModel(*destTile))
        return;
    // Unlinked from the tiles view, the replaced tile's view is now this object's to release,
    // either when the "off" animation ends or in Clear.
    _destTileView = tiles->UnlinkTileView(*destTile);
    Engine::Transform* destDisplay = _destTileView->Display();
    _disappearingTileWrapper = TakeTileWrapper(destDisplay->Parent());
    if (!_disappearingTileWrapper) {
        // No art to shrink it in: it simply goes.
        std::exchange(_destTileView, nullptr)->Release();
        return;
    }
    // Must precede the next call, which zeroes the tile's local position; copied later, the
    // wrapper would land at its parent's origin.
    _disappearingTileWrapper->Display()->SetLocalPosition(destDisplay->LocalPosition());
    TileSendFlightPutInto(*destDisplay, *TileSendFlightWrapperHolder(*_disappearingTileWrapper));
    _disappearingTileWrapper->PlayOnce("off", [this](M3GfxAnimation&) { OnDisappearingTileWrapperAnimationDone(); });
}

// Emptying both slots as they are released leaves nothing for a later Clear to release twice.
void TileSendFlightView::OnDisappearingTileWrapperAnimationDone()
{
    if (TileView* dest = std::exchange(_destTileView, nullptr))
        dest->Release();
    if (M3GfxAnimation* wrapper = std::exchange(_disappearingTileWrapper, nullptr))
        wrapper->Release();
}

void TileSendFlightView::StartNewTileAppearing()
{
    Engine::Transform* display = FlyingDisplay();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!display || !layers)
        return;
    _appearingTileWrapper = TakeTileWrapper(layers->fig1);
    if (!_appearingTileWrapper)
        return;
    _appearingTileWrapper->Display()->SetLocalPosition(_transferringTileFinishPos);
    // The picture gets scale one inside the wrapper; the growth itself comes from the wrapper's
    // "on" animation.
    TileSendFlightPutInto(*display, *TileSendFlightWrapperHolder(*_appearingTileWrapper));
    _appearingTileWrapper->PlayOnce("on");
}

bool TileSendFlightView::TakeOutOfAppearingWrapper(Engine::Transform& display)
{
    M3GfxAnimation* wrapper = std::exchange(_appearingTileWrapper, nullptr);
    if (!wrapper)
        return false;
    // The picture leaves before the wrapper is released, and takes over the wrapper's place under
    // the same parent. A second call finds the slot empty and returns false.
    display.SetParent(wrapper->Display()->Parent(), false);
    display.SetLocalPosition(wrapper->Display()->LocalPosition());
    display.SetLocalScale({1.0f, 1.0f, 1.0f});
    wrapper->Release();
    return true;
}

void TileSendFlightView::ReleaseTrail()
{
    if (M3GfxImage* trail = std::exchange(_transferringTileTrail, nullptr))
        trail->Release();
}

void TileSendFlightView::Clear()
{
    // The tile view first: a wrapper given back takes its children along.
    if (TileView* dest = std::exchange(_destTileView, nullptr))
        dest->Release();
    for (M3GfxAnimation** wrapper : {&_disappearingTileWrapper, &_appearingTileWrapper})
        if (M3GfxAnimation* present = std::exchange(*wrapper, nullptr))
            present->Release();
    ReleaseTrail();
    if (_inJuggler) {
        // An inactive or missing juggler is not touched, but the flag below is reset all the same,
        // ready for the next load.
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _inJuggler = false;
    }
    // With no transfer, UpdateM3 and ForceFinish do nothing. The stage times keep their old values
    // until the next LoadTransfer.
    _transfer = nullptr;
    _flyStarted = false;
    _flyFinished = false;
    _newTileAppearingStarted = false;
    _finished = false;
}

// The check comes before Clear, so a refused call throws and leaves the flight untouched.
void TileSendFlightView::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    Clear();
}

// A view without a parent pool stays as it is: nothing is cleared or freed here.
void TileSendFlightView::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
}

} // namespace Norvellan::Game
