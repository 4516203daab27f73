#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"

namespace Norvellan::Match3 {
class BoardCell;
class ProgressionMech;
class StartBonusMech;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

// The start boosts as they come into play, and the boosts bought when the
// turns run out: each placed booster lands with a sparkle and its own
// placement look; the start boosts' pause sweeps a brush over the board.
// Made once by the level round view and bound to each round.
class StartAndFailBoostsView final : public Match3::IStartBonusMechListener {
public:
    StartAndFailBoostsView() = default;
    StartAndFailBoostsView(const StartAndFailBoostsView&) = delete;
    StartAndFailBoostsView& operator=(const StartAndFailBoostsView&) = delete;

    // Listens to the start-bonus mech (none in a round without one) until Clear.
    void Load(Match3::StartBonusMech* startBonusMech, Match3::ProgressionMech* progressionMech);
    void Clear();

    void OnStartBoostSpawn(Match3::BoardCell& cell, Match3::Tile& boostTile) override;
    // The show of the double-jet boost needs the level's boost and bee
    // panels, which this game's interface does not have yet.
    void OnDoubleJetFlightActivate() override {}
    void OnBrushSpawn() override;

    // The sparkle at the cell, then the tile view's start-spawn look.
    static void OnBoostSpawn(const Match3::BoardCell& cell, const Match3::Tile& tile);

    Match3::StartBonusMech* StartBonusMech() const { return _startBonusMech; }

private:
    Match3::StartBonusMech* _startBonusMech = nullptr;
    Match3::ProgressionMech* _progressionMech = nullptr;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
