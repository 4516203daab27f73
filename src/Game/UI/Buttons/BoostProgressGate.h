#pragma once

#include <cstdint>

namespace Norvellan::Game {

// Whether the player's progress has reached a boost: enabled from the
// control library's boostsMinLevel of the boost on, free for its tutorial at
// its boostsMinLevelForTutorial while it was never used. Ids 1 to 6 have
// gates (spinner, bees, fireworksAndBomb, hammer, maul, glove); any other id
// is never enabled. Without the library or the player nothing is enabled.
struct BoostProgressGate {
    bool enabled = false;
    bool tutorForThisLevel = false;

    static BoostProgressGate Of(std::int32_t boostId);
};

} // namespace Norvellan::Game
