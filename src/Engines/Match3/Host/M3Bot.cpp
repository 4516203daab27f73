/*
 * Plays rounds of a level without a view and reports how each ended, as JSON lines followed by a
 * summary. Run parses the arguments and reads the level, PlayRounds shares the seeds out among
 * threads, and PlayRound repeats one cycle: let the round come to rest, check for an end, answer
 * an offer or make a move. Moves come from the turn searcher and are chosen by a picker seeded
 * with the round's own seed, so a round's choices do not depend on other rounds or on the thread
 * count. Failures travel as exceptions and become exit codes in Run.
 */
#include "Engines/Match3/Host/M3Bot.h"

#include "Engines/Match3/Host/M3Host.h"
#include "Engines/Match3/Host/M3ViewAnswers.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Norvellan::Match3 {

namespace {

using Json = nlohmann::ordered_json;

constexpr int EXIT_OK = M3Host::EXIT_OK;
constexpr int EXIT_ENGINE_FAULT = M3Host::EXIT_ENGINE_FAULT;
constexpr int EXIT_LEVEL_NOT_LOADED = M3Host::EXIT_LEVEL_NOT_LOADED;
constexpr int EXIT_USAGE = M3Host::EXIT_USAGE;
// The longest a round may take to come to rest after a move (24 hours).
constexpr int MAX_SETTLE_TIME = 24 * 60 * 60 * 1000;

// Thrown to end the command with this exit code and message. It does not derive from
// std::exception, so only the handler for this type at the end of Run takes it.
struct BotExit {
    int code;
    std::string message;
};

// The level could not be imported or loaded.
class LevelNotLoaded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An empty levelFile means none was given yet; ParseOptions uses that to refuse both a second file
// and a missing one.
struct BotOptions {
    std::string levelFile;
    int seed = 1;
    int rounds = 1;
    int threads = 1;
    std::optional<std::string> replaysDir;
    bool board = false;
};

int ParseCount(const std::string& option, const std::string& text, int minValue)
{
    const std::optional<int> value = M3Host::ParseWholeNumber(text, minValue);
    if (!value)
        throw BotExit{EXIT_USAGE, option + " takes a whole number from " + std::to_string(minValue)
                                      + " to 2147483647, not \"" + text + "\""};
    return *value;
}

BotOptions ParseOptions(const std::vector<std::string>& args)
{
    BotOptions options;
    // Starts at 1: the first element is not read as an option or a file.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on, so the value is not parsed as an argument of its own. Whatever comes next is
        // taken, even text beginning with "--". arg still refers to the option, which the messages
        // name.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw BotExit{EXIT_USAGE, arg + " needs a value"};
            return args[++i];
        };
        if (arg == "--seed")
            options.seed = ParseCount(arg, value(), 0);
        else if (arg == "--rounds")
            options.rounds = ParseCount(arg, value(), 1);
        else if (arg == "--threads")
            options.threads = ParseCount(arg, value(), 1);
        else if (arg == "--replays")
            options.replaysDir = value();
        else if (arg == "--board")
            options.board = true;
        else if (arg.rfind("--", 0) == 0 || !options.levelFile.empty())
            throw BotExit{EXIT_USAGE, "unexpected argument \"" + arg + "\""};
        else
            options.levelFile = arg;
    }
    if (options.levelFile.empty())
        throw BotExit{EXIT_USAGE, "bot needs a level file"};
    // Seeds of later rounds stay within the randomizer's range.
    if (static_cast<long long>(options.seed) + options.rounds - 1 > 2147483646LL)
        throw BotExit{EXIT_USAGE, "--seed plus --rounds goes past the largest seed"};
    // After the check above, the seed of each round fits an int, so PlayRounds can add the round's
    // index without widening.
    return options;
}

std::string ReadFile(const std::string& fileName)
{
    // Binary mode hands the importer the file's bytes without line-end conversion.
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw BotExit{EXIT_LEVEL_NOT_LOADED, "level does not load: cannot read " + fileName};
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// At rest with nothing recorded waiting; a round that waits for the answer
// to the out-of-turns offer is at rest too.
bool IsSettled(const LevelRound& round, const FailProlongMech* failProlongMech)
{
    return !round.IsReplayPlaybackMode()
        && (round.AreAllMechIsStable() || (failProlongMech && failProlongMech->HasPendingRequest()));
}

void Settle(LevelRound& round, const FailProlongMech* failProlongMech, const MagicTimeMech* magicTimeMech)
{
    // The limit runs in the round's own time, not the wall clock, and starts anew with each call.
    const int end = round.PassedTime() + MAX_SETTLE_TIME;
    // The state is tested again after each answer and each step, so no time is added once the
    // round is at rest.
    while (!IsSettled(round, failProlongMech)) {
        if (round.PassedTime() >= end)
            throw Match3Core::M3Exception("m3 bot", "round did not come to rest in " + std::to_string(MAX_SETTLE_TIME) + " ms");
        // Where a view would move the round on, the bot answers as it does.
        if (M3ViewAnswers::TryAnswerMagicTimeContinue(round, magicTimeMech))
            continue;
        round.Update(M3Bot::SETTLE_STEP_TIME);
    }
}

const FinishMechFinishReason* FinishReason(const LevelRound& round)
{
    // Null both for a round still going and for a level without this mech; PlayRound plays on in
    // either case.
    const auto* finishMech = round.FindMech<FinishMech>();
    return finishMech ? finishMech->RoundFinishReason() : nullptr;
}

bool AllRoundGoalsComplete(const LevelRound& round)
{
    const auto* goalMech = round.FindMech<GoalMech>();
    // An empty goal list does not count as complete, otherwise a level without goals would end
    // before its first move.
    return goalMech && !goalMech->RoundGoals().empty() && goalMech->TestAllRoundGoalsCompleted();
}

bool InputEnabled(const LevelRound& round)
{
    const auto* inputMech = round.FindMech<InputMech>();
    // A level without an input mech counts as open to moves.
    return inputMech == nullptr || inputMech->IsInputEnabled();
}

// The moves the turn searcher finds, tried in picked order until the round
// takes one.
bool MakeMove(LevelRound& round, TurnSearcher& searcher, M3Bot::MovePicker& picker)
{
    // Searched anew for each move, since the last one changed the board.
    searcher.Search();
    std::vector<TurnSearcher::TurnInfo> turns = searcher.Turns();
    while (!turns.empty()) {
        const auto picked = turns.begin() + picker.Pick(static_cast<int>(turns.size()));
        if (round.TryTriggerInputAction(TurnSearcher::TurnToInputAction(*picked)))
            return true;
        // A refused move leaves the list, so it cannot be drawn twice and the loop ends after at
        // most as many tries as there were moves.
        turns.erase(picked);
    }
    // Either no move was found or the round refused them all; PlayRound treats both as a fault.
    return false;
}

M3Bot::RoundOutcome Outcome(const LevelRound& round)
{
    M3Bot::RoundOutcome outcome;
    outcome.seed = round.RandomSeed();
    // No finish reason gives "playing", which is also the result when PlayRound stops at completed
    // goals or closed input before the round has finished.
    const FinishMechFinishReason* reason = FinishReason(round);
    outcome.result = reason ? std::string(reason->Name()) : std::string("playing");
    if (const auto* turnMech = round.FindMech<TurnMech>())
        outcome.turnsUsed = turnMech->TurnsCountBalance.CurrentCount;
    outcome.goals = M3Bot::RoundGoals(round);
    outcome.passedTime = round.PassedTime();
    outcome.replay = round.GetEncodedReplay();
    outcome.board = M3Bot::BoardText(round);
    return outcome;
}

Json OutcomeJson(const M3Bot::RoundOutcome& outcome)
{
    // The ordered JSON type keeps the keys in the order set here. The board is left out; Run
    // prints it separately.
    Json json;
    json["seed"] = outcome.seed;
    json["result"] = outcome.result;
    json["turnsUsed"] = outcome.turnsUsed;
    Json goals = Json::array();
    for (const M3Bot::Goal& goal : outcome.goals)
        goals.push_back(Json{{"id", goal.id}, {"left", goal.left}, {"total", goal.total}});
    json["goals"] = std::move(goals);
    json["passedTime"] = outcome.passedTime;
    json["replay"] = outcome.replay;
    return json;
}

std::string Dump(const Json& json)
{
    // Indent -1 keeps the object on one line, which the line-by-line output needs. Bytes that are
    // not UTF-8 are replaced; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void WriteReplay(const std::filesystem::path& dir, const M3Bot::RoundOutcome& outcome)
{
    // Seeds within one run differ, so its rounds do not overwrite each other; a file left by an
    // earlier run is replaced.
    const std::filesystem::path path = dir / ("seed-" + std::to_string(outcome.seed) + ".txt");
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << outcome.replay << '\n';
    // One test covers both opening and writing, because a stream that failed to open ignores the
    // output and stays failed.
    if (!file)
        throw BotExit{EXIT_ENGINE_FAULT, "cannot write the replay file " + path.string()};
}

} // namespace

// The seed is made unsigned at 32 bits before it is widened, so a negative one does not fill the
// upper half with ones.
M3Bot::MovePicker::MovePicker(int roundSeed)
    // Its own stream: a fixed offset keeps it apart from the round's
    // randomizer, which starts from the same seed.
    : _state(static_cast<unsigned long long>(static_cast<unsigned int>(roundSeed)) ^ 0x6D33626F74ULL)
{
}

int M3Bot::MovePicker::Pick(int moveCount)
{
    // SplitMix64: fixed arithmetic, the same draws on every platform.
    _state += 0x9E3779B97F4A7C15ULL;
    // The mixing works on a copy; the state itself moves on only by the constant added above.
    unsigned long long z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The remainder is taken before the cast, so the result lies in 0 to moveCount - 1: three
    // moves give 0, 1 or 2. A count of zero or less also gives 0, which is no valid index then, so
    // MakeMove calls this only while its list has entries.
    return moveCount > 0 ? static_cast<int>(z % static_cast<unsigned long long>(moveCount)) : 0;
}

std::unique_ptr<Level> M3Bot::ImportLevel(const std::string& levelText, const std::string& levelFileName)
{
    auto level = std::make_unique<Level>();
    // Both handlers turn the fault into LevelNotLoaded, so callers need to know one type. The
    // engine's own exception comes first to get its code into the message.
    try {
        const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, levelFileName, 0);
        level->Import(*importer);
    } catch (const Match3Core::M3Exception& fault) {
        throw LevelNotLoaded("import code " + std::to_string(fault.Code()) + ": " + fault.Message());
    } catch (const std::exception& error) {
        throw LevelNotLoaded(error.what());
    }
    return level;
}

M3Bot::RoundOutcome M3Bot::PlayRound(const std::string& levelText, const std::string& levelFileName, int seed,
                                     const SettledObserver& observer)
{
    const std::unique_ptr<Level> level = ImportLevel(levelText, levelFileName);
    return PlayRound(*level, seed, observer);
}

M3Bot::RoundOutcome M3Bot::PlayRound(Level& level, int seed, const SettledObserver& observer)
{
    // A level used for several rounds still holds the previous round's seed and replay, so both
    // are set again before the round loads it.
    level.LoadRandomSeed(seed);
    level.Replay().LoadForRecord();

    LevelRound round(Match3Core::BaseM3::Get().CreateMechApi());
    const int code = round.Load(level);
    if (code != 0)
        throw LevelNotLoaded("code " + std::to_string(code) + ": " + Match3Core::BaseM3::Get().GetLoadingResultMessageByCode(code));
    // Not read below, but kept as a named object so that it lasts through the play loop. Declared
    // after the round, it is destroyed before it.
    const M3ViewAnswers viewAnswers(round);

    // The searcher needs this concrete type, so a round with another api cannot be played.
    auto* api = dynamic_cast<MechApi*>(&round.GetBaseMechApi());
    if (api == nullptr)
        throw Match3Core::M3Exception("m3 bot", "the round has another mech api");
    // Looked up once for the whole round; null when the level has no such mech, which Settle and
    // the loop allow for.
    const auto* failProlongMech = round.FindMech<FailProlongMech>();
    const auto* magicTimeMech = round.FindMech<MagicTimeMech>();
    TurnSearcher searcher;
    searcher.Load(*api);
    MovePicker picker(seed);

    // The count also goes up when an offer is answered, because continue runs the increment.
    for (int moves = 0;; ++moves) {
        Settle(round, failProlongMech, magicTimeMech);
        if (FinishReason(round) != nullptr)
            break;
        // A waiting offer counts as rest, so Settle returns with it open. It is answered with
        // false and no boosts, and the loop settles the round again before it looks for a finish.
        if (failProlongMech != nullptr && failProlongMech->HasPendingRequest()) {
            if (!round.TryTriggerInputAction(std::make_shared<AnswerProlongAction>(false, std::vector<StartAndFailBoostsType>{})))
                throw Match3Core::M3Exception("m3 bot", "the round refused the answer to its offer of more turns");
            continue;
        }
        // Every goal done: the round has nothing left for the player.
        if (AllRoundGoalsComplete(round) || !InputEnabled(round))
            break;
        // Called at each rest where a move is due, so the observer sees neither the final board
        // nor a rest that waits for an answer.
        if (observer)
            observer(round);
        // Stops a round that never finishes from holding its thread forever.
        if (moves >= MAX_MOVES)
            throw Match3Core::M3Exception("m3 bot", "round still going after " + std::to_string(MAX_MOVES) + " moves");
        if (!MakeMove(round, searcher, picker))
            throw Match3Core::M3Exception("m3 bot", "no move on a settled board that the round goes on with");
    }
    return Outcome(round);
}

std::vector<M3Bot::RoundOutcome> M3Bot::PlayRounds(const std::string& levelText, const std::string& levelFileName,
                                                   int firstSeed, int roundCount, int threadCount,
                                                   const SettledObserver& observer)
{
    // Sized in advance so that each round has its own slot: threads write without a lock, and the
    // results stand in seed order whichever thread finishes first. A negative count is raised to
    // 0, as it would turn into a huge size.
    std::vector<RoundOutcome> outcomes(static_cast<std::size_t>(std::max(roundCount, 0)));
    if (roundCount <= 0)
        return outcomes;
    // A round never changes the level beyond its seed and replay binding, so
    // each thread imports it once rather than once a round.
    const int workers = std::clamp(threadCount, 1, roundCount);
    // A single worker runs on the caller's thread, and its first failure ends the run at once.
    if (workers == 1) {
        const std::unique_ptr<Level> level = ImportLevel(levelText, levelFileName);
        for (int i = 0; i < roundCount; ++i)
            outcomes[static_cast<std::size_t>(i)] = PlayRound(*level, firstSeed + i, observer);
        return outcomes;
    }

    // Each increment hands out an index once, so no round is played twice; a thread stops when its
    // index reaches roundCount.
    std::atomic<int> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    // Starts past the last index, so the first failure to arrive is always recorded.
    int failedRound = roundCount;
    const auto work = [&] {
        // One level per thread, because PlayRound writes the seed and the replay into it.
        std::unique_ptr<Level> level;
        // The handler sits inside the loop: an exception leaving the thread would end the process,
        // and later indexes are still played after a failure.
        for (int i = next++; i < roundCount; i = next++) {
            try {
                // A failed import is the failure of the round that tried it.
                if (!level)
                    level = ImportLevel(levelText, levelFileName);
                // With several workers the observer is called on their threads, possibly at the
                // same time, so it must guard any state it shares.
                outcomes[static_cast<std::size_t>(i)] = PlayRound(*level, firstSeed + i, observer);
            } catch (...) {
                // The first failing round in seed order is reported, as one
                // thread would have reported it.
                const std::lock_guard lock(failureMutex);
                // If round 5 fails and then round 2, round 2 replaces it; in the other order round
                // 5 is ignored.
                if (i < failedRound) {
                    failedRound = i;
                    failure = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers));
    for (int t = 0; t < workers; ++t)
        threads.emplace_back(work);
    // All threads are joined before failure is read, which is why the test below needs no lock.
    for (std::thread& thread : threads)
        thread.join();
    // Thrown again on the caller's thread; the outcomes of the rounds that succeeded are dropped.
    if (failure)
        std::rethrow_exception(failure);
    return outcomes;
}

std::vector<M3Bot::Goal> M3Bot::RoundGoals(const LevelRound& round)
{
    std::vector<Goal> goals;
    // A goal without a provider is listed with id 0; a level without the goal mech gives an empty
    // list.
    if (const auto* goalMech = round.FindMech<GoalMech>())
        for (const Match3::Goal* goal : goalMech->RoundGoals())
            goals.push_back({goal->ProviderMech ? goal->ProviderMech->Id() : 0, goal->Progress.LeftCount(),
                             goal->Progress.TotalCount});
    return goals;
}

namespace {

// Boosters by their shape (a line by its direction), any other element '?'.
char OtherTileSymbol(const Tile& tile)
{
    // Lines are recognised by their class, the other boosters by the id of their parent mech. A
    // line neither horizontal nor vertical shows as '+'.
    if (const auto* lineTile = dynamic_cast<const LineTile*>(&tile)) {
        if (lineTile->orient.Id() == Match3Core::GridOrient::HOR.Id())
            return '-';
        return lineTile->orient.Id() == Match3Core::GridOrient::VER.Id() ? '|' : '+';
    }
    switch (tile.ParentMech() ? tile.ParentMech()->Id() : 0) {
    case MechId::BOMB:
        return '*';
    case MechId::JET:
        return '^';
    case MechId::COLOR_BOMB:
        return '@';
    default:
        return '?';
    }
}

} // namespace

std::vector<std::string> M3Bot::BoardText(const LevelRound& round)
{
    // Indexed by colour id, with 0 for a tile that has no colour or an id outside 1 to 6: colour 3
    // gives 'Y', colour 9 gives 'x'.
    static constexpr char COLOR_LETTERS[] = {'x', 'R', 'O', 'Y', 'G', 'B', 'P'};
    std::vector<std::string> rows;
    const auto* board = round.FindMech<BoardMech>();
    if (!board)
        return rows;
    const Match3Core::GridRect& area = board->Area();
    // The bottom row and the right column are exclusive ends.
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        std::string line;
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            if (!line.empty())
                line += ' ';
            const BoardCell* cell = board->GetCell({row, col}, true);
            const Tile* tile = cell ? cell->fixedTile : nullptr;
            // The cell is judged before its tile, so a disabled cell shows '#' whatever lies in
            // it, and the tile is used only once it is known not to be null.
            if (!cell || !cell->IsEnabled())
                line += '#';
            else if (!tile)
                line += '.';
            else if (!tile->ParentMech() || tile->ParentMech()->Id() != MechId::SIMPLE_TILE)
                line += OtherTileSymbol(*tile);
            else
                line += COLOR_LETTERS[tile->hasColor && tile->ColorId() >= 1 && tile->ColorId() <= 6 ? tile->ColorId() : 0];
        }
        rows.push_back(line);
    }
    return rows;
}

int M3Bot::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        const BotOptions options = ParseOptions(args);
        const std::string levelText = ReadFile(options.levelFile);
        // Made before any round is played, so that an unusable directory is reported without
        // waiting for the whole run.
        if (options.replaysDir) {
            std::error_code error;
            std::filesystem::create_directories(*options.replaysDir, error);
            if (error || !std::filesystem::is_directory(*options.replaysDir))
                throw BotExit{EXIT_USAGE, "--replays: cannot make the directory " + *options.replaysDir};
        }

        // Covers importing and playing, but not reading the file or writing the results. The
        // steady clock is not moved by changes to the system time.
        const auto started = std::chrono::steady_clock::now();
        std::vector<RoundOutcome> outcomes;
        // LevelNotLoaded is itself a std::exception, so its handler must come first; otherwise a
        // bad level would be reported as an engine fault.
        try {
            outcomes = PlayRounds(levelText, options.levelFile, options.seed, options.rounds, options.threads);
        } catch (const LevelNotLoaded& error) {
            throw BotExit{EXIT_LEVEL_NOT_LOADED, std::string("level does not load: ") + error.what()};
        } catch (const std::exception& error) {
            throw BotExit{EXIT_ENGINE_FAULT, std::string("engine fault: ") + error.what()};
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

        int wins = 0;
        long long turnsUsed = 0;
        // Nothing is printed until all rounds are done, so a failed round leaves out empty. A
        // replay that cannot be written stops the output partway.
        for (const RoundOutcome& outcome : outcomes) {
            out << Dump(OutcomeJson(outcome)) << '\n';
            if (options.board)
                for (const std::string& row : outcome.board)
                    out << row << '\n';
            if (options.replaysDir)
                WriteReplay(*options.replaysDir, outcome);
            wins += outcome.result == "won" ? 1 : 0;
            turnsUsed += outcome.turnsUsed;
        }
        // At least 1, since ParseOptions refuses fewer rounds, so the divisions below are defined:
        // 2 wins in 4 rounds give a winRate of 0.5.
        const double rounds = static_cast<double>(outcomes.size());
        Json summary;
        summary["rounds"] = outcomes.size();
        summary["wins"] = wins;
        summary["winRate"] = static_cast<double>(wins) / rounds;
        summary["meanTurnsUsed"] = static_cast<double>(turnsUsed) / rounds;
        summary["roundsPerSecond"] = elapsed.count() > 0.0 ? rounds / elapsed.count() : 0.0;
        out << Dump(summary) << '\n';
        return EXIT_OK;
    } catch (const BotExit& exit) {
        err << "m3: " << exit.message << '\n';
        // The hint about the help text appears only for wrong arguments, not for level or engine
        // failures.
        if (exit.code == EXIT_USAGE)
            err << "Run \"m3 --help\" for the commands and the output.\n";
        return exit.code;
    }
}

} // namespace Norvellan::Match3
