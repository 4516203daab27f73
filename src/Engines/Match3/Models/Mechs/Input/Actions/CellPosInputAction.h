#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

#include <string_view>

namespace Norvellan::Match3 {

// An input action aimed at one cell: its replay parameters are the cell, its
// text form a fixed text followed by the cell.
class CellPosInputAction : public Match3Core::BaseInputAction {
public:
    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    Match3Core::GridCell Pos;

protected:
    // textPrefix must outlive the action (a literal).
    CellPosInputAction(int id, std::string_view textPrefix, const Match3Core::GridCell& pos)
        : BaseInputAction(id), Pos(pos), _textPrefix(textPrefix)
    {
    }

private:
    std::string_view _textPrefix;
};

} // namespace Norvellan::Match3
