#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Norvellan::Game {

// Keeps the goal panel's moves current, and on every spent move feeds the
// turn log, counts a move that follows the hint and has the round's
// available moves sampled at the next rest.
class TurnMechView final : public MechViewOf<Match3::TurnMech>, public Match3::ITurnMechListener {
public:
    void OnTurnCountChanged() override;
    void OnTurnSpend(const Match3::TurnAction& turnAction) override;

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
