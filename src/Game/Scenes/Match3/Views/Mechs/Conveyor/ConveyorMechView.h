#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMechListener.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3OrderedMap.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Tween/Sequence.h"

#include <vector>

namespace Norvellan::Game {

class M3GfxImage;
class M3TweenManager;

// The belts drawn from pooled pieces, a piece per cell and one on every edge
// a belt leaves or enters by; each step tweens the carried tiles within the
// model's 900 ms and asks the movable views to move their objects. While the
// board rests a light wave runs along every belt every few seconds, flashing
// each cell and pushing what lies on it.
class ConveyorMechView final : public MechViewOf<Match3::ConveyorMech>,
                               public Match3::IConveyorMechListener,
                               public IEdgeElementContainsMechView,
                               private IM3Updatable {
public:
    static constexpr float WAVE_DELAY_IN_SECONDS = 3.0f;
    static constexpr float WAVE_CELL_DURATION = 0.05f;
    static constexpr float ELEMENT_MOVE_DURATION = 0.79999995f;
    static constexpr float WAVE_IMPULSE_STRENGTH = 1.2f;
    static constexpr float WAVE_IMPULSE_DELAY = 0.2f;
    static constexpr float TILE_IMPULSE_STRENGTH = 1.2f;

    ConveyorMechView() = default;
    ConveyorMechView(const ConveyorMechView&) = delete;
    ConveyorMechView& operator=(const ConveyorMechView&) = delete;
    ~ConveyorMechView() override;

    // Quarter turns of a corner piece joining the cell's side behind
    // previousDir to the side ahead of dir; the corner sprite at 0 joins the
    // right and bottom sides.
    static int GetAngleFactor(const Match3Core::GridDir& previousDir, const Match3Core::GridDir& dir);

    void OnConveyorMove() override;
    void OnMoveDone() override;
    void ShowElementAtEdge(const Match3Core::GridEdge& edge) override;
    void HideElementAtEdge(const Match3Core::GridEdge& edge) override;

    const Match3Core::M3OrderedMap<const Match3::BoardCell*, M3GfxImage*>& ConveyorViewsByCell() const
    {
        return _conveyorViewsByCell;
    }
    const Match3Core::M3OrderedMap<Match3Core::GridEdge, M3GfxImage*>& ConveyorEdgeViewsByEdge() const
    {
        return _conveyorEdgeViewsByEdge;
    }
    bool WaveStarted() const { return _waveStarted; }
    float WaveStartCounter() const { return _waveStartCounter; }
    // Wave steps made on the belt by the running wave.
    int WaveCounterOf(const Match3::Conveyor& conveyor) const;
    std::size_t PendingImpulseCount() const;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void UpdateM3() override;
    void DrawConveyor(const Match3::Conveyor& conveyor);
    void AddEdgePiece(const Match3::ConveyorCell& cell, const Match3Core::GridDir& side,
                      const Match3Core::GridDir& pointing);
    void StartWave();
    void MakeWaveStep();
    void ShowWaveAtCell(const Match3::ConveyorCell& cell, const Match3Core::GridDir& inDir,
                        const Match3Core::GridDir& outDir);
    // A push WAVE_IMPULSE_DELAY from now, on a movable view's cell or on a
    // tile's view.
    struct Impulse {
        IConveyorMovableMechView* view = nullptr;
        const Match3::BoardCell* cell = nullptr;
        // The tile, not its view: a view let go meanwhile may show another tile.
        Match3Core::M3PooledRef<const Match3::Tile> tile{};
        float dx = 0.0f;
        float dy = 0.0f;
    };
    // A delayed push and the sequence that times it; the sequence is kept
    // once it has run (or was stopped) and timed again for a later push.
    struct ImpulseSlot {
        Engine::SequencePtr sequence;
        Impulse impulse;
        bool IsPending() const { return sequence->IsActive() && !sequence->IsComplete(); }
    };
    void AddDelayedImpulse(const Impulse& impulse);
    // A new sequence for the slot, running its push once it is restarted.
    void ArmImpulseSlot(std::size_t index, M3TweenManager& tweens);
    void RunImpulse(std::size_t slot);
    void TryAbortCurrentWaveFx();
    // Stops the pushes still waiting, keeping their sequences for later ones.
    void StopImpulses();
    void KillImpulses();

    Match3Core::M3OrderedMap<const Match3::BoardCell*, M3GfxImage*> _conveyorViewsByCell;
    Match3Core::M3OrderedMap<Match3Core::GridEdge, M3GfxImage*> _conveyorEdgeViewsByEdge;
    Match3Core::M3OrderedSet<const Match3::ConveyorCell*> _currentWavesConveyorCells;
    // The next step's front, kept so its memory serves every step.
    Match3Core::M3OrderedSet<const Match3::ConveyorCell*> _nextWavesConveyorCells;
    Match3Core::M3OrderedMap<const Match3::Conveyor*, int> _cellsCounterByConveyor;
    float _waveStartCounter = 0.0f;
    float _toNextWaveCellCounter = 0.0f;
    bool _waveStarted = false;
    std::vector<IConveyorMovableMechView*> _movableMechViews;
    std::vector<ImpulseSlot> _impulses;
    Engine::EventSubscription _subscription;
    bool _inJuggler = false;
};

} // namespace Norvellan::Game
