#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Models/Tiles/ITilePositionListener.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewAlphaUtil.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Tween/Tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Tile;
}
namespace Norvellan::Match3Core {
class GridDir;
struct GridCell;
} // namespace Norvellan::Match3Core

namespace Norvellan::Game {

class ByAnimatorM3GfxAnimation;
class ITileViewElement;
class M3GfxAnimation;
class TileFieldClip;

// The pooled view of one board tile: made once by its pool (InitDisplay),
// taken for a tile (Load), following the tile's position while no lock is
// open, and given back with Release.
class TileView : public IM3PoolableGo, public Match3Core::ITilePositionListener {
public:
    TileView();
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
    // a copy of the kit's tile content template beneath (its first child,
    // the editor preview, removed), or a bare content object when no kit is
    // loaded.
    void InitDisplay(Engine::Transform* parentTransform);
    void Load(Match3::Tile& tile);
    // While a lock is open the caller moves the view itself. Throws the
    // engine's M3Exception "position updating lock count error!" on underflow.
    void AddPositionUpdatingLock();
    void RemovePositionUpdatingLock();
    int PositionUpdatingLockCount() const { return _positionUpdatingLockCount; }
    // Display to the centre of a (possibly fractional) cell position; the
    // part of the tile's square outside the board's enabled cells is not
    // drawn while it is there.
    void Move(Match3Core::GridPoint pos);
    // A move of the display from where it stands to the centre of pos that
    // keeps that clip at each step; not registered with the tween manager.
    Engine::TweenPtr MoveTween(Match3Core::GridPoint pos, float duration);
    // That clip for where the display stands, for a caller moving it itself.
    void FollowDisplay();
    const TileFieldClip* FieldClip() const { return _fieldClip; }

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
    // The sprites now showing the tile; none for the base.
    virtual std::vector<Engine::SpriteRenderer*> EnumerateCurrentContentSpriteRenderers() const { return {}; }
    // The attached element's idle; tile views add their own.
    virtual void ShowIdle();

    // Content animation states of the shared template.
    void ShowHintSwap(const Match3Core::GridDir& dir);
    void ShowHint();
    void HideHint();
    void ShowSpinnerAim();
    void HideSpinnerAim();
    void Freeze();
    // iceDestroyMode: the ice around the tile breaks, so the tile shakes free.
    void Unfreeze(bool iceDestroyMode);
    // Squeezed to a sliver and back while the tile passes a portal.
    void ShowPortal(float duration);
    // Faded out and in again while a conveyor carries the tile (0.634 s).
    void ShowConveyor();
    void ShowShuffleOut(std::function<void()> onDone);
    void ShowShuffleIn();
    void ShowBlowFromSpinnerHitAndRelease();
    void ShowBlowFromDoubleColorBombHitAndRelease(Match3Core::GridCell blowPos);
    // Hidden for delay seconds, then rising from three quarters of a cell
    // below over time seconds.
    void ShowFloatingUp(float delay, float time);
    // Hidden for delay seconds, then dropping from three quarters of a cell
    // above, landing with a bounce.
    void ShowDelayedLanding(float delay);
    Engine::Vector3 ContentDisplayPosition() const;

    // Throws std::logic_error "TileView already has element!".
    void AddElement(ITileViewElement& element);
    // Throws std::logic_error "TileView has not element!".
    void RemoveElement();
    ITileViewElement* Element() const { return _element; }

    ByAnimatorM3GfxAnimation* ContentDisplayAnimation() const { return _contentDisplayAnimation.get(); }
    TileViewAlphaUtil& AlphaUtil() { return *_alphaUtil; }
    // Floating animations of this view still counted in FloatingAnimCount.
    int OwnFloatingAnimCount() const { return _ownFloatingAnimCount; }

    // Floating-up and delayed-landing animations running over all tile
    // views; the input view ignores the player while any runs.
    static int FloatingAnimCount() { return floatingAnimCount; }

protected:
    // The face sprite of a tile element whose first child draws it; none
    // without the element or that child.
    static std::vector<Engine::SpriteRenderer*> FirstChildFaceRenderers(const M3GfxAnimation* element);
    virtual void PerformLoad() = 0;
    virtual void PerformClear() = 0;
    virtual void PerformFreeze() {}
    virtual void PerformUnfreeze() {}

    static inline int floatingAnimCount = 0;

private:
    void Clear();
    bool IsTileVisible() const;
    void PlayContentLoop(const std::string& stateName, bool fromRandomPosition = false);
    void PlayContentOnce(const std::string& stateName, std::function<void()> onDone = nullptr);
    void StayContent();
    void FadeSprites(float from, float to);
    void StartFloating();
    void EndFloating();
    // The field clip for the tile's square at pos, or at the tile's own.
    void FollowField(Match3Core::GridPoint pos);
    void RestField();

    Engine::Transform* _display = nullptr;
    Engine::Transform* _contentDisplay = nullptr;
    TileFieldClip* _fieldClip = nullptr;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    Match3::Tile* _tile = nullptr;
    int _positionUpdatingLockCount = 0;
    // The tile's position notices, while no lock holds them back.
    Engine::EventSubscription _positionSubscription;
    std::unique_ptr<TileViewPulsator> _pulsator;
    bool _pulsatorRegistered = false;
    std::unique_ptr<ByAnimatorM3GfxAnimation> _contentDisplayAnimation;
    std::unique_ptr<TileViewAlphaUtil> _alphaUtil;
    ITileViewElement* _element = nullptr;
    Engine::TweenPtr _displayTween;
    float _floatingUpTime = 0.0f;
    Engine::TweenPtr _conveyorSequence;
    // Clear takes back only these: one view's clearing must not unblock the
    // input while another view's tile is still floating in.
    int _ownFloatingAnimCount = 0;
};

} // namespace Norvellan::Game
