/*
 * Runs the host's commands, run, decode, bot and help, from an argument list to an exit code, with
 * JSON on one stream and messages on the other. Control goes from the public entry, which strips
 * the verbose switch and redirects the engine's log, to a dispatcher that hands the arguments to
 * one command. Bad input travels up as a usage error or an exit exception and becomes a number in
 * the dispatcher, so the commands themselves return just success. A run imports the level, sets
 * the seed, binds the replay and loads the round, in that order, before playing and printing;
 * loading, playback and most of the JSON come from M3HostKit.
 */
#include "Engines/Match3Host/M3Host.h"

#include "CommandLine/CommandLine.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BaseBox/BaseBox.h"
#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeBox.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassElement.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatTile.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3FaultReporter.h"
#include "Engines/Match3Core/Utils/M3Format.h"
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3Host/M3HostKit.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>

namespace Norvellan::Match3 {

namespace {

using Json = M3HostKit::Json;
using Exit = M3HostKit::Exit;
using Match3Core::BaseReplayDecoder;
using UsageError = Engine::CommandLine::UsageError;

// What "m3 run" was asked for. The replay sources are optional so that a replay given as an empty
// text differs from none given; ParseRunOptions fills at most one of the two.
struct RunOptions {
    std::string levelFile;
    int seed = M3Host::DEFAULT_SEED;
    std::optional<std::string> replayText;
    std::optional<std::string> replayFile;
    bool debug = false;
};

// While a command runs, the engine's log stays off standard output (which
// carries only the JSON): warnings and errors go to err, information lines
// only when verbose.
class LogToErr {
public:
    // The echo setting is saved in the initializer, before the body turns it off, so the
    // destructor can put back what was there. The handler keeps a reference to err, which must
    // therefore outlive this object.
    LogToErr(std::ostream& err, bool verbose) : _echo(Engine::Log::Echo())
    {
        Engine::Log::SetEcho(false);
        _subscription = Engine::Log::MessageReceived().Subscribe(
            [&err, verbose](const std::string& message, const std::string&, Engine::LogType type) {
                // Without verbose just the plain Log type is dropped; whatever else the engine
                // sends is written.
                if (verbose || type != Engine::LogType::Log)
                    err << Engine::Log::TerminalLine(type, message, false) << '\n';
            });
    }
    ~LogToErr()
    {
        // Unsubscribed before the echo returns, so no message can reach both err and the engine's
        // own output in between.
        _subscription.Reset();
        Engine::Log::SetEcho(_echo);
    }
    // A copy would restore the echo a second time, possibly while the other object still needs it
    // off.
    LogToErr(const LogToErr&) = delete;
    LogToErr& operator=(const LogToErr&) = delete;

private:
    bool _echo;
    Engine::EventSubscription _subscription;
};

// Turns the arguments of "m3 run" into options, raising UsageError for a missing level or two
// replay sources. args[0] is the command's own name, so args must not be empty; RunHostCommand
// sees to that.
RunOptions ParseRunOptions(const std::vector<std::string>& args)
{
    RunOptions options;
    // The parser writes into plain strings; they are copied into the optionals further down once
    // the option's count shows that it was given.
    std::string replayText;
    std::string replayFile;
    const auto parser = Engine::CommandLine::CreateParser("m3 run");
    parser->add_option("level", options.levelFile);
    Engine::CommandLine::AddWholeNumber(*parser, "--seed", options.seed, 0);
    const CLI::Option* replayOption = parser->add_option("--replay", replayText);
    const CLI::Option* replayFileOption = parser->add_option("--replay-file", replayFile);
    parser->add_flag("--debug", options.debug);
    // Starts after the command name: {"run", "a.json", "--seed", "7"} is parsed as "a.json",
    // "--seed", "7".
    Engine::CommandLine::Parse(*parser, {args.begin() + 1, args.end()});

    // The level argument is not marked as required for the parser, so its absence shows as a
    // string still empty, and an empty argument ends the same way.
    if (options.levelFile.empty())
        throw UsageError("run needs a level file");
    // Asks how often each option was given and not what it holds, so an empty replay text still
    // clashes with a replay file.
    if (replayOption->count() > 0 && replayFileOption->count() > 0)
        throw UsageError("give --replay or --replay-file, not both");
    if (replayOption->count() > 0)
        options.replayText = replayText;
    if (replayFileOption->count() > 0)
        options.replayFile = replayFile;
    return options;
}

// "replay does not decode: ReadError (Ошибка чтения данных)".
Exit ReplayNotDecoded(BaseReplayDecoder::DecodeErrorType errorType)
{
    // Made here and thrown by the callers, so a replay that fails in run and one that fails in
    // decode end with the same code and wording.
    return Exit(M3Host::EXIT_REPLAY_NOT_DECODED, "replay does not decode: "
                                                     + std::string(BaseReplayDecoder::ErrorTypeName(errorType)) + " ("
                                                     + BaseReplayDecoder::ErrorToDebugString(errorType) + ")");
}

// Sets the level up either to record a new round or to play back the given replay. It must come
// before the round is loaded, since the round takes its replay from the level.
void BindReplay(const RunOptions& options, Level& level)
{
    std::string text;
    if (options.replayText) {
        text = *options.replayText;
    } else if (options.replayFile) {
        // The file's content goes to the decoder as it stands, so a line break at its end is part
        // of the replay text.
        const auto fileText = M3HostKit::ReadFile(*options.replayFile);
        if (!fileText)
            throw Exit(M3Host::EXIT_REPLAY_NOT_DECODED, "replay file cannot be read: " + *options.replayFile);
        text = *fileText;
    } else {
        // Nothing to decode: the round starts without recorded actions, and the replay printed at
        // the end is the one recorded on the way.
        level.Replay().LoadForRecord();
        return;
    }
    BaseReplayDecoder::DecodeErrorType errorType = BaseReplayDecoder::DecodeErrorType::None;
    if (!level.Replay().TryLoadForPlayback(text, errorType))
        throw ReplayNotDecoded(errorType);
}

// Plays one level to rest and prints its JSON. Input faults leave as Exit; an M3Exception raised
// while the round is made, loaded or played is reported first and then leaves as an Exit with the
// engine fault code.
int RunLevel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const RunOptions options = ParseRunOptions(args);
    const Match3Core::BaseM3& engine = Match3Core::BaseM3::Get();

    // Done outside the try below: the kit already turns import failures into exits that name the
    // file, and there is no round yet to report on. The level is declared before the round and so
    // outlives it.
    const std::unique_ptr<Level> level
        = M3HostKit::ImportLevel(M3HostKit::ReadLevelFile(options.levelFile), options.levelFile);
    // Must precede BindReplay: a replay brings its own seed, which has to win over this one.
    level->LoadRandomSeed(options.seed);
    BindReplay(options, *level);

    // The reporter and the round stand outside the try because the handler needs both: the
    // reporter's callback reads the round, which would already be destroyed if it were a local of
    // the try block.
    Match3Core::M3FaultReporter reporter;
    std::unique_ptr<LevelRound> round;
    try {
        round = std::make_unique<LevelRound>(engine.CreateMechApi());
        // Set before the load, so that it holds before any action is played.
        round->debugActionsAllowed = options.debug;
        try {
            M3HostKit::LoadRound(*round, *level);
        } catch (const M3HostKit::RoundNotLoaded& refused) {
            // LoadRound does not know the file, so the name is added here: "level does not load:
            // a.json: REASON". A fault of the round itself is no RoundNotLoaded; it passes on to
            // the outer handler and ends as an engine fault.
            throw refused.InFile(options.levelFile);
        }
        // Set only once the load has succeeded, when the round has a replay to give.
        reporter.SetCurrentLevelRound([&round] { return round->GetEncodedReplay(); });
        // Has to exist while the round plays, and goes out of scope before the round is destroyed,
        // whether the block ends normally or by a fault.
        const M3ViewAnswers viewAnswers(*round);
        // False means that actions lay past the time limit; the round is still printed and the
        // command succeeds. A round that played all its actions but does not come to rest raises
        // an M3Exception instead.
        if (!M3HostKit::PlayBack(*round))
            err << "warning: replay actions after " << M3Host::MAX_ROUND_TIME << " ms were not played\n";
        // Written after everything that can fail in the round, so a faulted run puts no partial
        // JSON on out.
        out << M3HostKit::Dump(M3HostKit::RoundJson(*round)) << '\n';
    } catch (const Match3Core::M3Exception& fault) {
        reporter.Report(fault);
        // Other standard exceptions are not caught here: RunHostCommand gives them the same exit
        // code, but without the reporter.
        throw Exit(M3Host::EXIT_ENGINE_FAULT, std::string("engine fault: ") + fault.what());
    }
    return M3Host::EXIT_OK;
}

Json FloatJson(float value)
{
    // The float's shortest text read back as a double, so 0.012 prints as
    // 0.012 and not as the double nearest the float; from_chars ignores the locale.
    const std::string text = Match3Core::M3Format::Float(value);
    double number = 0.0;
    // A text that does not read as a number, or lies outside a double's range, becomes null in the
    // JSON.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return nullptr;
    return number;
}

// The fields every replay has come first; those of this game's Replay follow when the object is
// one.
Json ReplayJson(const Match3Core::BaseReplay& replay)
{
    Json json;
    json["version"] = replay.version;
    json["minorVersion"] = replay.minorVersion;
    json["randomSeed"] = replay.randomSeed;
    Json actions = Json::array();
    for (const auto& item : replay.inputActionLogItems) {
        Json action;
        action["time"] = item.time;
        action["id"] = item.action->id;
        action["text"] = item.action->ToString();
        actions.push_back(std::move(action));
    }
    json["actions"] = std::move(actions);
    // The decoder hands back the base type. For another kind of replay the cast gives null, and
    // the JSON ends after the actions.
    const auto* game = dynamic_cast<const Replay*>(&replay);
    if (!game)
        return json;
    json["levelId"] = game->levelId;
    json["levelLib"] = game->levelLib;
    Json boosts = Json::array();
    for (const StartAndFailBoostsInfo& boost : game->startBoostsInfos)
        boosts.push_back(StartAndFailBoostsTypeName(boost.Type()));
    json["startBoosts"] = std::move(boosts);
    Json bonuses = Json::array();
    for (const auto& bonus : game->winStreakStartBonuses) {
        Json item;
        // Both enums go out as their numbers; the bonus's own text beside them is the readable
        // form.
        item["type"] = static_cast<int>(bonus->type);
        item["eventType"] = static_cast<int>(bonus->eventType);
        item["text"] = bonus->ToString();
        bonuses.push_back(std::move(item));
    }
    json["winStreakStartBonuses"] = std::move(bonuses);
    Json overrides = Json::array();
    for (const GenColorWeightOverride& item : game->genColorWeightOverrides)
        overrides.push_back(Json{{"colorId", item.colorId}, {"weight", item.weight}});
    json["genColorWeightOverrides"] = std::move(overrides);
    json["turnCountOverride"] = game->turnCountOverride;
    json["swapDuration"] = game->swapDuration;
    json["gravityMaxVel"] = FloatJson(game->gravityMaxVel);
    json["gravityAcc"] = FloatJson(game->gravityAcc);
    json["jetFlightDurationCoef1"] = game->jetFlightDurationCoef1;
    json["jetFlightDurationCoef2"] = game->jetFlightDurationCoef2;
    json["jetFlightMaxTotalDuration1"] = game->jetFlightMaxTotalDuration1;
    json["jetFlightMaxTotalDuration2"] = game->jetFlightMaxTotalDuration2;
    return json;
}

// Decodes with the engine's decoder alone, so no level or round is needed. The size of two counts
// the command name: a text split into two words by the shell makes three and is a usage error.
int DecodeReplay(const std::vector<std::string>& args, std::ostream& out)
{
    // The one argument is data, taken as it stands even where it starts
    // with '-' (a parser would read it as an option).
    if (args.size() != 2)
        throw UsageError("decode takes one replay text");
    const std::string& text = args[1];
    std::unique_ptr<Match3Core::BaseReplay> replay;
    BaseReplayDecoder::DecodeErrorType errorType = BaseReplayDecoder::DecodeErrorType::None;
    if (!Match3Core::BaseM3::Get().ReplayDecoder().TryCreateReplayFromString(text, replay, errorType))
        throw ReplayNotDecoded(errorType);
    out << M3HostKit::Dump(ReplayJson(*replay)) << '\n';
    return M3Host::EXIT_OK;
}

// M3Host.h spells the code as a number of its own; the build stops here if the command line's code
// ever differs from it.
static_assert(M3Host::EXIT_USAGE == Engine::CommandLine::EXIT_USAGE);

// Picks the command by its first argument and turns whatever it throws into an exit code. Handlers
// are tried in order, so the one for std::exception has to stay last or it could take the more
// specific ones' errors.
int RunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        if (args.empty())
            throw UsageError("no command given");
        const std::string& command = args[0];
        // Checked before the commands, so "m3 run --help" prints the text and succeeds although it
        // names no level.
        if (command == "help" || Engine::CommandLine::AsksForHelp(args)) {
            out << M3Host::HelpText();
            return M3Host::EXIT_OK;
        }
        if (command == "run")
            return RunLevel(args, out, err);
        if (command == "decode")
            return DecodeReplay(args, out);
        if (command == "bot")
            return M3Bot::Run(args, out, err);
        throw UsageError("unknown command \"" + command + "\"");
    } catch (const UsageError& error) {
        // Rewrapped as an Exit with the usage code, on which Report adds its hint to try --help.
        return M3HostKit::Report(Exit(M3Host::EXIT_USAGE, error.what()), err);
    } catch (const Exit& exit) {
        return M3HostKit::Report(exit, err);
    } catch (const std::exception& error) {
        // Whatever is neither a usage error nor an Exit ends here, such as a failed allocation or
        // an engine exception thrown while decoding.
        err << "m3: engine fault: " << error.what() << '\n';
        return M3Host::EXIT_ENGINE_FAULT;
    }
}

} // namespace

int M3Host::Run(const std::vector<std::string>& commandLine, std::ostream& out, std::ostream& err)
{
    // --verbose is the same for every command, wherever it stands.
    std::vector<std::string> args;
    // Taking the switch out first keeps the command at args[0]: {"--verbose", "run", "a.json"}
    // becomes {"run", "a.json"}. It also means that no command ever sees it, not even decode as
    // its text.
    bool verbose = false;
    for (const std::string& arg : commandLine) {
        if (arg == "--verbose")
            verbose = true;
        else
            args.push_back(arg);
    }
    // Lives until the return value below has been worked out, so the log is redirected for the
    // whole command and the output check after it.
    LogToErr logToErr(err, verbose);
    static_assert(Engine::CommandLine::EXIT_OUTPUT_UNWRITTEN == EXIT_ENGINE_FAULT,
                  "an output that cannot be written is an engine fault of m3's");
    // The command runs first, as the argument; its exit code is then passed through the check that
    // the output could be written, which can turn a success into an engine fault.
    return Engine::CommandLine::OutputWritten(RunHostCommand(args, out, err), out, err, "m3");
}

std::string M3Host::HelpText()
{
    // Printed exactly as it stands, line breaks included. A closing parenthesis directly followed
    // by a double quote would end the raw string early. The defaults and exit codes in it are
    // typed by hand, so a change to DEFAULT_SEED or an EXIT_ constant has to be repeated here.
    return R"(m3 - the match-3 round host

Usage:
  m3 run LEVEL.json [--seed N] [--replay TEXT | --replay-file FILE] [--debug]
      Imports the level, loads a round with seed N (default 1; a replay's own
      seed wins), plays the replay's input actions at their recorded times,
      then runs the clock until the round is at rest, and prints one JSON
      object on one line:
        load        the loading result code (0)
        seed        the round's random seed
        passedTime  the round time at the end, in ms
        result      "won", "lost", "quit" or "playing"
        turns       {"left": N, "total": N}, or null while the round has no turn rule
        goals       [{"id": N, "left": N, "total": N}, ...]
        board       rows top to bottom; each cell null when disabled, else
                    {"tile": null | {"name": BLOCK, "color": 0..6, "sub": N},
                     "layers": [{"name": BLOCK, "level": N}, ...]}
                    (BLOCK is the element's block name in level files)
        replay      the replay text of what was played
      --debug lets the round execute the debug input actions (ids 64 and up).
  m3 decode TEXT
      Prints the fields of a replay text as one JSON object.
  m3 bot LEVEL.json [--seed N] [--rounds K] [--threads T] [--replays DIR] [--board] [--check]
      Plays K rounds (default 1) with seeds N, N + 1, ... (default 1) on T
      threads (default 1; the rounds come out the same on any number). Each
      move is picked from the moves the turn searcher finds, by a pick stream
      seeded from the round's seed apart from the round's randomizer; every
      offer of more turns is declined. Prints one JSON line per round, in seed
      order:
        seed, result, turnsUsed, goals (as for run), passedTime (ms), replay
      then a summary line:
        rounds, wins, winRate, meanTurnsUsed, roundsPerSecond
      --replays DIR writes each round's replay text to DIR/seed-N.txt, which
      "m3 run LEVEL.json --replay-file" plays back to the same outcome.
      --board prints after each round's line its final board, a row a line,
      a symbol a cell, separated by spaces: R O Y G B P a simple tile of that
      colour (x one without colour); a booster by its shape: - and | a
      horizontal and a vertical line (+ one with neither), * a bomb, ^ a jet,
      @ a colour bomb; ? another element; . an empty cell; # a disabled one.
      --check plays each round's replay back as run does, right after the
      round; one that ends with another result, turns, goals, board or replay
      text is an engine fault naming its seed.
  m3 shot LEVEL.json --out FILE.png [--size WxH] [--framed] [run's options]
      Plays the level as run does and draws the final board to a PNG
      (default 1280x720); --framed draws it as the level screen's cameras
      show it, over the default background.
  m3 --help, m3 COMMAND --help
      Prints this text ("m3 shot --help" the shot's own).

--verbose, with any command, also prints the engine's information lines
(what a level load does step by step) on standard error.

Spaces and tabs in a replay text are ignored; line breaks are not.

Exit codes:
  0   success
  1   engine fault (its message on standard error)
  2   the level does not load (one line on standard error naming the file,
      the block and the cell where the fault has them, and the import code)
  3   the replay does not decode (the outcome and its text on standard error)
  64  the command line is wrong
)";
}

} // namespace Norvellan::Match3
