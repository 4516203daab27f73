#pragma once

#include <cstdint>

// The floor the engine's bot round is measured against: a plain match-3
// round on a 9×9 board of six colours with no timeline, no mechs and no
// processes — a random valid swap, matches of three or more in a line
// cleared, tiles falling, the top refilled, cascades until the board rests,
// for a fixed number of moves.
namespace Norvellan::Bench {

struct BarePlayoutResult {
    int movesMade = 0;
    int tilesCleared = 0;
};

BarePlayoutResult PlayBareRound(std::uint64_t seed, int moves = 25);

} // namespace Norvellan::Bench
