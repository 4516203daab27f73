/*
 * Saves and restores the extra turns bonus for replays, base params first and the count second in
 * both directions.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"

#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

void ExtraTurnsBonus::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    StartBonus::WriteParamsWithWriter(writer);
    // The count has to fit in one byte: 3 does, 300 does not.
    writer.WriteByte(ExtraTurnCount);
}

void ExtraTurnsBonus::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    StartBonus::ReadParamsWithReader(reader);
    ExtraTurnCount = reader.ReadByte();
}

} // namespace Norvellan::Match3
