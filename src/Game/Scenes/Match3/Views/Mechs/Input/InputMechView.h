#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class SceneCamera;
}

namespace Norvellan::Game {

class ITappedMechView;
class M3GfxAnimation;
class M3PointerInput;

// Turns touches on the board into the input mech's actions: tapping a tile
// and then a neighbour, or dragging a tile towards a neighbour, swaps the
// two; tapping a booster twice sets it off. A tap that starts nothing is
// offered to the tapped cell's views. Five states, one step each frame
// through the juggler; it reads the pointer of M3PointerInput and takes no
// touch while the round replays, the scene forbids interaction, a tile
// floats in, a lock is held, or a tutorial step off the board plays.
class InputMechView final : public MechViewOf<Match3::InputMech, true>, private IM3Updatable {
public:
    static constexpr float MOUSE_MOVE_THRESHOLD = 0.0001f;
    // Pixels from the press before a drag starts.
    static constexpr float DRAG_START_THRESHOLD = 10.0f;
    // Unscaled seconds a selected booster waits for its second tap.
    static constexpr float BOOST_TILE_ACTIVATION_TIMEOUT = 2.0f;
    // The marker sits a little above the cell's centre.
    static constexpr float SELECTION_DELTA_ROW = 0.475f;

    // The booster a press spawns instead of selecting (debug tools).
    enum class DbgTransformMode { disable = 0, colorBomb = 1, bomb = 2, jet = 3, lineHor = 4, lineVer = 5 };

    InputMechView();
    ~InputMechView() override;

    // The view of the loaded round, or none.
    static InputMechView* CurrentInstance();
    // Whether a press now would be read: no lock, interactions allowed, no
    // replay playing, no tile floating and no tutorial step off the board.
    bool PlayerMayAct() const;

    // Back to idle, the marker gone: the scene revokes interaction, a
    // booster action's choice is dropped.
    void TryAbortCurrentInteraction();
    void SwitchToIdleState() { TryAbortCurrentInteraction(); }
    // While any lock is held the view does nothing; the first lock aborts
    // the interaction. RemoveLock below zero throws the engine's
    // M3Exception "lock count error!" (the count stays below zero).
    void AddLock();
    void RemoveLock();
    int LockCount() const { return _lockCount; }

    // The cell under the pointer (mousePoint: the same place as a
    // fractional grid position); the cell need not be on the board.
    Match3Core::GridCell GetCurrentMouseCellPos(Match3Core::GridPoint& mousePoint) const;
    // The same for a screen point.
    Match3Core::GridCell CellPosAt(Engine::Vector2 screen, Match3Core::GridPoint& mousePoint) const;
    // The enabled board cell under the pointer, if any.
    std::optional<Match3Core::GridCell> CellUnderPointer() const;

    void EnableDebugTileTransform(DbgTransformMode mode);
    void DisableDebugTileTransform() { _transformMode = DbgTransformMode::disable; }
    DbgTransformMode TransformMode() const { return _transformMode; }

    // The views offered taps, kept sorted by tap order (equal orders as
    // given). Post-loading takes the round's.
    void SetTappedMechViews(std::vector<ITappedMechView*> views);
    const std::vector<ITappedMechView*>& TappedMechViews() const { return _tappedMechViews; }

    // "idle", "cellSelectedAndDown", "cellSelected", "cellSelectedAndDownAgain"
    // or "cellSelectedAndAdjacentCellDown"; "" once cleared.
    std::string_view StateName() const;
    // The marker while a cell is selected.
    M3GfxAnimation* SelectionAnim() const { return _selectionAnim; }
    Match3Core::GridCell LastSelectedPos() const { return _lastSelectedPos; }
    bool SelectionTimerRuns() const { return _selectionTimerStartStamp >= 0.001; }

    class State;

protected:
    void PerformLoad() override;
    void PerformPostLoad() override;
    void PerformClear() override;

private:
    class IdleState;
    class CellSelectedAndDownState;
    class CellSelectedState;
    class CellSelectedAndDownAgainState;
    class CellSelectedAndAdjacentCellDownState;

    void UpdateM3() override;

    // Pointer reading.
    const M3PointerInput* Pointer() const;
    Engine::Vector2 PointerPosition() const;
    bool IsButtonHeld() const;
    bool IsButtonReleased() const;
    bool CheckMouseButtonDown();
    double UnscaledTime() const;

    bool TestPosIsValidForAction(Match3Core::GridCell pos, bool emptyCellAllowed);
    bool TestPosHasBoostTile(Match3Core::GridCell pos) const;
    void SelectPos(Match3Core::GridCell pos);
    void ClearSelection();
    bool CheckSelectionTimeout();
    void SwitchState(State& next);
    // True when the drag acted (the view is then idle).
    bool CheckDragSwap(State& state);
    // A frame of a state whose press is held: the booster's time may lapse,
    // a held button drags. True when the button is released this frame.
    bool CheckHeldPress(State& state);
    void TryShowTapEffect(Match3Core::GridCell mousePos, Match3Core::GridPoint mousePoint);
    void TrySpawnDebugBoostTile(Match3Core::GridCell pos);

    const Engine::SceneCamera* _camera = nullptr;
    M3GfxAnimation* _selectionAnim = nullptr;
    std::vector<ITappedMechView*> _tappedMechViews;
    std::unique_ptr<State> _idleState;
    std::unique_ptr<State> _cellSelectedAndDownState;
    std::unique_ptr<State> _cellSelectedState;
    std::unique_ptr<State> _cellSelectedAndDownAgainState;
    std::unique_ptr<State> _cellSelectedAndAdjacentCellDownState;
    State* _state = nullptr;
    Match3Core::GridCell _lastSelectedPos;
    // Screen pixels where the current press began, and its cell and point.
    Engine::Vector2 _onDownMousePosition;
    Match3Core::GridCell _lastDownPos;
    Match3Core::GridPoint _lastDownPoint;
    // Where the pointer was at the last frame: the frame's move.
    Engine::Vector2 _lastFramePointerPosition;
    Engine::Vector2 _frameMouseMove;
    // Unscaled seconds; 0 when no booster waits.
    double _selectionTimerStartStamp = 0.0;
    DbgTransformMode _transformMode = DbgTransformMode::disable;
    int _transformTileBoostId = 0;
    Match3Core::GridOrient _transformTileOrient = Match3Core::GridOrient::NONE;
    int _lockCount = 0;
    bool _inJuggler = false;
    Engine::EventSubscription _interactionsRevoked;
};

// One state of the input view: a frame's step and whether its drag started.
class InputMechView::State {
public:
    explicit State(InputMechView& owner) : _owner(owner) {}
    virtual ~State() = default;
    virtual void Update() = 0;
    virtual std::string_view Name() const = 0;

protected:
    friend class InputMechView;
    InputMechView& _owner;
    bool _dragStarted = false;
};

} // namespace Norvellan::Game
