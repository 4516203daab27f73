#pragma once

#include <memory>

namespace Engine {
class TextRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class Tile;
class Tv;
class TvMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;
class M3GfxSubAnimator;
class TileView;
class TvMechGfx;

// One TV: the set over its four cells, its screen showing a view of the
// next tile it sends (a view outside the round's tile registry), the count
// still to send and the noise that washes over the screen.
class TvView {
public:
    // Children of the set's body by index.
    static constexpr int NEXT_TILE_CONTAINER_CHILD = 1;
    static constexpr int COUNTER_CHILD = 2;
    static constexpr int SOFT_NOISE_CHILD = 4;
    static constexpr int HARD_NOISE_CHILD = 5;
    static constexpr float SOFT_NOISE_MIN_DELAY = 1.0f;
    static constexpr float SOFT_NOISE_MAX_DELAY = 5.0f;

    TvView(TvMechGfx& gfx, const Match3::Tv& tv, Engine::Transform* layer, const Match3::TvMech& mech);
    ~TvView();
    TvView(const TvView&) = delete;
    TvView& operator=(const TvView&) = delete;

    void Dispose();
    void ShowTapEffect();
    // After the model counted the sent tile off.
    void ShowHitReaction();
    // The screen's tile view leaves the TV (the caller owns it); the count
    // drops and the following tile, if any, takes the screen.
    TileView* UnlinkNextTileViewAndRefresh(Match3::Tile* nextTile);
    // The TV leaves with its goal flight once the running jump ends.
    void ScheduleRemovalAndSelfDisposeAfterJump();

    bool IsDisposed() const { return _element == nullptr; }
    M3GfxAnimation* Element() const { return _element; }
    TileView* NextTileView() const { return _nextTileView; }
    int VisualTileCount() const { return _visualTileCount; }
    const Engine::TextRenderer* CounterText() const { return _counterText; }
    M3GfxSubAnimator* SoftNoise() const { return _softNoiseAnim.get(); }
    M3GfxSubAnimator* HardNoise() const { return _hardNoiseAnim.get(); }
    Engine::Transform* NextTileViewContainer() const { return _nextTileViewContainer; }

private:
    void AddNextTileView(Match3::Tile& nextTile);
    void ShowCount();
    void ScheduleNextSoftNoiseFx();
    void OnJumpAnimDone();
    void ShowRemovalAndSelfDispose();
    void OnOffAnimDone();

    const Match3::Tv* _tv;
    const Match3::TvMech* _mech;
    M3GfxAnimation* _element = nullptr;
    TileView* _nextTileView = nullptr;
    Engine::TextRenderer* _counterText = nullptr;
    std::unique_ptr<M3GfxSubAnimator> _softNoiseAnim;
    std::unique_ptr<M3GfxSubAnimator> _hardNoiseAnim;
    Engine::Transform* _nextTileViewContainer = nullptr;
    int _visualTileCount = 0;
    bool _removalAndSelfDisposeAfterJumpScheduled = false;
    GoalMechView* _goalMechView = nullptr;
};

} // namespace Norvellan::Game
