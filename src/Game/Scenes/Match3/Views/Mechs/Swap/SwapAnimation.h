#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Tween/Sequence.h"

#include <array>
#include <string>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class SwapProcess;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class TileView;

// One swap on the screen, for as long as the engine's swap process runs:
// the two tile displays slide to each other's cells, the moved one lifted
// above the tiles and swelling, the other shrinking, with a flash between
// the cells; a swap back slides in one go and ends with a bounce. Pooled;
// the swap view takes one for each process.
class SwapAnimation final : public IM3Poolable {
public:
    static constexpr float FROM_TILE_MID_SCALE = 1.1f;
    static constexpr float TO_TILE_MID_SCALE = 0.91f;
    // A forward swap's first half covers this much of the way.
    static constexpr float FIRST_PART_OF_WAY = 0.75f;

    SwapAnimation() = default;
    ~SwapAnimation() override;
    SwapAnimation(const SwapAnimation&) = delete;
    SwapAnimation& operator=(const SwapAnimation&) = delete;

    // The process is the engine's until its finish notice, which ends this.
    void LoadAndStart(Match3::SwapProcess& process, bool isBackSwap);
    // The rest of the animation at once (end places, scales, layer and a
    // swap back's bounce), then back to the pool.
    void ForceCompleteAndRelease();

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    // Kills the sequence unfinished.
    void ClearForPool() override;
    // Only while all pools are disposed: std::logic_error "illegal dispose call!".
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "SwapAnimation"; }

    const Engine::SequencePtr& Sequence() const { return _sequence; }
    bool IsBackSwap() const { return _isBackSwap; }
    float TotalTime() const { return _totalTime; }
    // The display lifted above the tiles while the swap runs, or none.
    Engine::Transform* TemporaryTransferredTileDisplay() const { return _temporaryTransferredTileDisplay; }

private:
    // The view a tile animation moves, forgotten when the view goes back to
    // its pool (a killed tile's view may be handed to another tile).
    struct MovedView {
        TileView* view = nullptr;
        Engine::EventSubscription released;
    };

    void TryAddTileAnimationToSequence(Match3::Tile* tile, Match3Core::GridCell fromPos, Match3Core::GridCell toPos,
                                       float midScaleValue, MovedView& moved);
    void ShowFx();
    void TryAddTileImpulses();
    void Forget(MovedView& moved);
    void ForgetAll();

    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
    float _totalTime = 0.0f;
    float _part1Time = 0.0f;
    float _part2Time = 0.0f;
    Engine::SequencePtr _sequence;
    Match3::SwapProcess* _process = nullptr;
    bool _isBackSwap = false;
    Engine::Transform* _temporaryTransferredTileDisplay = nullptr;
    // The moved tile's view and the other's.
    std::array<MovedView, 2> _moved;
};

} // namespace Norvellan::Game
