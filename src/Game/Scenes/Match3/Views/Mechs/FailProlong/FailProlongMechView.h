#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <optional>
#include <vector>

namespace Norvellan::Game {

class OutOfTurnsWindow;

// Out of turns: the out-of-turns window asks whether to go on, its answer
// goes to the round as the player's input (so the replay keeps it), and
// the boosts the mech then places land as start boosts do.
class FailProlongMechView final : public MechViewOf<Match3::FailProlongMech>,
                                  public Match3::IFailProlongMechListener {
public:
    void OnFailBoostSpawn(Match3::BoardCell& cell, Match3::Tile& boostTile) override;
    void OnProlongDecisionRequested() override;
    void OnProlongDecisionDone() override;
    // The window's answer: the ids of the boosts bought, none when closed.
    void OnOutTurnsWindowDecisionDone(std::optional<std::vector<int>> boostIds);

    // Ids 1, 2, 3 and 7; none for any other id.
    static std::optional<Match3::StartAndFailBoostsType> BoostTypeOfId(int boostId);
    OutOfTurnsWindow* Window() const { return _outOfTurnsWindow; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void CloseWindow();

    OutOfTurnsWindow* _outOfTurnsWindow = nullptr;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
