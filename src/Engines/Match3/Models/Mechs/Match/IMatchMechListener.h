#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class MatchDetectionData;
class Tile;

// The view of the match mech. Each executed match calls all three once, in
// this order; the model never waits for the view.
class IMatchMechListener : public Match3Core::IMechListener {
public:
    virtual ~IMatchMechListener() = default;
    virtual void OnMatch(const MatchDetectionData& detectionData) = 0;
    // Null when the match made no bonus tile.
    virtual void OnMatchTriedToGenerateBoostTile(Tile* boostTile) = 0;
    virtual void OnMatchEnded() = 0;
};

} // namespace Norvellan::Match3
