/*
 * Holds the text and replay forms of an action on two neighbouring cells, which travel through the
 * replay as one pair.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/AdjCellPosPairInputAction.h"

#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

std::string AdjCellPosPairInputAction::PerformToString() const
{
    return std::string(_textPrefix) + FromPos.ToString() + " -> " + ToPos.ToString();
}

void AdjCellPosPairInputAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    writer.WriteAdjCellPosPair(FromPos, ToPos);
}

void AdjCellPosPairInputAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    // The pair is read in one call, mirroring the single write, and keeps its order: first the
    // start, then the target.
    const auto [fromPos, toPos] = reader.ReadAdjCellPosPair();
    FromPos = fromPos;
    ToPos = toPos;
}

} // namespace Norvellan::Match3
