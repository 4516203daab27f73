#pragma once

#include "CommonCore/Utils/TimeUtil.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Game {

// The game's one notion of now: the device's UTC seconds shifted by the
// save's debug offset, a server time learned from one ping and then kept as
// an offset until the next pause or resume, and the duration texts of timers.
class TimeUtil : public Core::TimeUtil {
public:
    // Unix seconds plus the save's timeHack while a player with a save exists
    // and the tester's tools are on.
    static std::int32_t GetTimestamp();

    // Forgets the server time; the root calls it on every pause and resume.
    static void ResetCachedServerTime();
    // The server time in seconds: at once when it is known, -1 at once when
    // offline, else after a "ping" (-1 when that fails). onServerError goes
    // to the ping request.
    static void GetCachedServerTime(std::function<void(std::int32_t)> onDone,
                                    std::function<void()> onServerError = {});
    // The server time now, when it is known.
    static std::optional<std::int32_t> CachedServerTime();

    // "1d 2h" from a day on, "42s" under a minute, "2m 5s" under an hour,
    // else "1h 2m 5s", with the unit labels of the locale's shared.time.
    static std::string SecondsToTimeString(std::int32_t seconds);
    // A countdown's clock face: "1:05:09" from an hour on, else "4:07" or
    // "0:09"; a time run out reads "0:00".
    static std::string CountdownText(std::int32_t seconds);
    // The core's short duration text with the locale's unit labels; empty
    // while the locale's texts are not loaded.
    static std::string GetShortTimeInHoursAndMin(std::int32_t timeInSeconds, bool showZeros,
                                                 std::int32_t maxPartToShow);
};

} // namespace Norvellan::Game
