#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class ITurnReactMech;

// Keeps the round's turn budget: counts a turn for every player action with a
// result, tells the view and the turn reactors, takes extra turns, and lists
// the possible turns through its searcher. Stable except inside its debug
// operations.
class TurnMech final : public Match3Core::BaseApiMech<MechApi>, public ITurnMech, public IStabilizableMech {
public:
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override { EndListeners(listeners); }
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    // No listener is told.
    void LoadState(const Match3Core::BaseMechState& state) override;

    bool IsStable() const override { return _isStable; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // One turn more spent: the view (count, then the action), then the
    // reactors in order.
    void SpendTurn(const TurnAction& turnAction);
    // Adds to the budget (a negative count takes away).
    void AddExtraAvailableTurns(int additionalTurnCount);
    // 0 unless the board is at rest, some round goal is open and turns are
    // left; else the number of turns the searcher finds.
    int GetAvailableTurnInputActionCount();

    void SpendTurnForDebug();
    void ForceSpendAllTurnsForDebug() override;
    // Plays a random found turn through the input mech, when a turn could be
    // made now; not reproducible by replay.
    void TryMakeRandomTurnForDebug();

    // TotalCount the budget, CurrentCount the turns spent.
    Match3Core::M3CountRelation TurnsCountBalance;
    // Turns added during the round (bonuses, continuations, debug).
    int extraTurnCount = 0;
    Engine::Observers<ITurnMechListener> listeners;

    TurnSearcher& Searcher() { return _turnSearcher; }

private:
    bool TurnCanBeMadeNow() const;
    // Runs the operation inside an instability bracket.
    template <class TAction>
    void RunUnstable(TAction action);

    std::vector<ITurnReactMech*> _turnReactMechs;
    GoalMech* _goalMech = nullptr;
    TurnSearcher _turnSearcher;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    bool _isStable = true;
};

} // namespace Norvellan::Match3
