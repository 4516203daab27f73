#pragma once

#include "Core/Event.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Models/Tiles/ITilePositionListener.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"

#include <memory>
#include <string>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class Tile;
}
namespace Norvellan::Match3Core {
class GridDir;
}

namespace Norvellan::Game {

// The pooled view of one board tile: made once by its pool (InitDisplay),
// taken for a tile (Load), following the tile's position while no lock is
// open, and given back with Release.
class TileView : public IM3PoolableGo, public Match3Core::ITilePositionListener {
public:
    TileView() = default;
    TileView(const TileView&) = delete;
    TileView& operator=(const TileView&) = delete;
    ~TileView() override;

    // Raised by Release before the view goes back to its pool.
    Engine::Event<> BeforeReleaseEvent;

    Engine::Transform* Display() const override { return _display; }
    Engine::Transform* ContentDisplay() const { return _contentDisplay; }
    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void ClearForPool() override { Clear(); }
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide disposal.
    void Dispose() override;
    void Release() override;
    std::string ToString() const override;

    void OnTilePositionChanged() override;
    virtual void SetTile(Match3::Tile* tile) { _tile = tile; }
    Match3::Tile* BaseTile() const { return _tile; }

    // Once, when the pool makes the view: "TileView" under the parent with
    // its content object beneath.
    void InitDisplay(Engine::Transform* parentTransform);
    void Load(Match3::Tile& tile);
    // While a lock is open the caller moves the view itself. Throws the
    // engine's M3Exception "position updating lock count error!" on underflow.
    void AddPositionUpdatingLock();
    void RemovePositionUpdatingLock();
    int PositionUpdatingLockCount() const { return _positionUpdatingLockCount; }
    // Display to the centre of a (possibly fractional) cell position.
    void Move(Match3Core::GridPoint pos);

    // Wobbles: none while the tile's nearest cell is hidden. A direction
    // other than the four main ones gives nothing.
    void AddImpulse(const Match3Core::GridDir& dir, float vel);
    void AddImpulse(float impulseVelX, float impulseVelY);
    void AddScaleImpulse(float impulseVelX, float impulseVelY);
    // The landing bounce and its sound.
    void ShowFall(const Match3Core::GridDir& dir);
    TileViewPulsator* Pulsator() const { return _pulsator.get(); }

    virtual void ShowAppear(float speed) = 0;
    virtual void ShowBlow() = 0;

    // Floating-up and delayed-landing animations running over all tile
    // views; the input view ignores the player while any runs.
    static int FloatingAnimCount() { return floatingAnimCount; }

protected:
    virtual void PerformLoad() = 0;
    virtual void PerformClear() = 0;

    static inline int floatingAnimCount = 0;

private:
    void Clear();
    bool IsTileVisible() const;

    Engine::Transform* _display = nullptr;
    Engine::Transform* _contentDisplay = nullptr;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    Match3::Tile* _tile = nullptr;
    int _positionUpdatingLockCount = 0;
    std::unique_ptr<TileViewPulsator> _pulsator;
    bool _pulsatorRegistered = false;
};

} // namespace Norvellan::Game
