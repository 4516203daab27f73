/*
 * Supplies the TV's part of a tile flight whose timing the base class runs: the screen's tile view
 * is taken, eased to the target and linked to the model's tile. Load must come first, because the
 * later steps read the process and TV pointers it sets. The flown view is held from TakeOff until
 * End lets it go or Clear releases it. When the TV had no tile view to give, Fly and End do
 * nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvTileTransferringProcessView.h"

#include "Engines/Match3/Models/Mechs/Tv/TvTileTransferringProcess.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {
TvMechGfx* TvFlightGfx()
{
    TvMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::tv>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}
} // namespace

void TvTileTransferringProcessView::Load(Match3::TvTileTransferringProcess& process, TvView& tvView)
{
    // Both pointers are set before the base loads, because its steps come back through TakeOff and
    // End, which dereference them.
    _process = &process;
    _tvView = &tvView;
    LoadTransfer(process);
}

Engine::Transform* TvTileTransferringProcessView::FlyingDisplay() const
{
    return _transferringTileView ? _transferringTileView->Display() : nullptr;
}

M3GfxAnimation* TvTileTransferringProcessView::TakeTileWrapper(Engine::Transform* parent)
{
    TvMechGfx* gfx = TvFlightGfx();
    return gfx ? gfx->GetTileWrapper(parent) : nullptr;
}

M3GfxImage* TvTileTransferringProcessView::TakeTileTrail(const Engine::Color& color, Engine::Transform* parent)
{
    TvMechGfx* gfx = TvFlightGfx();
    return gfx ? gfx->GetTileTrail(color, parent) : nullptr;
}

void TvTileTransferringProcessView::TakeOff()
{
    // Also puts the process's next inner tile, if any, on the screen this view leaves.
    _transferringTileView = _tvView->UnlinkNextTileViewAndRefresh(_process->NextInnerTile);
    if (!_transferringTileView)
        return;
    Engine::Transform* display = _transferringTileView->Display();
    if (const auto* layers = Match3Scene::CurrentBoardLayers())
        BoardView::TransferToExplosionLayer(*display, layers->explosion.fig1);
    // Read after the move to the explosion layer, since local position and scale are relative to
    // the parent.
    _transferringTileStartPos = display->LocalPosition();
    _transferringTileStartScale = display->LocalScale();
    display->SetLocalRotation(Engine::Quaternion::Identity());
    StartTrail(*display, *_process);
}

void TvTileTransferringProcessView::Fly(float t)
{
    if (!_transferringTileView)
        return;
    // Progress eased over the flight. With a duration of 400, t = 150 gives 0, t = 350 gives 0.5
    // eased to 0.75, and t = 550 gives 1. The max keeps a zero duration from dividing by zero.
    const float a = Engine::Ease::Evaluate(Engine::EEase::OutQuad,
                                           (t - START_FLY_TIME) / static_cast<float>(std::max(_flyDuration, 1)));
    Engine::Transform* display = _transferringTileView->Display();
    display->SetLocalPosition(_transferringTileStartPos + (_transferringTileFinishPos - _transferringTileStartPos) * a);
    const int descale = StartDescaleFlyTime();
    const int landing = FinishFlyTime();
    float f = 1.0f;
    // From the descale time to landing the factor falls from 1 to 0.5: with descale at 450 and
    // landing at 550, t = 500 gives 0.75.
    if (t >= descale)
        f = 0.5f + 0.5f * (landing - t) / static_cast<float>(std::max(landing - descale, 1));
    const Engine::Vector3 s = _transferringTileStartScale;
    // Each axis goes from its starting scale to 1 and is then multiplied by the factor: start 0.8,
    // progress 0.75 and factor 0.75 give 0.95 * 0.75 = 0.7125.
    display->SetLocalScale({(s.x + (1.0f - s.x) * a) * f, (s.y + (1.0f - s.y) * a) * f, (s.z + (1.0f - s.z) * a) * f});
}

void TvTileTransferringProcessView::End()
{
    if (!_transferringTileView)
        return;
    Engine::Transform* display = _transferringTileView->Display();
    // If no appearing wrapper held the tile, it is still on the flight's layer and has to be put
    // on the board layer at its target here.
    if (!TakeOutOfAppearingWrapper(*display))
        if (const auto* layers = Match3Scene::CurrentBoardLayers()) {
            display->SetParent(layers->fig1, false);
            display->SetLocalPosition(_transferringTileFinishPos);
        }
    // Undoes the shrinking that Fly left on the display.
    display->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (TilesView* tiles = TilesView::Instance(); tiles && _process->TransferringTile)
        tiles->LinkTileView(*_process->TransferringTile, *_transferringTileView);
    // Ends the lock TvView set when it put the tile on the screen.
    _transferringTileView->RemovePositionUpdatingLock();
    // Dropped so that the Clear that follows does not release a view now in use on the board.
    _transferringTileView = nullptr;
}

void TvTileTransferringProcessView::Clear()
{
    // Still set only when the flight was cut off between TakeOff and End; after a normal end there
    // is nothing to release.
    if (TileView* flown = std::exchange(_transferringTileView, nullptr)) {
        flown->Display()->SetLocalRotation(Engine::Quaternion::Identity());
        flown->Release();
    }
    TileSendFlightView::Clear();
    _process = nullptr;
    _tvView = nullptr;
}

} // namespace Norvellan::Game
