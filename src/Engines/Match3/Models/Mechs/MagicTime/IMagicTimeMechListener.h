#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IBoostTileMech;
class Tile;

// The magic-time view. The booster prices are the mech's own inputs
// (MagicTimeMech::turnsCost, coinsCost), not the view's answer, so a round
// takes the same course with or without a view.
class IMagicTimeMechListener : public Match3Core::IMechListener {
public:
    virtual ~IMagicTimeMechListener() = default;
    // The goals are complete: the view plays its animations and then sends
    // the continue command.
    virtual void OnMagicTimePhase1Started() = 0;
    // The bonus starts (the view may offer a tap to skip).
    virtual void OnMagicTimePhase3Started() = 0;
    // A booster is on its way to the cell.
    virtual void OnSpawnTileGenerated(BoardCell& cellForSpawn) = 0;
    virtual void OnTileSpawnedInCell(Tile& tileForSpawn, BoardCell& cellForSpawn) = 0;
    // A booster leaves the board during the bonus (the view flies a coin).
    virtual void OnBoostTileTrigger(Tile& boostTile, IBoostTileMech& mech) = 0;
    virtual void OnMagicTimePhase3Ended() = 0;
    // boosts: the mech ids the estimate drew for the turns left at the
    // bonus's start; the turns used and left.
    virtual void OnEndCalled(bool magicTimeSkipped, const std::vector<int>& boosts, int currentTurnsCount,
                             int leftTurnsCount) = 0;
    // The mech ids of the boosters on the page when the bonus starts.
    virtual void LogBoosts(const std::vector<int>& boostList) = 0;
};

} // namespace Norvellan::Match3
