#pragma once

#include "Engines/Match3Host/M3HostKit.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Match3 {

class Level;
class LevelRound;
class TutorialMech;

// The round host's bot: plays rounds of a level with moves picked from the
// turns the turn searcher finds, one pick stream per round seeded apart from
// the round's randomizer, and declines every offer of more turns. A round's
// course depends only on the level and its seed, so rounds on several
// threads give what one thread gives, and each round's replay played back by
// "m3 run --replay" ends the same.
class M3Bot {
public:
    // A round of the bot, as its JSON line reports it.
    using Goal = M3HostKit::Goal;
    struct RoundOutcome {
        int seed = 0;
        // "won", "lost", "quit" or "playing".
        std::string result;
        int turnsUsed = 0;
        std::vector<Goal> goals;
        int passedTime = 0;
        std::string replay;
        // The final board, rows top to bottom, each ended by a newline (see
        // M3HostKit::BoardRowsText).
        std::string board;
    };

    // Called whenever the board has come to rest before the bot moves, on the
    // thread that plays the round.
    using SettledObserver = std::function<void(const LevelRound& round)>;

    // No round goes past this many moves (a level that never ends).
    static constexpr int MAX_MOVES = 10000;
    // The clock advances in steps of this many ms while a round settles.
    static constexpr int SETTLE_STEP_TIME = 10;

    // Plays one round of the level text with the seed. A level that does not
    // load raises M3HostKit::Exit with its code and message; an engine
    // fault raises M3Exception.
    static RoundOutcome PlayRound(const std::string& levelText, const std::string& levelFileName, int seed,
                                  const SettledObserver& observer = {});
    // The same on a level imported beforehand. A round sets the level's seed
    // and replay binding and only reads the rest, so one level serves any
    // number of rounds one after another (never two at once).
    static RoundOutcome PlayRound(Level& level, int seed, const SettledObserver& observer = {});
    // The same in a clear round made beforehand, left clear again after a
    // round that ends (after a fault it is in no known state: drop it). A
    // round kept for a thread's rounds loads without making its API, timeline
    // and pools again.
    static RoundOutcome PlayRound(LevelRound& round, Level& level, int seed, const SettledObserver& observer = {});
    // PlayRound, then the round's replay played back in the same round as
    // "m3 run --replay" plays it, which must end with the same result, turns,
    // goals, board and replay text; else an M3Exception names the seed and
    // what differs. The round is left clear.
    static RoundOutcome PlayCheckedRound(LevelRound& round, Level& level, int seed, const SettledObserver& observer = {});
    // A clear round of the engine object's kind for PlayRound.
    static std::unique_ptr<LevelRound> CreateRound();
    // The level text imported; a level that does not import raises
    // M3HostKit::Exit with its code and message.
    static std::unique_ptr<Level> ImportLevel(const std::string& levelText, const std::string& levelFileName);
    // Plays rounds seed, seed + 1, ... on the given number of threads, each
    // thread on its own import of the level; the outcomes are in seed order
    // whatever the threads. With checkPlayback each is PlayCheckedRound.
    static std::vector<RoundOutcome> PlayRounds(const std::string& levelText, const std::string& levelFileName,
                                                int firstSeed, int roundCount, int threadCount,
                                                const SettledObserver& observer = {}, bool checkPlayback = false);

private:
    // The turn searcher, the moves a round tries and the actions that make them.
    struct MoveSearch;

public:
    // The index of the move to make among moveCount, the pick stream's next
    // draw; the stream of a round is seeded from the round's seed alone.
    class MovePicker {
    public:
        explicit MovePicker(int roundSeed);
        int Pick(int moveCount);

    private:
        unsigned long long _state;
    };

    // The bot's choice on a board at rest that waits for the player: the tap
    // on a tutorial step that shows only part of the board, else a move the
    // turn searcher finds, tried in picked order until the round takes one.
    // The round host's rounds play with it, and so does a game window's.
    class RoundPlayer {
    public:
        // On the loaded round, which must outlive it; the pick stream seeded from seed.
        RoundPlayer(LevelRound& round, int seed);
        // Raises M3Exception when the round takes neither the tap nor any move.
        void Act();

    private:
        bool TryMove();

        LevelRound& _round;
        MoveSearch& _moveSearch;
        MovePicker _picker;
        const TutorialMech* _tutorialMech;
    };

    // "m3 bot LEVEL.json [--seed N] [--rounds K] [--threads T] [--replays DIR]
    // [--board] [--check]": one JSON line per round, then a summary line. The answer is
    // the host's exit code.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

private:
    // PlayRound's play, leaving the round loaded; its view answers are gone
    // before the round is cleared.
    static RoundOutcome PlayLoadedRound(LevelRound& round, Level& level, int seed, const SettledObserver& observer);

};

} // namespace Norvellan::Match3
