/*
 * Counts spent turns against the level's budget and passes each one on, first to the listeners and
 * then to the reacting mechs. Load must run first, as it sets the budget and looks up the
 * reactors, the goal mech and the searcher's mechs. Snapshots carry only the balance and the extra
 * turns; the rest stays as Load left it.
 */
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnReactMech.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/TurnLevelMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechState.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

namespace Norvellan::Match3 {

void TurnMech::Load(Match3Core::BaseLevel& level)
{
    // A level without turn data gets a budget of 0.
    const auto* levelMech = level.GetMech<TurnLevelMech>(true);
    TurnsCountBalance.Load(levelMech ? levelMech->GetTurnBudget() : 0, 0, false);
    extraTurnCount = 0;
    _turnReactMechs = api->GetMechsOfType<ITurnReactMech>();
    _goalMech = api->FindMech<GoalMech>();
    _isStable = true;
    _turnSearcher.Load(*api);
}

std::unique_ptr<Match3Core::BaseMechState> TurnMech::CreateState()
{
    return std::make_unique<TurnMechState>();
}

void TurnMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& turnState = Match3Core::TypedState<TurnMechState>(*this, state);
    TurnsCountBalance.SaveState(turnState.turnsCountBalance);
    turnState.extraTurnCount = extraTurnCount;
}

void TurnMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& turnState = Match3Core::TypedState<TurnMechState>(*this, state);
    TurnsCountBalance.LoadState(turnState.turnsCountBalance);
    extraTurnCount = turnState.extraTurnCount;
}

void TurnMech::SpendTurn(const TurnAction& turnAction)
{
    // Counted before anyone is told, so listeners and reactors already see the new balance.
    TurnsCountBalance.Increment(1);
    if (!listeners.Empty()) {
        listeners.Notify(&ITurnMechListener::OnTurnCountChanged);
        listeners.Notify(&ITurnMechListener::OnTurnSpend, turnAction);
    }
    for (ITurnReactMech* reactMech : _turnReactMechs)
        reactMech->OnTurnSpend();
}

void TurnMech::AddExtraAvailableTurns(int additionalTurnCount)
{
    // Kept apart from the total as well: with a budget of 20, adding 5 makes the total 25 and
    // extraTurnCount 5, while the spent count stays.
    extraTurnCount += additionalTurnCount;
    TurnsCountBalance.ShiftTotalCount(additionalTurnCount);
    listeners.Notify(&ITurnMechListener::OnTurnCountChanged);
}

bool TurnMech::TurnCanBeMadeNow() const
{
    if (!api->AreAllMechIsStable())
        return false;
    // Without a goal mech, only stability and the remaining turns decide.
    if (_goalMech && _goalMech->TestAllRoundGoalsCompleted())
        return false;
    return !TurnsCountBalance.IsComplete();
}

int TurnMech::GetAvailableTurnInputActionCount()
{
    return TurnCanBeMadeNow() ? _turnSearcher.GetAvailableTurnInputActionCount() : 0;
}

template <class TAction>
void TurnMech::RunUnstable(TAction action)
{
    // The flag changes before each event, so a handler that asks IsStable gets the state just
    // announced.
    _isStable = false;
    _hasBecomeUnstable.Raise();
    action();
    _isStable = true;
    _hasBecomeStable.Raise();
}

void TurnMech::SpendTurnForDebug()
{
    RunUnstable([this] { SpendTurn(TurnAction()); });
}

void TurnMech::ForceSpendAllTurnsForDebug()
{
    RunUnstable([this] {
        // Only the finish mech is run, not the other reactors, and listeners hear of the new count
        // but of no spent action.
        TurnsCountBalance.SetComplete();
        listeners.Notify(&ITurnMechListener::OnTurnCountChanged);
        if (auto* finish = api->FindMech<ITurnReactMech>(MechId::FINISH))
            finish->OnTurnSpend();
    });
}

void TurnMech::TryMakeRandomTurnForDebug()
{
    if (!TurnCanBeMadeNow())
        return;
    // Null when the search finds no turn.
    auto action = _turnSearcher.GetRandomTurnInputAction();
    if (action && api->InputMech())
        api->InputMech()->TryTriggerAction(std::move(action));
}

} // namespace Norvellan::Match3
