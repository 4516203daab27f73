#pragma once

#include "Core/Event.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"

#include <vector>

namespace Norvellan::Match3 {

class BoostTileTriggerActionMech;
class IBoostActionMech;
class IFailProlongMech;
class IHitMech;
class IInputListenMech;
class IJetMech;
class IMagicTimeMech;
class IShuffleMech;
class ITutorialMech;
class NearbyPosActionMech;
class TurnMech;

// The round's entry for every input: the views, windows and debug tools build
// an input action and hand it here; the mech logs it with the round time and
// executes it by routing it to the mech that owns that kind of action. Only
// executed actions stay in the log, which is the input part of the replay.
//
// It also holds the input lock, a counter other mechs raise while the board
// must not take player input. Under a lock only the skip, the prolongation
// answer and the magic-time continue run.
//
// Outside input (a replayed text) is treated as such: debug actions run only
// in rounds that allow debugging, and an action whose parameters the replay
// text could not hold is refused, so the log always encodes.
class InputMech final : public Match3Core::BaseInputMech<MechApi> {
public:
    void Load(Match3Core::BaseLevel& level) override;
    // The input lock starts released.
    void Start() override;

    // The input view's swap (drag or tap onto a neighbour).
    bool TryTriggerNearbyPosAction(const Match3Core::GridCell& fromPos, const Match3Core::GridCell& toPos);
    // The input view's double tap.
    bool TryTriggerBoostTriggerAction(const Match3Core::GridCell& pos);
    // Whether a touch at pos may start an action.
    bool TestPosIsGoodForSomeAction(const Match3Core::GridCell& pos) const;

    void AddLockCount() { ++_inputLockCount; }
    // Never below 0.
    void RemoveLockCount()
    {
        if (_inputLockCount > 0 && --_inputLockCount == 0)
            _inputLockReleased.Raise();
    }
    // Raised when the last input lock goes (the finish rule's deferred
    // out-of-turns check waits for it).
    Engine::Event<>& InputLockReleased() { return _inputLockReleased; }
    bool IsInputEnabled() const { return _inputLockCount == 0; }
    int InputLockCount() const { return _inputLockCount; }

protected:
    void OnActionExecuted(Match3Core::BaseInputAction& action) override;
    bool TryPerformExecuteAction(Match3Core::BaseInputAction& action) override;

private:
    bool ExecutePlayerAction(Match3Core::BaseInputAction& action);
    bool ExecuteDebugAction(Match3Core::BaseInputAction& action);
    bool DebugActionsAllowed() const;

    ITutorialMech* _tutorialMech = nullptr;
    std::vector<IInputListenMech*> _listenMechs;
    int _inputLockCount = 0;
    Engine::Event<> _inputLockReleased;

    NearbyPosActionMech* _nearbyPosActionMech = nullptr;
    BoostTileTriggerActionMech* _boostTileTriggerActionMech = nullptr;
    IBoostActionMech* _boostActionMech = nullptr;
    IMagicTimeMech* _magicTimeMech = nullptr;
    IFailProlongMech* _failProlongMech = nullptr;
    IHitMech* _hitMech = nullptr;
    TurnMech* _turnMech = nullptr;
    IShuffleMech* _shuffleMech = nullptr;
    IJetMech* _jetMech = nullptr;
};

} // namespace Norvellan::Match3
