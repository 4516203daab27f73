#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

namespace Norvellan::Match3 {

// Debug: puts a plain tile of a colour into a cell, in place of its tile.
class DbgSpawnSimpleTileAction final : public Match3Core::BaseInputAction {
public:
    DbgSpawnSimpleTileAction() : DbgSpawnSimpleTileAction(Match3Core::GridCell::ZERO, 0) {}
    DbgSpawnSimpleTileAction(const Match3Core::GridCell& pos, int colorId);

    // "dbg spawn simple tile ({colour name}) at {pos}"; the colour's number
    // when the engine has no such colour.
    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    Match3Core::GridCell Pos;
    int ColorId;
};

} // namespace Norvellan::Match3
