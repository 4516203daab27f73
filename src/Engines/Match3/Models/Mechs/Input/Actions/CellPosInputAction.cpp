/*
 * Gives single-cell actions, such as the hammer, a shared text form and a replay form of one cell.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"

#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

std::string CellPosInputAction::PerformToString() const
{
    return std::string(_textPrefix) + Pos.ToString();
}

void CellPosInputAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    writer.WriteCellPos(Pos);
}

void CellPosInputAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    // Replaces the position the constructor set, which may be just a default.
    Pos = reader.ReadCellPos();
}

} // namespace Norvellan::Match3
