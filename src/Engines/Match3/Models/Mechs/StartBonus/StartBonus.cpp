/*
 * Names bonus types for messages and carries a bonus's event type through replay data. Writing and
 * reading must stay mirror images, since the reader takes values in the order they were written.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"

#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

std::string StartBonusTypeName(StartBonusType type)
{
    switch (type) {
    case StartBonusType::None: return "None";
    case StartBonusType::BoostTileSpawn: return "BoostTileSpawn";
    case StartBonusType::DoubleJet: return "DoubleJet";
    case StartBonusType::ExtraTurns: return "ExtraTurns";
    }
    return std::to_string(static_cast<int>(type));
}

void StartBonus::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    // A half byte holds 0 to 15, so the event types 0 to 3 fit.
    writer.WriteHalfByte(static_cast<int>(eventType));
}

void StartBonus::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    eventType = static_cast<StartBonusEventType>(reader.ReadHalfByte());
}

} // namespace Norvellan::Match3
