#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>
#include <vector>

namespace Engine {
class PathTweener;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class BoardCell;
class HollowMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxImage;

// The playing field under the tiles: a piece per field cell in two kinds,
// checkered, and a border piece on every grid node the field's edge passes,
// chosen by the node's code. It also shakes the whole board for the effects
// of other views. Other views reach it through Instance.
class BoardMechView final : public MechViewOf<const Match3::BoardMech> {
public:
    // Requests of one moment merge into the strongest before it starts.
    static constexpr float SHAKE_SCHEDULE_DELAY = 0.001f;
    // One point of the shake's path for every 0.06 s of it.
    static constexpr float SHAKE_POINT_INTERVAL = 0.06f;
    static constexpr float SHAKE_DAMPING = 0.95f;

    // Becomes Instance; reads whether shakes are shown.
    BoardMechView();
    ~BoardMechView() override;
    BoardMechView(const BoardMechView&) = delete;
    BoardMechView& operator=(const BoardMechView&) = delete;

    // The board view of the round; null while none lives.
    static BoardMechView* Instance();

    // Every piece back to its pool, then the field drawn again (the hollow
    // view's cells taken out).
    void Redraw();
    // A wobble of the whole board by strength board units for duration
    // seconds. Of the requests in one moment the strongest wins (the longer
    // of equals); a weaker one than the scheduled or running shake is ignored.
    void TriggerShake(float strength, float duration);

    // The cells drawn as field and their positions.
    const std::vector<const Match3::BoardCell*>& FieldCells() const { return _fieldCells; }
    const Match3Core::M3OrderedSet<Match3Core::GridCell>& FieldPoses() const { return _fieldPoses; }
    // The pieces drawn now.
    const std::vector<M3GfxImage*>& BoardElements() const { return _boardElements; }
    bool ShakeIsScheduled() const { return _shakeIsScheduled; }
    bool ShakeIsInProgress() const { return _shakeIsInProgress; }
    float CurrentShakeStrength() const { return _currentShakeStrength; }
    float CurrentShakeDuration() const { return _currentShakeDuration; }
    // The running shake; null while none runs.
    const std::shared_ptr<Engine::PathTweener>& ShakeTween() const { return _shakeTween; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void DrawBoard();
    void ClearAll();
    void StartScheduledShake();
    void OnShakeComplete();
    Engine::Transform* BoardRoot() const;

    Engine::Transform* _layer = nullptr;
    std::vector<M3GfxImage*> _boardElements;
    const Match3::HollowMech* _hollowMech = nullptr;
    std::vector<const Match3::BoardCell*> _fieldCells;
    Match3Core::M3OrderedSet<Match3Core::GridCell> _fieldPoses;
    bool _shakingEnabled = true;
    float _currentShakeStrength = 0.0f;
    float _currentShakeDuration = 0.0f;
    bool _shakeIsScheduled = false;
    bool _shakeIsInProgress = false;
    std::shared_ptr<Engine::PathTweener> _shakeTween;
};

} // namespace Norvellan::Game
