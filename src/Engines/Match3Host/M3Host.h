#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Norvellan::Match3 {

// The round host behind apps/m3: plays a level (and a replay) outside the
// game, for tests, bots and people checking a level or a replay, and prints
// the outcome as one JSON object with a fixed key order. It runs on the
// engine object that is alive (the game's M3 in the app, a test engine in the
// tests). Bad input - a level or replay file, a replay text, the command line
// - ends in an exit code and a message, never in a crash.
class M3Host {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_ENGINE_FAULT = 1;
    static constexpr int EXIT_LEVEL_NOT_LOADED = 2;
    static constexpr int EXIT_REPLAY_NOT_DECODED = 3;
    static constexpr int EXIT_USAGE = 64;

    static constexpr int DEFAULT_SEED = 1;
    // The host plays no round past this round time (24 hours): recorded
    // actions after it are not played, and a round still moving there is a fault.
    static constexpr int MAX_ROUND_TIME = 24 * 60 * 60 * 1000;
    // The clock advances in steps of this many ms while the round settles.
    static constexpr int SETTLE_STEP_TIME = 100;

    // Runs one command: the arguments after the program name. The JSON goes
    // to out, messages to err; the answer is the exit code.
    static int Run(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err);

    static std::string HelpText();
};

} // namespace Norvellan::Match3
