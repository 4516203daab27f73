/*
 * Writes the part of a replay text that the projects share, appending it to a writer the caller
 * owns, so that a derived encoder can add its extra data to the same text afterwards. The order of
 * the writes must match the order of the reads in the decoder's ReadReplay.
 */
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Norvellan::Match3Core {

void BaseReplayEncoder::WriteReplay(BaseReplayDataWriter& writer, const BaseReplay& replay)
{
    const std::string_view projectCode = BaseM3::Get().ProjectNameCode();
    // The decoder reads exactly three characters here, so another length would shift the fields
    // after it.
    if (projectCode.size() != 3)
        throw std::invalid_argument("project code length must be equal to 3");

    writer.WriteChar('R');
    writer.WriteString(projectCode);
    writer.WriteByte(BASE_FORMAT_VERSION);
    // Both versions must lie in 0 to 65535, or WriteWord throws.
    writer.WriteWord(replay.version);
    writer.WriteWord(replay.minorVersion);
    writer.WriteLongInt(replay.randomSeed);

    const auto& items = replay.inputActionLogItems;
    const std::size_t count = std::min(items.size(), static_cast<std::size_t>(MAX_ACTION_COUNT));
    // About what a replay of that many moves takes, extra data included.
    writer.Reserve(writer.GetResult().size() + 64 + 16 * count);
    writer.WriteWord(static_cast<int>(count));
    // Starting from zero, the first action stores its full time. A time of 10 after 25 gives -15,
    // written as ZFFFFFFF1.
    std::uint32_t previousTime = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const BaseInputActionLogItem& item = items[i];
        if (!item.action)
            throw std::invalid_argument("action required");
        // Wrapping difference: the decoder's wrapping sum gives the time back
        // even for a log whose times go backwards.
        const auto time = static_cast<std::uint32_t>(item.time);
        writer.WriteSmartLongInt(static_cast<std::int32_t>(time - previousTime));
        previousTime = time;
        writer.WriteSmartByte(item.action->id);
        item.action->WriteParamsWithWriter(writer);
    }
}

} // namespace Norvellan::Match3Core
