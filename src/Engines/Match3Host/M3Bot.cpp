/*
 * Plays a level with no person at the controls and reports how each round went. The loop in
 * PlayLoadedRound lets the board come to rest, tests whether the round is over, and otherwise has
 * RoundPlayer send one input, a move drawn at random from those the searcher finds. The draws are
 * seeded, so a seed repeats its round. PlayRounds spreads consecutive seeds over threads, each
 * with its own level and round, and can play every recorded replay back to compare the two. Run
 * wraps this as a command that prints one JSON line a round and a summary.
 */
#include "Engines/Match3Host/M3Bot.h"

#include "CommandLine/CommandLine.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/TutorialNextStepAction.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnInputActions.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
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
#include <thread>

namespace Norvellan::Match3 {

namespace {

using Json = M3HostKit::Json;
using Exit = M3HostKit::Exit;
using UsageError = Engine::CommandLine::UsageError;

constexpr int EXIT_OK = M3Host::EXIT_OK;
constexpr int EXIT_ENGINE_FAULT = M3Host::EXIT_ENGINE_FAULT;
// The longest a round may take to come to rest after a move (24 hours).
constexpr int MAX_SETTLE_TIME = 24 * 60 * 60 * 1000;

// replaysDir has a value just when --replays was given; Run writes no replay files without it.
struct BotOptions {
    std::string levelFile;
    int seed = 1;
    int rounds = 1;
    int threads = 1;
    std::optional<std::string> replaysDir;
    bool board = false;
    bool check = false;
};

// Skips the first argument, so args must not be empty. The sum of seed and rounds is taken in 64
// bits, where it cannot overflow: seed 2147483640 with 7 rounds ends at 2147483646 and passes,
// with 8 rounds it is refused.
BotOptions ParseOptions(const std::vector<std::string>& args)
{
    BotOptions options;
    std::string replaysDir;
    const auto parser = Engine::CommandLine::CreateParser("m3 bot");
    parser->add_option("level", options.levelFile);
    Engine::CommandLine::AddWholeNumber(*parser, "--seed", options.seed, 0);
    Engine::CommandLine::AddWholeNumber(*parser, "--rounds", options.rounds, 1);
    Engine::CommandLine::AddWholeNumber(*parser, "--threads", options.threads, 1);
    const CLI::Option* replaysOption = parser->add_option("--replays", replaysDir);
    parser->add_flag("--board", options.board);
    parser->add_flag("--check", options.check);
    Engine::CommandLine::Parse(*parser, {args.begin() + 1, args.end()});

    if (replaysOption->count() > 0)
        options.replaysDir = replaysDir;
    // The level is a plain positional argument to the parser, so its absence is tested here.
    if (options.levelFile.empty())
        throw UsageError("bot needs a level file");
    // Seeds of later rounds stay within the randomizer's range.
    if (static_cast<long long>(options.seed) + options.rounds - 1 > 2147483646LL)
        throw UsageError("--seed plus --rounds goes past the largest seed");
    return options;
}

// The limit counts from the round's present time, so each move gets the full span again however
// long the round has run.
void Settle(LevelRound& round, const FailProlongMech* failProlongMech, const MagicTimeMech* magicTimeMech)
{
    if (!M3HostKit::Settle(round, M3Bot::SETTLE_STEP_TIME, round.PassedTime() + MAX_SETTLE_TIME, failProlongMech,
                           magicTimeMech))
        throw Match3Core::M3Exception("m3 bot", "round did not come to rest in " + std::to_string(MAX_SETTLE_TIME) + " ms");
}

// A round without a goal mech or with an empty goal list answers false; otherwise the play loop
// could end on goals the round never had.
bool AllRoundGoalsComplete(const LevelRound& round)
{
    const auto* goalMech = round.FindMech<GoalMech>();
    return goalMech && !goalMech->RoundGoals().empty() && goalMech->TestAllRoundGoalsCompleted();
}

// The searcher and the shared move search need this engine's own api, while the round hands out
// the base type. A round built on another api is refused here rather than at some later use.
MechApi& MechApiOf(LevelRound& round)
{
    auto* api = dynamic_cast<MechApi*>(&round.GetBaseMechApi());
    if (api == nullptr)
        throw Match3Core::M3Exception("m3 bot", "the round has another mech api");
    return *api;
}

// A round with no input mech counts as enabled, so its absence does not end the play.
bool InputEnabled(const LevelRound& round)
{
    const auto* inputMech = round.FindMech<InputMech>();
    return inputMech == nullptr || inputMech->IsInputEnabled();
}

// Reads everything from the loaded round, so it has to run before the round is cleared. Without a
// turn mech turnsUsed keeps its default.
M3Bot::RoundOutcome Outcome(const LevelRound& round)
{
    M3Bot::RoundOutcome outcome;
    outcome.seed = round.RandomSeed();
    outcome.result = M3HostKit::ResultName(round);
    if (const auto* turnMech = round.FindMech<TurnMech>())
        outcome.turnsUsed = turnMech->TurnsCountBalance.CurrentCount;
    outcome.goals = M3HostKit::RoundGoals(round);
    outcome.passedTime = round.PassedTime();
    outcome.replay = round.GetEncodedReplay();
    outcome.board = M3HostKit::BoardRowsText(round);
    return outcome;
}

// Leaves the board out; Run prints it as plain text under the JSON line when asked.
Json OutcomeJson(const M3Bot::RoundOutcome& outcome)
{
    Json json;
    json["seed"] = outcome.seed;
    json["result"] = outcome.result;
    json["turnsUsed"] = outcome.turnsUsed;
    json["goals"] = M3HostKit::GoalsJson(outcome.goals);
    json["passedTime"] = outcome.passedTime;
    json["replay"] = outcome.replay;
    return json;
}

void WriteReplay(const std::filesystem::path& dir, const M3Bot::RoundOutcome& outcome)
{
    // Seeds within a run are consecutive, so no two of its rounds share a file: seed 7 goes to
    // seed-7.txt. A later run with the same seed replaces it.
    const std::filesystem::path path = dir / ("seed-" + std::to_string(outcome.seed) + ".txt");
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << outcome.replay << '\n';
    // Closed before the check: a full disk shows only when the buffer is written out.
    file.close();
    // A failed open shows here too, as the stream keeps its failed state through the write and the
    // close.
    if (!file)
        throw Exit(EXIT_ENGINE_FAULT, "cannot write the replay file " + path.string());
}

} // namespace

// Widening through unsigned int fills the upper 32 bits with zeros, so a seed of -1 enters as
// 4294967295 and not as all ones.
M3Bot::MovePicker::MovePicker(int roundSeed)
    // Its own stream: a fixed offset keeps it apart from the round's
    // randomizer, which starts from the same seed.
    : _state(static_cast<unsigned long long>(static_cast<unsigned int>(roundSeed)) ^ 0x6D33626F74ULL)
{
}

// Answers an index from 0 to moveCount - 1, or 0 when there are no moves. Each call advances the
// state, so a draw depends on how many came before it.
int M3Bot::MovePicker::Pick(int moveCount)
{
    // SplitMix64: fixed arithmetic, the same draws on every platform.
    _state += 0x9E3779B97F4A7C15ULL;
    // Mixed in a copy: the state itself moves on by the fixed step alone.
    unsigned long long z = _state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The remainder is the index: a mixed value of 17 with 5 moves picks move 2.
    return moveCount > 0 ? static_cast<int>(z % static_cast<unsigned long long>(moveCount)) : 0;
}

// Kept by the round for its next loads, as the bot plays many on one.
struct M3Bot::MoveSearch {
    TurnSearcher searcher;
    // TryMove's working copy of the searcher's moves, which loses those the round refuses.
    std::vector<TurnSearcher::TurnInfo> turns;
    TurnInputActions actions{true};
};

// Make it after the round is loaded, and anew for each load: the tutorial mech is looked up here
// once and kept.
M3Bot::RoundPlayer::RoundPlayer(LevelRound& round, int seed)
    : _round(round), _moveSearch(MechApiOf(round).RoundShared<MoveSearch>()), _picker(seed),
      _tutorialMech(round.FindMech<TutorialMech>())
{
    // The search may be left from an earlier load of the same round, so it is loaded again before
    // the first Search.
    _moveSearch.searcher.Load(MechApiOf(round));
}

// Expects a settled board and sends one accepted input, a tutorial tap or a move, or throws. A
// quiet return without input would leave the play loop going round on the same board.
void M3Bot::RoundPlayer::Act()
{
    // A step that only shows part of the board waits for the player's tap.
    if (_tutorialMech != nullptr && _tutorialMech->IsReadyForStep() && !_tutorialMech->IsForbiddingAll()
        && _tutorialMech->IsCurrentAllowedActionsSetOnlyHider()) {
        if (!_round.TryTriggerInputAction(std::make_shared<TutorialNextStepAction>()))
            throw Match3Core::M3Exception("m3 bot", "the round refused the tap on a tutorial step");
        // No move follows the tap in the same call; the play loop settles the round first.
        return;
    }
    if (!TryMove())
        throw Match3Core::M3Exception("m3 bot", "no move on a settled board that the round goes on with");
}

// Draws moves until the round accepts one. Each refusal takes a move off the list, so the loop
// ends: with 3 moves and the first draw refused, the next draw is among 2. False means that no
// move was found or all were refused.
bool M3Bot::RoundPlayer::TryMove()
{
    TurnSearcher& searcher = _moveSearch.searcher;
    std::vector<TurnSearcher::TurnInfo>& turns = _moveSearch.turns;
    searcher.Search();
    // Copied because refused moves are erased below; assigning to the kept vector also reuses its
    // memory.
    turns.assign(searcher.Turns().begin(), searcher.Turns().end());
    while (!turns.empty()) {
        const auto picked = turns.begin() + _picker.Pick(static_cast<int>(turns.size()));
        if (_round.TryTriggerInputAction(_moveSearch.actions.ActionOf(*picked)))
            return true;
        turns.erase(picked);
    }
    return false;
}

std::unique_ptr<Level> M3Bot::ImportLevel(const std::string& levelText, const std::string& levelFileName)
{
    return M3HostKit::ImportLevel(levelText, levelFileName);
}

// Imports the level for this one call. To play many rounds, import once and use the overloads that
// take a Level, or a LevelRound as well.
M3Bot::RoundOutcome M3Bot::PlayRound(const std::string& levelText, const std::string& levelFileName, int seed,
                                     const SettledObserver& observer)
{
    const std::unique_ptr<Level> level = ImportLevel(levelText, levelFileName);
    return PlayRound(*level, seed, observer);
}

M3Bot::RoundOutcome M3Bot::PlayRound(Level& level, int seed, const SettledObserver& observer)
{
    const std::unique_ptr<LevelRound> round = CreateRound();
    return PlayRound(*round, level, seed, observer);
}

// The round comes without a level; it can be loaded, cleared and loaded again, which PlayRounds
// relies on.
std::unique_ptr<LevelRound> M3Bot::CreateRound()
{
    return std::make_unique<LevelRound>(Match3Core::BaseM3::Get().CreateMechApi());
}

// The outcome is already a full record when the round is cleared for its next load. If play
// throws, the clearing is skipped, so the caller should drop that round.
M3Bot::RoundOutcome M3Bot::PlayRound(LevelRound& round, Level& level, int seed, const SettledObserver& observer)
{
    RoundOutcome outcome = PlayLoadedRound(round, level, seed, observer);
    round.Clear();
    return outcome;
}

// Leaves the round loaded on return so that PlayCheckedRound can still read its final state; the
// caller clears it.
M3Bot::RoundOutcome M3Bot::PlayLoadedRound(LevelRound& round, Level& level, int seed, const SettledObserver& observer)
{
    // Seed and replay mode are set on the level, so both come before the round loads from it.
    // LoadForRecord also takes the level back from the playback of an earlier checked round.
    level.LoadRandomSeed(seed);
    level.Replay().LoadForRecord();

    M3HostKit::LoadRound(round, level);
    // Nothing below uses it by name; it has to live from the load to the end of play.
    const M3ViewAnswers viewAnswers(round);

    const auto* finishMech = round.FindMech<FinishMech>();
    const auto* failProlongMech = round.FindMech<FailProlongMech>();
    const auto* magicTimeMech = round.FindMech<MagicTimeMech>();
    RoundPlayer player(round, seed);

    // Counts passes of the loop, so a tutorial tap or an answered offer adds to moves as well.
    for (int moves = 0;; ++moves) {
        // Comes first in each pass, so that the finish, the offers and the input are all judged on
        // a board at rest.
        Settle(round, failProlongMech, magicTimeMech);
        if (finishMech != nullptr && finishMech->RoundFinishReason() != nullptr)
            break;
        // The offer of more turns is declined, with no boosts, and the next pass settles the round
        // and tests for a finish again.
        if (failProlongMech != nullptr && failProlongMech->HasPendingRequest()) {
            if (!round.TryTriggerInputAction(std::make_shared<AnswerProlongAction>(false, std::vector<StartAndFailBoostsType>{})))
                throw Match3Core::M3Exception("m3 bot", "the round refused the answer to its offer of more turns");
            continue;
        }
        // Every goal done: the round has nothing left for the player.
        if (AllRoundGoalsComplete(round) || !InputEnabled(round))
            break;
        // Called once before each act on a settled board, so it does not see the board the round
        // ends on.
        if (observer)
            observer(round);
        if (moves >= MAX_MOVES)
            throw Match3Core::M3Exception("m3 bot", "round still going after " + std::to_string(MAX_MOVES) + " moves");
        player.Act();
    }
    return Outcome(round);
}

// Plays the round, then loads the same round object with the replay just recorded and compares
// both final states. The outcome returned is that of the first play.
M3Bot::RoundOutcome M3Bot::PlayCheckedRound(LevelRound& round, Level& level, int seed, const SettledObserver& observer)
{
    RoundOutcome outcome = PlayLoadedRound(round, level, seed, observer);
    // Taken before Clear, as the playback reuses this round.
    const Json played = M3HostKit::RoundJson(round);
    round.Clear();

    level.LoadRandomSeed(seed);
    Match3Core::BaseReplayDecoder::DecodeErrorType errorType = Match3Core::BaseReplayDecoder::DecodeErrorType::None;
    if (!level.Replay().TryLoadForPlayback(outcome.replay, errorType))
        throw Match3Core::M3Exception("m3 bot", "seed " + std::to_string(seed) + ": the round's replay does not decode: "
                                                    + std::string(Match3Core::BaseReplayDecoder::ErrorTypeName(errorType)));
    M3HostKit::LoadRound(round, level);
    // Declared outside the block, which ends the view answers' life before the round is cleared
    // while the result stays for the comparison.
    Json replayed;
    {
        const M3ViewAnswers viewAnswers(round);
        if (!M3HostKit::PlayBack(round))
            throw Match3Core::M3Exception("m3 bot", "seed " + std::to_string(seed) + ": the replay did not play to its end");
        replayed = M3HostKit::RoundJson(round);
    }
    round.Clear();
    // Not passedTime: the bot and the host run the clock to rest in steps of
    // different lengths.
    for (const char* key : {"seed", "result", "turns", "goals", "board", "replay"})
        if (played[key] != replayed[key])
            throw Match3Core::M3Exception("m3 bot", "seed " + std::to_string(seed) + " plays back differently: " + key
                                                        + " " + M3HostKit::Dump(played[key]) + " played, "
                                                        + M3HostKit::Dump(replayed[key]) + " replayed");
    return outcome;
}

// Element i of the result belongs to seed firstSeed + i, whichever thread played it: from seed 10,
// three rounds give 10, 11 and 12. With several workers the observer is called from all of them at
// once, so it must allow that.
std::vector<M3Bot::RoundOutcome> M3Bot::PlayRounds(const std::string& levelText, const std::string& levelFileName,
                                                   int firstSeed, int roundCount, int threadCount,
                                                   const SettledObserver& observer, bool checkPlayback)
{
    const auto play = [&](LevelRound& round, Level& level, int seed) {
        return checkPlayback ? PlayCheckedRound(round, level, seed, observer) : PlayRound(round, level, seed, observer);
    };
    // Sized in full before the threads start: each round writes its own element, so no lock is
    // needed and nothing moves.
    std::vector<RoundOutcome> outcomes(static_cast<std::size_t>(std::max(roundCount, 0)));
    if (roundCount <= 0)
        return outcomes;
    // A round never changes the level beyond its seed and replay binding, so
    // each thread imports it once rather than once a round.
    const int workers = std::clamp(threadCount, 1, roundCount);
    // A single worker plays on the calling thread, and the first fault leaves at once. There are
    // never more workers than rounds: 8 threads for 3 rounds make 3.
    if (workers == 1) {
        const std::unique_ptr<Level> level = ImportLevel(levelText, levelFileName);
        const std::unique_ptr<LevelRound> round = CreateRound();
        for (int i = 0; i < roundCount; ++i)
            outcomes[static_cast<std::size_t>(i)] = play(*round, *level, firstSeed + i);
        return outcomes;
    }

    // Hands each round index to exactly one worker, so a slow round does not hold up the others.
    std::atomic<int> next{0};
    std::mutex failureMutex;
    std::exception_ptr failure;
    // Starts one past the last index, so that whichever round fails first counts as earlier.
    int failedRound = roundCount;
    const auto work = [&] {
        std::unique_ptr<Level> level;
        std::unique_ptr<LevelRound> round;
        for (int i = next++; i < roundCount; i = next++) {
            // An exception that left the thread's function would end the process, so it is kept
            // and rethrown on the calling thread.
            try {
                // A failed import is the failure of the round that tried it.
                if (!level)
                    level = ImportLevel(levelText, levelFileName);
                // Makes the round on the first pass and again after a fault dropped it.
                if (!round)
                    round = CreateRound();
                outcomes[static_cast<std::size_t>(i)] = play(*round, *level, firstSeed + i);
            } catch (...) {
                // A round that faulted is in no known state: the next gets a new one.
                round.reset();
                // The first failing round in seed order is reported, as one
                // thread would have reported it.
                const std::lock_guard lock(failureMutex);
                // If round 5 fails and then round 3, the failure of 3 replaces it; a later one
                // from round 8 is ignored.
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
    // After the joins the workers' writes are complete and visible, so failure and outcomes are
    // read without the lock.
    for (std::thread& thread : threads)
        thread.join();
    // One failed round discards the outcomes of all the others.
    if (failure)
        std::rethrow_exception(failure);
    return outcomes;
}

// Results are printed after all rounds are played, so a fault during play leaves only the error
// report and no partial list.
int M3Bot::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        const BotOptions options = ParseOptions(args);
        const std::string levelText = M3HostKit::ReadLevelFile(options.levelFile);
        if (options.replaysDir) {
            // With an error code a failure to create comes back as a value and is reported as a
            // usage error, before any round is played.
            std::error_code error;
            std::filesystem::create_directories(*options.replaysDir, error);
            if (error || !std::filesystem::is_directory(*options.replaysDir))
                throw UsageError("--replays: cannot make the directory " + *options.replaysDir);
        }

        const auto started = std::chrono::steady_clock::now();
        std::vector<RoundOutcome> outcomes;
        try {
            outcomes = PlayRounds(levelText, options.levelFile, options.seed, options.rounds, options.threads, {},
                                  options.check);
        } catch (const M3HostKit::RoundNotLoaded& refused) {
            throw refused.InFile(options.levelFile);
        } catch (const Exit&) {
            // Caught ahead of the general handler, which would replace its exit code with the
            // engine fault one.
            throw;
        } catch (const std::exception& error) {
            throw Exit(EXIT_ENGINE_FAULT, std::string("engine fault: ") + error.what());
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

        int wins = 0;
        long long turnsUsed = 0;
        for (const RoundOutcome& outcome : outcomes) {
            out << M3HostKit::Dump(OutcomeJson(outcome)) << '\n';
            if (options.board)
                out << outcome.board;
            if (options.replaysDir)
                WriteReplay(*options.replaysDir, outcome);
            wins += outcome.result == "won" ? 1 : 0;
            turnsUsed += outcome.turnsUsed;
        }
        // The divisor of both means. Four rounds with 3 wins and 44 turns in all give a winRate of
        // 0.75 and a meanTurnsUsed of 11.
        const double rounds = static_cast<double>(outcomes.size());
        Json summary;
        summary["rounds"] = outcomes.size();
        summary["wins"] = wins;
        summary["winRate"] = static_cast<double>(wins) / rounds;
        summary["meanTurnsUsed"] = static_cast<double>(turnsUsed) / rounds;
        // Measured on the wall clock over import and play together, so more threads can raise it:
        // 10 rounds in 2 seconds give 5.
        summary["roundsPerSecond"] = elapsed.count() > 0.0 ? rounds / elapsed.count() : 0.0;
        out << M3HostKit::Dump(summary) << '\n';
        return EXIT_OK;
    } catch (const UsageError& error) {
        return M3HostKit::Report(Exit(M3Host::EXIT_USAGE, error.what()), err);
    } catch (const Exit& exit) {
        return M3HostKit::Report(exit, err);
    }
}

} // namespace Norvellan::Match3
