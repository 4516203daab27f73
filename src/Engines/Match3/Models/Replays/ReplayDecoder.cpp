/*
 * Fills a Replay from the game's part of the replay text. The leading version number decides which
 * blocks follow, and the reader moves forward with each call, so the calls must keep the order in
 * which ReplayEncoder writes.
 */
#include "Engines/Match3/Models/Replays/ReplayDecoder.h"

#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusFactory.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"

#include <stdexcept>

namespace Norvellan::Match3 {

void ReplayDecoder::ReadExtraData(Match3Core::BaseReplayDataReader& reader, Replay& replay) const
{
    const int formatVersion = reader.ReadByte();
    if (formatVersion < 1 || formatVersion > 3)
        ThrowDecodeError(DecodeErrorType::UnknownVersion);

    reader.ReadSmallCollection(replay.startBoostsInfos, [&reader] {
        // The text holds only the boost's type; the true flag is supplied here, not read.
        return StartAndFailBoostsInfo(static_cast<StartAndFailBoostsType>(reader.ReadHalfByte()), true);
    });
    reader.ReadSmallCollection(replay.winStreakStartBonuses, [&reader] {
        const auto type = static_cast<StartBonusType>(reader.ReadHalfByte());
        std::shared_ptr<StartBonus> bonus;
        // Only the factory's invalid_argument, raised for a type it does not know, is turned into
        // a decode error.
        try {
            bonus = StartBonusFactory::CreateStartBonus(type);
        } catch (const std::invalid_argument&) {
            ThrowDecodeError(DecodeErrorType::NotSupportedData);
        }
        // The bonus reads its own parameters, which must be used up before the next bonus's type
        // can be read.
        bonus->ReadParamsWithReader(reader);
        return bonus;
    });

    // Blocks missing from an older version are not assigned, so their fields keep what the replay
    // held before.
    if (formatVersion >= 2) {
        reader.ReadSmallCollection(replay.genColorWeightOverrides, [&reader] {
            GenColorWeightOverride item;
            item.colorId = reader.ReadHalfByte();
            item.weight = reader.ReadSmartLongInt();
            return item;
        });
        replay.turnCountOverride = reader.ReadByte();
    }
    if (formatVersion >= 3) {
        replay.swapDuration = reader.ReadWord();
        replay.gravityMaxVel = reader.ReadFloat();
        replay.gravityAcc = reader.ReadFloat();
        replay.jetFlightDurationCoef1 = reader.ReadWord();
        replay.jetFlightDurationCoef2 = reader.ReadWord();
        replay.jetFlightMaxTotalDuration1 = reader.ReadWord();
        replay.jetFlightMaxTotalDuration2 = reader.ReadWord();
    }
    // The level's place ends the data in versions 1 to 3 alike; version 1 comes here straight
    // after the bonuses.
    replay.levelId = reader.ReadWord();
    replay.levelLib = reader.ReadHalfByte();
}

} // namespace Norvellan::Match3
