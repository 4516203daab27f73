#pragma once

#include "Game/Player/Controllers/BattlePass/BattlePass.h"

#include <string>

namespace Norvellan::Game {

class ControlClient;
namespace Locale {
struct WindowsLocale;
}

// What the pass variants' hooks share: they differ in names only.
class BattlePassHooks {
public:
    BattlePassHooks() = delete;

    // A value of the control library's client section; the default without one.
    template <typename T>
    static T ControlValue(T ControlClient::*member)
    {
        const ControlClient* client = Client();
        return client ? client->*member : T{};
    }
    static const ControlClient* Client();
    // The windows' texts of the current locale; none before the library loads.
    static const Locale::WindowsLocale* Windows();
    // prefix + "BigPrizeTransition", "TicketTransition" or "GoldTicketTransition".
    static std::string TicketTransitionName(const BattlePass& pass, const std::string& prefix);
    static void LogTaps(const std::string& place, const std::string& status, int step, const Drops& drop,
                        const char* eventName);
    static void LogTakeDrop(const BattlePass& pass, BattlePassDrop track, const std::string& status, int step,
                            const char* eventName);
    static void LogGiveBigPrize(const Drops& drop, const char* eventName);
};

} // namespace Norvellan::Game
