#pragma once

namespace Norvellan::Match3 {

class MatchDetectionData;
class MatchType;
class Tile;

// A mech that makes a bonus tile for a large match (the boosters).
class IMatchBonusTileCreateMech {
public:
    virtual ~IMatchBonusTileCreateMech() = default;
    virtual bool CanCreateBonusTileForMatch(const MatchType& matchType) = 0;
    // A new tile, not on the board yet; the creator may read the record (for
    // example its best pattern).
    virtual Tile& CreateTileForMatch(MatchDetectionData& data) = 0;
};

} // namespace Norvellan::Match3
