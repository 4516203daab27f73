#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"

// The five states of the input view. "Press" is a press the view may take
// (CheckMouseButtonDown), "release" the primary button going up this frame.

namespace Norvellan::Game {

// Nothing selected: a press on a tile that can act selects it, any other
// press is a tap.
class InputMechView::IdleState final : public State {
public:
    using State::State;
    std::string_view Name() const override { return "idle"; }
    void Update() override
    {
        if (!_owner.CheckMouseButtonDown())
            return;
        if (_owner.TestPosIsValidForAction(_owner._lastDownPos, false)) {
            _owner.SelectPos(_owner._lastDownPos);
            _owner.SwitchState(*_owner._cellSelectedAndDownState);
        } else {
            _owner.TryShowTapEffect(_owner._lastDownPos, _owner._lastDownPoint);
        }
    }
};

// The press that selected the cell is held: a drag swaps, a release is a tap
// (or, with the debug transform on, spawns its booster there).
class InputMechView::CellSelectedAndDownState final : public State {
public:
    using State::State;
    std::string_view Name() const override { return "cellSelectedAndDown"; }
    void Update() override
    {
        if (!_owner.CheckHeldPress(*this))
            return;
        if (_owner._transformMode != DbgTransformMode::disable) {
            // The marker stays where the booster went.
            _owner.TrySpawnDebugBoostTile(_owner._lastDownPos);
            _owner.SwitchState(*_owner._idleState);
            return;
        }
        _owner.TryShowTapEffect(_owner._lastDownPos, _owner._lastDownPoint);
        _owner.SwitchState(*_owner._cellSelectedState);
    }
};

// A cell is selected and the button is up: the next press decides.
class InputMechView::CellSelectedState final : public State {
public:
    using State::State;
    std::string_view Name() const override { return "cellSelected"; }
    void Update() override
    {
        if (_owner.CheckSelectionTimeout() || !_owner.CheckMouseButtonDown())
            return;
        const Match3Core::GridCell pressed = _owner._lastDownPos;
        if (!_owner.TestPosIsValidForAction(pressed, true)) {
            _owner.ClearSelection();
            _owner.TryShowTapEffect(pressed, _owner._lastDownPoint);
            _owner.SwitchState(*_owner._idleState);
            return;
        }
        const int distance = (pressed - _owner._lastSelectedPos).ManhattanMagnitude();
        if (distance == 1) {
            _owner.SwitchState(*_owner._cellSelectedAndAdjacentCellDownState);
        } else if (distance > 1) {
            _owner.ClearSelection();
            if (_owner.TestPosIsValidForAction(pressed, false)) {
                _owner.SelectPos(pressed);
                _owner.SwitchState(*_owner._cellSelectedAndDownState);
            } else {
                _owner.SwitchState(*_owner._idleState);
            }
        } else if (_owner.TestPosHasBoostTile(_owner._lastSelectedPos)) {
            _owner.SwitchState(*_owner._cellSelectedAndDownAgainState);
        } else {
            _owner.SwitchState(*_owner._cellSelectedAndDownState);
        }
    }
};

// The selected booster is pressed again: its release sets it off.
class InputMechView::CellSelectedAndDownAgainState final : public State {
public:
    using State::State;
    std::string_view Name() const override { return "cellSelectedAndDownAgain"; }
    void Update() override
    {
        if (!_owner.CheckHeldPress(*this))
            return;
        _owner.ClearSelection();
        _owner._mech->TryTriggerBoostTriggerAction(_owner._lastSelectedPos);
        _owner.SwitchState(*_owner._idleState);
    }
};

// A neighbour of the selected cell is pressed: its release swaps the two.
class InputMechView::CellSelectedAndAdjacentCellDownState final : public State {
public:
    using State::State;
    std::string_view Name() const override { return "cellSelectedAndAdjacentCellDown"; }
    void Update() override
    {
        if (!_owner.CheckHeldPress(*this))
            return;
        _owner.ClearSelection();
        _owner._mech->TryTriggerNearbyPosAction(_owner._lastSelectedPos, _owner._lastDownPos);
        _owner.SwitchState(*_owner._idleState);
    }
};

InputMechView::InputMechView()
    : _idleState(std::make_unique<IdleState>(*this))
    , _cellSelectedAndDownState(std::make_unique<CellSelectedAndDownState>(*this))
    , _cellSelectedState(std::make_unique<CellSelectedState>(*this))
    , _cellSelectedAndDownAgainState(std::make_unique<CellSelectedAndDownAgainState>(*this))
    , _cellSelectedAndAdjacentCellDownState(std::make_unique<CellSelectedAndAdjacentCellDownState>(*this))
{
}

} // namespace Norvellan::Game
