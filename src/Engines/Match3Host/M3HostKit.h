#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class FailProlongMech;
class Level;
class LevelRound;
class MagicTimeMech;

// What the round host's commands (run, decode, bot) share, so that they read
// files, import and load levels, settle rounds and report them one way.
class M3HostKit {
public:
    using Json = nlohmann::ordered_json;

    // A failure that ends the command with its exit code (M3Host::EXIT_*)
    // and message.
    class Exit : public std::runtime_error {
    public:
        Exit(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
        int Code() const { return _code; }

    private:
        int _code;
    };
    // A level a round refuses while it loads: "level does not load: REASON";
    // InFile is the same failure naming the file ("FILE: REASON").
    class RoundNotLoaded : public Exit {
    public:
        explicit RoundNotLoaded(const std::string& reason);
        Exit InFile(const std::string& fileName) const;

    private:
        std::string _reason;
    };

    struct Goal {
        int id = 0;
        int left = 0;
        int total = 0;
    };

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> ReadFile(const std::string& fileName);
    // The level file's text; Exit "level does not load" naming the file when
    // there is none or it cannot be read (import code 1).
    static std::string ReadLevelFile(const std::string& fileName);
    // The level text imported; Exit "level does not load: FILE: REASON
    // (import code N)" when it does not import, the reason naming the block
    // and the cell where it has them.
    static std::unique_ptr<Level> ImportLevel(const std::string& levelText, const std::string& levelFileName);
    // Loads the round from the level. A loading code other than 0, and a
    // fault a mech raises while it reads bad level data, are RoundNotLoaded
    // ("goal: goal provider mech is not found"); the round's own checks (an
    // engine without an input mech) stay engine faults.
    static void LoadRound(LevelRound& round, Level& level);

    // One line of JSON; texts from outside that are not UTF-8 do not stop it.
    static std::string Dump(const Json& json);

    // At rest with no recorded input waiting. A round that waits for the
    // answer to the out-of-turns offer is at rest too: nothing moves until
    // the answer comes.
    static bool IsSettled(const LevelRound& round, const FailProlongMech* failProlongMech);
    // Runs the clock in steps of stepTime ms, never past endTime, until the
    // round is settled, answering where a view would move the round on.
    // True when it settled.
    static bool Settle(LevelRound& round, int stepTime, int endTime, const FailProlongMech* failProlongMech,
                       const MagicTimeMech* magicTimeMech);

    // Plays a round loaded for replay playback as "m3 run" does: the recorded
    // actions at their stamps, then the clock until the round is at rest.
    // False when recorded actions lay past M3Host::MAX_ROUND_TIME and were not
    // played; a round that played everything and never came to rest is a fault.
    static bool PlayBack(LevelRound& round);

    // "won", "lost", "quit" or "playing".
    static std::string ResultName(const LevelRound& round);
    // The round goals in level order: provider mech id, count left, total.
    static std::vector<Goal> RoundGoals(const LevelRound& round);
    static Json GoalsJson(const std::vector<Goal>& goals);

    // The board text ("m3 bot --board"), a row a line, a symbol a cell,
    // separated by spaces: R O Y G B P a simple tile of that colour (x one
    // without colour); a booster by its shape: - and | a horizontal and a
    // vertical line (+ one with neither), * a bomb, ^ a jet, @ a colour bomb;
    // ? another element; . an empty cell; # a disabled one. A cell in the
    // words of "m3 run"'s board JSON:
    struct CellText {
        bool enabled = true;
        // The tile's block name ("simple-tile", "line", "bomb", ...); empty
        // for no tile, "?" for an element the text does not name.
        std::string tile;
        // A simple tile's colour id 1 to 6; 0 without colour.
        int color = 0;
        // A line's "hor", "ver" or "none".
        std::string orient;
    };
    static CellText CellTextOf(const BoardCell* cell);
    static char CellSymbol(const CellText& cell);
    // The board, a line a row top to bottom: a cell's symbol, a space between two.
    static std::vector<std::string> BoardText(const LevelRound& round);
    // The same lines in one string, each ended by a newline: what one
    // allocation holds, where a row's line is past a short string's room.
    static std::string BoardRowsText(const LevelRound& round);
    // The board text read back, a cell a symbol; nothing when a line is not
    // symbols separated by single spaces or holds a symbol the grammar lacks.
    static std::optional<std::vector<std::vector<CellText>>> ParseBoardText(const std::vector<std::string>& lines);

    // The round's outcome as "m3 run" prints it: load code, seed, time,
    // result, turns, goals, board and the encoded replay.
    static Json RoundJson(const LevelRound& round);

    // Writes "m3: " and the message to err (a bad command line adds where to
    // find help) and answers the exit code.
    static int Report(const Exit& exit, std::ostream& err);
};

} // namespace Norvellan::Match3
