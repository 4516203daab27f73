#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

#include <string>

namespace Norvellan::Match3 {
class TvTileTransferringProcess;
}

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;
class TileView;
class TvView;

// One tile sent by a TV, on the round's clock: the screen's own tile view
// takes off, flies to the target cell and shrinks in, the replaced tile
// shrinks away, and the flown view grows in and becomes the registered view
// of the tile the model spawns there, before the model spawns it.
class TvTileTransferringProcessView final : public IM3Poolable, public IM3Updatable {
public:
    // ms from the process start.
    static constexpr int START_FLY_TIME = 150;
    static constexpr int NEW_TILE_APPEARING_DURATION = 200;
    static constexpr int OLD_TILE_DISAPPEARING_DURATION = 350;

    void Load(Match3::TvTileTransferringProcess& process, TvView& tvView);
    void UpdateM3() override;
    // Every stage still due, at once: the model's end has come.
    void ForceFinish();
    void Clear();

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override { Clear(); }
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide disposal.
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "TvTileTransferringProcessView"; }

    bool FlyStarted() const { return _flyStarted; }
    bool FlyFinished() const { return _flyFinished; }
    bool NewTileAppearingStarted() const { return _newTileAppearingStarted; }
    bool Finished() const { return _finished; }
    int FinishFlyTime() const { return _finishFlyTime; }
    int StartDescaleFlyTime() const { return _startDescaleFlyTime; }
    int StartNewTileAppearingTime() const { return _startNewTileAppearingTime; }
    TileView* TransferringTileView() const { return _transferringTileView; }
    TileView* DestTileView() const { return _destTileView; }
    M3GfxAnimation* DisappearingTileWrapper() const { return _disappearingTileWrapper; }
    M3GfxAnimation* AppearingTileWrapper() const { return _appearingTileWrapper; }
    M3GfxImage* TransferringTileTrail() const { return _transferringTileTrail; }

private:
    // t: ms of round time since the process start.
    void UpdateAt(float t);
    void TakeOff();
    void Land();
    void StartNewTileAppearing();
    void HandOver();
    void OnDisappearingTileWrapperAnimationDone();

    Match3::TvTileTransferringProcess* _process = nullptr;
    TvView* _tvView = nullptr;
    TileView* _transferringTileView = nullptr;
    Engine::Vector3 _transferringTileStartPos;
    Engine::Vector3 _transferringTileFinishPos;
    Engine::Vector3 _transferringTileStartScale{1.0f, 1.0f, 1.0f};
    bool _flyStarted = false;
    int _finishFlyTime = 0;
    bool _flyFinished = false;
    int _startDescaleFlyTime = 0;
    int _startNewTileAppearingTime = 0;
    int _flyDuration = 0;
    bool _newTileAppearingStarted = false;
    bool _finished = false;
    TileView* _destTileView = nullptr;
    M3GfxAnimation* _disappearingTileWrapper = nullptr;
    M3GfxAnimation* _appearingTileWrapper = nullptr;
    M3GfxImage* _transferringTileTrail = nullptr;
    bool _inJuggler = false;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
};

// The program's one pool of TV flights, kept by the pool context.
class TvTileTransferringProcessViewPool final : public M3Pool<TvTileTransferringProcessView> {
public:
    static constexpr int INITIAL_COUNT = 10;

    TvTileTransferringProcessViewPool() { Populate(INITIAL_COUNT); }
};

} // namespace Norvellan::Game
