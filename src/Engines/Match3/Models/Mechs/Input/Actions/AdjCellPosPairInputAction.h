#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

#include <string_view>

namespace Norvellan::Match3 {

// An input action that moves something from a cell to its side neighbour.
// The replay stores the first cell and the direction letter, so only side
// neighbours can be written ("positions must be adjacent").
class AdjCellPosPairInputAction : public Match3Core::BaseInputAction {
public:
    // textPrefix + "{from} -> {to}".
    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    Match3Core::GridCell FromPos;
    Match3Core::GridCell ToPos;

protected:
    // textPrefix must outlive the action (a literal).
    AdjCellPosPairInputAction(int id, std::string_view textPrefix, const Match3Core::GridCell& fromPos,
                              const Match3Core::GridCell& toPos)
        : BaseInputAction(id), FromPos(fromPos), ToPos(toPos), _textPrefix(textPrefix)
    {
    }

private:
    std::string_view _textPrefix;
};

} // namespace Norvellan::Match3
