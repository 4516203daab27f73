/*
 * Packs a signed change of turns into one unsigned replay byte and unpacks it again.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgChangeTurnsAction.h"

#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include <algorithm>

namespace Norvellan::Match3 {

DbgChangeTurnsAction::DbgChangeTurnsAction(int deltaCount)
    : BaseInputAction(InputActionId::DBG_CHANGE_TURNS), DeltaCount(std::clamp(deltaCount, -MAX_DELTA, MAX_DELTA))
{
}

std::string DbgChangeTurnsAction::PerformToString() const
{
    return "dbg change turns by " + std::to_string(DeltaCount);
}

void DbgChangeTurnsAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    // The offset makes the value non-negative: -127 is stored as 1, 0 as 128 and 127 as 255. Code
    // that sets DeltaCount directly must keep it in that range.
    writer.WriteByte(DeltaCount + 128);
}

void DbgChangeTurnsAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    DeltaCount = reader.ReadByte() - 128;
}

} // namespace Norvellan::Match3
