/*
 * Writes the game's part of the replay text in one fixed layout, with no branches for older
 * versions. A change of order or content here needs a new FORMAT_VERSION and a matching branch and
 * version limit in ReplayDecoder, which still reads the earlier layouts.
 */
#include "Engines/Match3/Models/Replays/ReplayEncoder.h"

#include <stdexcept>

namespace Norvellan::Match3 {

void ReplayEncoder::WriteExtraData(Match3Core::BaseReplayDataWriter& writer, const Replay& replay) const
{
    writer.WriteByte(FORMAT_VERSION);
    writer.WriteSmallCollection(replay.startBoostsInfos, [&writer](const StartAndFailBoostsInfo& boost) {
        writer.WriteHalfByte(static_cast<int>(boost.Type()));
    });
    writer.WriteSmallCollection(replay.winStreakStartBonuses, [&writer](const std::shared_ptr<StartBonus>& bonus) {
        // The throw comes after earlier fields have gone to the writer, so its output is then
        // incomplete.
        if (!bonus)
            throw std::invalid_argument("bonus required");
        // The type goes before the parameters because the decoder must create the bonus before
        // that bonus can read them.
        writer.WriteHalfByte(static_cast<int>(bonus->type));
        bonus->WriteParamsWithWriter(writer);
    });
    writer.WriteSmallCollection(replay.genColorWeightOverrides, [&writer](const GenColorWeightOverride& item) {
        writer.WriteHalfByte(item.colorId);
        writer.WriteSmartLongInt(item.weight);
    });
    writer.WriteByte(replay.turnCountOverride);
    writer.WriteWord(replay.swapDuration);
    writer.WriteFloat(replay.gravityMaxVel);
    writer.WriteFloat(replay.gravityAcc);
    writer.WriteWord(replay.jetFlightDurationCoef1);
    writer.WriteWord(replay.jetFlightDurationCoef2);
    writer.WriteWord(replay.jetFlightMaxTotalDuration1);
    writer.WriteWord(replay.jetFlightMaxTotalDuration2);
    writer.WriteWord(replay.levelId);
    writer.WriteHalfByte(replay.levelLib);
}

} // namespace Norvellan::Match3
