#pragma once

#include <string>
#include <vector>

namespace Norvellan::Game {

// The player's way to customer support: a mail to the build's support
// address, pre-filled with what support needs to find the player (project,
// locale, player id, platform, build). Without an address nothing opens.
class GameFeedback {
public:
    GameFeedback() = delete;

    // mailBodyPrefix: a localised text, or empty.
    static void Open(const std::string& mailBodyPrefix);
    // The mail prefixes of the forms asked for, in order.
    static const std::vector<std::string>& OpenedForms();
    static void ResetForTests();
};

} // namespace Norvellan::Game
