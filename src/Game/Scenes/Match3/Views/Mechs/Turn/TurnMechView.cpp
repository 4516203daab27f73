/*
 * Passes the turn mech's events to the condition panel, the turn log, the hint counter and the
 * round view, skipping a panel, hint, scene or round view that isn't there.
 */
#include "Game/Scenes/Match3/Views/Mechs/Turn/TurnMechView.h"

#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/TurnLevelLogHelper.h"
#include "Game/Scenes/Match3/Views/Hints/HintView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/UI/LevelConditionPanel.h"

namespace Norvellan::Game {

void TurnMechView::PerformLoad()
{
    _subscription = _mech->listeners.Subscribe(*this);
    // The panel is given the starting count here, without waiting for a first change.
    OnTurnCountChanged();
}

void TurnMechView::PerformClear()
{
    _subscription.Reset();
}

void TurnMechView::OnTurnCountChanged()
{
    if (LevelConditionPanel* panel = LevelConditionPanel::ActiveInstance())
        panel->OnTurnCountChanged(*_mech);
}

// A spent turn counts as hinted only if it equals the last hinted one. A default TurnAction is
// ruled out first, as it could otherwise equal an unset hint.
void TurnMechView::OnTurnSpend(const Match3::TurnAction& turnAction)
{
    TurnLevelLogHelper::OnTurnSpendDetected(turnAction.boostTileId != 0);
    // The same two cells in the other order are another move.
    if (const HintView* hint = HintView::CurrentInstance(); hint && turnAction != Match3::TurnAction()
                                                               && turnAction == hint->LastHintedTurnAction())
        if (Match3Scene* scene = Match3Scene::Instance())
            ++scene->LevelRound().hintedTurnCount;
    if (LevelRoundView* round = LevelRoundView::Instance())
        round->OnTurnSpend();
}

} // namespace Norvellan::Game
