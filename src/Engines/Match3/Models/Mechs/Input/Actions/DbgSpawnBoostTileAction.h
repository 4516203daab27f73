#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

namespace Norvellan::Match3 {

// Debug: puts a booster tile of a booster mech into a cell, in place of its
// tile; the orientation matters for the line only.
class DbgSpawnBoostTileAction final : public Match3Core::BaseInputAction {
public:
    DbgSpawnBoostTileAction() : DbgSpawnBoostTileAction(Match3Core::GridCell::ZERO, 0) {}
    DbgSpawnBoostTileAction(const Match3Core::GridCell& pos, int boostTileMechId,
                            Match3Core::GridOrient boostTileOrient = Match3Core::GridOrient::NONE);

    // "dbg spawn {mech name} tile {(ver)|(hor) for the line} at {pos}"; the
    // mech's number when the registry has no such mech.
    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    Match3Core::GridCell Pos;
    int BoostTileMechId;
    Match3Core::GridOrient BoostTileOrient;
};

} // namespace Norvellan::Match3
