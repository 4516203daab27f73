#pragma once

#include "Core/Vector.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"

namespace Engine {
struct Color;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
struct TileTransfer;
}

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;
class TileView;

// What the flights of tiles an element sends to the board share (TVs,
// lollipop boxes), on the round's clock: the stage times from the process's
// duration, the trail, the landing where the replaced tile shrinks away in a
// wrapper, the growing in of the sent picture in another wrapper, the
// juggler while loaded and the answers to the shared pool.
class TileSendFlightView : public IM3Poolable, public IM3Updatable {
public:
    // ms before the end.
    static constexpr int NEW_TILE_APPEARING_DURATION = 200;
    static constexpr int OLD_TILE_DISAPPEARING_DURATION = 350;

    void UpdateM3() override;
    // Every stage still due, at once: the model's end has come.
    void ForceFinish();
    virtual void Clear();

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override { Clear(); }
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide disposal.
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;

    bool FlyStarted() const { return _flyStarted; }
    bool FlyFinished() const { return _flyFinished; }
    bool NewTileAppearingStarted() const { return _newTileAppearingStarted; }
    bool Finished() const { return _finished; }
    int FinishFlyTime() const { return _finishFlyTime; }
    int StartDescaleFlyTime() const { return _startDescaleFlyTime; }
    int StartNewTileAppearingTime() const { return _startNewTileAppearingTime; }
    TileView* DestTileView() const { return _destTileView; }
    M3GfxAnimation* DisappearingTileWrapper() const { return _disappearingTileWrapper; }
    M3GfxAnimation* AppearingTileWrapper() const { return _appearingTileWrapper; }
    M3GfxImage* TransferringTileTrail() const { return _transferringTileTrail; }

protected:
    explicit TileSendFlightView(int startFlyTime) : _startFlyTime(startFlyTime) {}
    ~TileSendFlightView() override = default;

    // The stage times and the target; joins the juggler.
    void LoadTransfer(const Match3::TileTransfer& transfer);
    // t: ms of round time since the process start. The stages in order; one
    // not yet due ends the pass.
    void UpdateAt(float t);

    // What flies: none when there is nothing to show.
    virtual Engine::Transform* FlyingDisplay() const = 0;
    virtual M3GfxAnimation* TakeTileWrapper(Engine::Transform* parent) = 0;
    virtual M3GfxImage* TakeTileTrail(const Engine::Color& color, Engine::Transform* parent) = 0;
    // Before the take-off, every pass.
    virtual void BeforeTakeOff(float /*t*/) {}
    virtual void TakeOff() = 0;
    virtual void Fly(float t) = 0;
    // The flight is over: the trail is gone and the picture may leave its wrapper.
    virtual void End() = 0;

    // A trail of the sent tile's effect colour behind the flying picture.
    void StartTrail(Engine::Transform& display, const Match3::TileTransfer& transfer);
    // Out of its wrapper onto the wrapper's parent where the wrapper stood,
    // the wrapper given back; false without a wrapper.
    bool TakeOutOfAppearingWrapper(Engine::Transform& display);
    void ReleaseTrail();

    Engine::Vector3 _transferringTileStartPos;
    Engine::Vector3 _transferringTileFinishPos;
    Engine::Vector3 _transferringTileStartScale{1.0f, 1.0f, 1.0f};
    int _flyDuration = 0;

private:
    void Land();
    void StartNewTileAppearing();
    void OnDisappearingTileWrapperAnimationDone();

    const Match3::TileTransfer* _transfer = nullptr;
    int _startFlyTime;
    bool _flyStarted = false;
    bool _flyFinished = false;
    bool _newTileAppearingStarted = false;
    bool _finished = false;
    int _finishFlyTime = 0;
    int _startDescaleFlyTime = 0;
    int _startNewTileAppearingTime = 0;
    TileView* _destTileView = nullptr;
    M3GfxAnimation* _disappearingTileWrapper = nullptr;
    M3GfxAnimation* _appearingTileWrapper = nullptr;
    M3GfxImage* _transferringTileTrail = nullptr;
    bool _inJuggler = false;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
};

} // namespace Norvellan::Game
