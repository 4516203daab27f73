#include "Game/Scenes/Match3/Views/Mechs/Tv/TvTileTransferringProcessView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Tv/TvTileTransferringProcess.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"

#include <algorithm>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
constexpr float TvFlightLandingTrailScale = 0.5f;

TvMechGfx* TvFlightGfx()
{
    TvMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::tv>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}

// The wrapper's first child, which holds the wrapped tile.
Engine::Transform* TvFlightWrapperHolder(const M3GfxAnimation& wrapper)
{
    Engine::GameObject& root = wrapper.Display()->GetGameObject();
    return root.ChildCount() > 0 ? &root.GetChildAt(0)->GetTransform() : wrapper.Display();
}

void TvFlightPutInto(Engine::Transform& display, Engine::Transform& parent)
{
    display.SetParent(&parent, false);
    display.SetLocalPosition({});
    display.SetLocalRotation(Engine::Quaternion::Identity());
    display.SetLocalScale({1.0f, 1.0f, 1.0f});
}
} // namespace

void TvTileTransferringProcessView::Load(Match3::TvTileTransferringProcess& process, TvView& tvView)
{
    _process = &process;
    _tvView = &tvView;
    _transferringTileFinishPos = BoardView::GetLocalPosition(*process.DestCell, 0.5f, 0.5f, 0.0f);
    const int duration = process.Duration;
    _finishFlyTime = duration - NEW_TILE_APPEARING_DURATION - OLD_TILE_DISAPPEARING_DURATION;
    _startNewTileAppearingTime = duration - NEW_TILE_APPEARING_DURATION;
    _flyDuration = _finishFlyTime - START_FLY_TIME;
    _startDescaleFlyTime = (START_FLY_TIME + 2 * _finishFlyTime) / 3;
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive()) {
        juggler->Add(this);
        _inJuggler = true;
    }
}

void TvTileTransferringProcessView::UpdateM3()
{
    const M3EngineUpdater* updater = M3EngineUpdater::Instance();
    if (_process && updater)
        UpdateAt(static_cast<float>(updater->passedTime) - static_cast<float>(_process->StartTime));
}

void TvTileTransferringProcessView::ForceFinish()
{
    // The model's end may come in a frame whose view time lags its round
    // time: every stage still runs.
    if (_process && !_finished) {
        const M3EngineUpdater* updater = M3EngineUpdater::Instance();
        const float t = updater ? static_cast<float>(updater->passedTime - _process->StartTime) : 0.0f;
        UpdateAt(std::max(t, static_cast<float>(_process->Duration)));
    }
}

void TvTileTransferringProcessView::UpdateAt(float t)
{
    if (t < START_FLY_TIME)
        return;
    if (!_flyStarted) {
        _flyStarted = true;
        TakeOff();
    }
    if (t < _finishFlyTime) {
        if (!_transferringTileView)
            return;
        const float a = Engine::Ease::Evaluate(Engine::EEase::OutQuad,
                                               (t - START_FLY_TIME) / static_cast<float>(std::max(_flyDuration, 1)));
        Engine::Transform* display = _transferringTileView->Display();
        display->SetLocalPosition(_transferringTileStartPos +
                                  (_transferringTileFinishPos - _transferringTileStartPos) * a);
        float f = 1.0f;
        if (t >= _startDescaleFlyTime)
            f = 0.5f + 0.5f * (_finishFlyTime - t) / static_cast<float>(std::max(_finishFlyTime - _startDescaleFlyTime, 1));
        const Engine::Vector3 s = _transferringTileStartScale;
        display->SetLocalScale(
            {(s.x + (1.0f - s.x) * a) * f, (s.y + (1.0f - s.y) * a) * f, (s.z + (1.0f - s.z) * a) * f});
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
    if (t < _process->Duration || _finished)
        return;
    _finished = true;
    HandOver();
}

void TvTileTransferringProcessView::TakeOff()
{
    _transferringTileView = _tvView->UnlinkNextTileViewAndRefresh(_process->NextInnerTile);
    if (!_transferringTileView)
        return;
    Engine::Transform* display = _transferringTileView->Display();
    if (const auto* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToExplosionLayer(*display, layers->explosion.fig1);
    _transferringTileStartPos = display->LocalPosition();
    _transferringTileStartScale = display->LocalScale();
    display->SetLocalRotation(Engine::Quaternion::Identity());
    if (TvMechGfx* gfx = TvFlightGfx()) {
        M3Gfx* art = M3Gfx::Instance();
        const Engine::Color color = _process->TransferringTile && art
                                        ? art->shared().GetFxColorByTile(*_process->TransferringTile)
                                        : Engine::Color::White();
        _transferringTileTrail = gfx->GetTileTrail(color, display);
        _transferringTileTrail->Display()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void TvTileTransferringProcessView::Land()
{
    if (_transferringTileView) {
        Engine::Transform* display = _transferringTileView->Display();
        display->SetLocalPosition(_transferringTileFinishPos);
        display->SetLocalScale({0.0f, 0.0f, 0.0f});
        if (_transferringTileTrail) {
            Engine::Transform* trail = _transferringTileTrail->Display();
            trail->SetParent(display->Parent(), false);
            trail->SetLocalPosition(display->LocalPosition());
            trail->SetLocalScale({TvFlightLandingTrailScale, TvFlightLandingTrailScale, TvFlightLandingTrailScale});
        }
    }
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (M3Gfx* art = M3Gfx::Instance(); art && layers && art->mechs().startBoosts &&
                                        art->mechs().startBoosts->IsInitialized()) {
        M3GfxAnimation* appear = art->mechs().startBoosts->GetBoostAppearEffect(layers->explosion.fx);
        appear->Display()->SetLocalPosition(_transferringTileFinishPos);
        appear->PlayOnceAndRelease();
    }
    Match3::Tile* destTile = _process->DestTile.Get();
    TilesView* tiles = TilesView::Instance();
    if (!destTile || !tiles || !tiles->GetTileViewByModel(*destTile))
        return;
    _destTileView = tiles->UnlinkTileView(*destTile);
    TvMechGfx* gfx = TvFlightGfx();
    if (!gfx) {
        // No art to shrink it in: it simply goes.
        _destTileView->Release();
        _destTileView = nullptr;
        return;
    }
    Engine::Transform* destDisplay = _destTileView->Display();
    _disappearingTileWrapper = gfx->GetTileWrapper(destDisplay->Parent());
    _disappearingTileWrapper->Display()->SetLocalPosition(destDisplay->LocalPosition());
    TvFlightPutInto(*destDisplay, *TvFlightWrapperHolder(*_disappearingTileWrapper));
    _disappearingTileWrapper->PlayOnce("off", [this](M3GfxAnimation&) { OnDisappearingTileWrapperAnimationDone(); });
}

void TvTileTransferringProcessView::OnDisappearingTileWrapperAnimationDone()
{
    if (_destTileView) {
        _destTileView->Release();
        _destTileView = nullptr;
    }
    if (_disappearingTileWrapper) {
        _disappearingTileWrapper->Release();
        _disappearingTileWrapper = nullptr;
    }
}

void TvTileTransferringProcessView::StartNewTileAppearing()
{
    TvMechGfx* gfx = TvFlightGfx();
    const auto* layers = Match3Scene::CurrentBoardLayers();
    if (!_transferringTileView || !gfx || !layers)
        return;
    _appearingTileWrapper = gfx->GetTileWrapper(layers->fig1);
    _appearingTileWrapper->Display()->SetLocalPosition(_transferringTileFinishPos);
    TvFlightPutInto(*_transferringTileView->Display(), *TvFlightWrapperHolder(*_appearingTileWrapper));
    _appearingTileWrapper->PlayOnce("on");
}

void TvTileTransferringProcessView::HandOver()
{
    if (_transferringTileTrail) {
        _transferringTileTrail->Release();
        _transferringTileTrail = nullptr;
    }
    if (!_transferringTileView)
        return;
    Engine::Transform* display = _transferringTileView->Display();
    if (_appearingTileWrapper) {
        Engine::Transform* wrapper = _appearingTileWrapper->Display();
        display->SetParent(wrapper->Parent(), false);
        display->SetLocalPosition(wrapper->LocalPosition());
        _appearingTileWrapper->Release();
        _appearingTileWrapper = nullptr;
    } else if (const auto* layers = Match3Scene::CurrentBoardLayers()) {
        display->SetParent(layers->fig1, false);
        display->SetLocalPosition(_transferringTileFinishPos);
    }
    display->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (TilesView* tiles = TilesView::Instance(); tiles && _process->TransferringTile)
        tiles->LinkTileView(*_process->TransferringTile, *_transferringTileView);
    _transferringTileView->RemovePositionUpdatingLock();
    _transferringTileView = nullptr;
}

void TvTileTransferringProcessView::Clear()
{
    // Tile views first: a wrapper given back takes its children along.
    if (_destTileView) {
        _destTileView->Release();
        _destTileView = nullptr;
    }
    if (_transferringTileView) {
        _transferringTileView->Display()->SetLocalRotation(Engine::Quaternion::Identity());
        _transferringTileView->Release();
        _transferringTileView = nullptr;
    }
    for (M3GfxAnimation** wrapper : {&_disappearingTileWrapper, &_appearingTileWrapper})
        if (*wrapper) {
            (*wrapper)->Release();
            *wrapper = nullptr;
        }
    if (_transferringTileTrail) {
        _transferringTileTrail->Release();
        _transferringTileTrail = nullptr;
    }
    if (_inJuggler) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(this);
        _inJuggler = false;
    }
    _process = nullptr;
    _tvView = nullptr;
    _flyStarted = false;
    _flyFinished = false;
    _newTileAppearingStarted = false;
    _finished = false;
}

void TvTileTransferringProcessView::Dispose()
{
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    Clear();
}

void TvTileTransferringProcessView::Release()
{
    if (_parentPool)
        _parentPool->PutInstance(this);
}

} // namespace Norvellan::Game
