#pragma once

#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Views/Mechs/TileSend/TileSendFlightView.h"

#include <string>

namespace Norvellan::Match3 {
class TvTileTransferringProcess;
}

namespace Norvellan::Game {

class TileView;
class TvView;

// One tile sent by a TV, on the round's clock: the screen's own tile view
// takes off, flies to the target cell and shrinks in, the replaced tile
// shrinks away, and the flown view grows in and becomes the registered view
// of the tile the model spawns there, before the model spawns it.
class TvTileTransferringProcessView final : public TileSendFlightView {
public:
    // ms from the process start.
    static constexpr int START_FLY_TIME = 150;

    TvTileTransferringProcessView() : TileSendFlightView(START_FLY_TIME) {}

    void Load(Match3::TvTileTransferringProcess& process, TvView& tvView);
    void Clear() override;
    std::string ToString() const override { return "TvTileTransferringProcessView"; }

    TileView* TransferringTileView() const { return _transferringTileView; }

private:
    Engine::Transform* FlyingDisplay() const override;
    M3GfxAnimation* TakeTileWrapper(Engine::Transform* parent) override;
    M3GfxImage* TakeTileTrail(const Engine::Color& color, Engine::Transform* parent) override;
    void TakeOff() override;
    void Fly(float t) override;
    // The flown view becomes the registered view of the tile the model spawns.
    void End() override;

    Match3::TvTileTransferringProcess* _process = nullptr;
    TvView* _tvView = nullptr;
    TileView* _transferringTileView = nullptr;
};

// The program's one pool of TV flights, kept by the pool context.
class TvTileTransferringProcessViewPool final : public M3Pool<TvTileTransferringProcessView> {
public:
    static constexpr int INITIAL_COUNT = 10;

    TvTileTransferringProcessViewPool() { Populate(INITIAL_COUNT); }
};

} // namespace Norvellan::Game
