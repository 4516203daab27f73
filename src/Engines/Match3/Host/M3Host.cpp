/*
 * Turns a command line into one match-3 command and gives back its exit code. Run picks the
 * command and catches what it throws: a HostExit carries its own code and message, while a
 * std::exception is reported as an engine fault. For a played round, control passes from option
 * parsing to level import, seeding, replay binding, round loading, playing to rest and finally the
 * JSON, in that order. Decoding goes straight from the replay text to JSON and loads no round.
 * Results and help go to out, messages to err.
 */
#include "Engines/Match3/Host/M3Host.h"

#include "Core/Log.h"
#include "Engines/Match3/Host/M3Bot.h"
#include "Engines/Match3/Host/M3ViewAnswers.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Bubble/BubbleMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Chain/ChainElement.h"
#include "Engines/Match3/Models/Mechs/Grass/GrassElement.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElementMech.h"
#include "Engines/Match3/Models/Mechs/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Ice/IceElement.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockElement.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatTile.h"
#include "Engines/Match3/Models/Mechs/Popcorn/Popcorn.h"
#include "Engines/Match3/Models/Mechs/Sculpt/Sculpt.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3FaultReporter.h"
#include "Engines/Match3Core/Utils/M3Format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace Norvellan::Match3 {

namespace {

using Json = nlohmann::ordered_json;
using Match3Core::BaseReplayDecoder;

// A failure that ends the command with its exit code and message.
struct HostExit {
    // One of the EXIT_ constants of M3Host, which Run returns unchanged. The type does not derive
    // from std::exception, so the M3Exception handler in RunLevel lets it pass on to Run.
    int code;
    // Without prefix or line end: Run adds "m3: " in front and the newline after it.
    std::string message;
};

// The parsed form of the run command's arguments. After ParseRunOptions returns, levelFile is not
// empty and at most one of replayText and replayFile is set.
struct RunOptions {
    // Empty until a positional argument is seen; the parser uses that both to refuse a second one
    // and to notice a missing one.
    std::string levelFile;
    // No value means M3Host::DEFAULT_SEED, which RunLevel fills in.
    std::optional<int> seed;
    std::optional<std::string> replayText;
    std::optional<std::string> replayFile;
    bool debug = false;
};

// While a command runs, the engine's log stays off standard output (which
// carries only the JSON): warnings and errors go to err, information lines
// are dropped.
class LogToErr {
public:
    // The handler keeps err by reference, so the stream must outlive this object. The old echo
    // setting is read here, before the body switches it off.
    explicit LogToErr(std::ostream& err) : _echo(Engine::Log::Echo())
    {
        Engine::Log::SetEcho(false);
        _handle = Engine::Log::MessageReceived().Add(
            [&err](const std::string& message, const std::string&, Engine::LogType type) {
                // Tested inside the handler because it receives messages of every type; lines of
                // type Log end here.
                if (type != Engine::LogType::Log)
                    err << Engine::Log::TypeName(type) << ": " << message << '\n';
            });
    }
    ~LogToErr()
    {
        // The handler goes first, then the echo setting comes back, so a later command or host in
        // the same process logs as it did before.
        Engine::Log::MessageReceived().Remove(_handle);
        Engine::Log::SetEcho(_echo);
    }
    // A copy would remove the same handler and restore the echo setting a second time.
    LogToErr(const LogToErr&) = delete;
    LogToErr& operator=(const LogToErr&) = delete;

private:
    bool _echo;
    Engine::EventHandle _handle = 0;
};

// An indent of -1 keeps the whole object on one line, which the one-object-per-line output relies
// on. With the library's default error handler, a byte that is not UTF-8 would throw instead.
std::string Dump(const Json& json)
{
    // Texts from outside may hold bytes that are not UTF-8; they must not
    // stop the output.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Binary mode keeps line ends as they are in the file. That matters for replay texts, where line
// breaks are not ignored. An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return std::nullopt;
    return text.str();
}

int ParseSeed(const std::string& text)
{
    // The lower bound of 0 refuses "-1", and a number past the int range, such as 2147483648,
    // comes back as no value too.
    const std::optional<int> value = M3Host::ParseWholeNumber(text, 0);
    if (!value)
        throw HostExit{M3Host::EXIT_USAGE, "--seed takes a whole number from 0 to 2147483647, not \"" + text + "\""};
    return *value;
}

// Walks the arguments once, then checks the rules that need the whole line. Every failure leaves
// as a HostExit with EXIT_USAGE, before any file is opened.
RunOptions ParseRunOptions(const std::vector<std::string>& args)
{
    RunOptions options;
    // args[0] is the command name itself, so the options start at 1.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own step lands
        // behind the value. With {"run", "a.json", "--seed", "7"}, i is 2 at "--seed", the lambda
        // returns args[3] and leaves i at 3, and the loop ends at 4.
        const auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw HostExit{M3Host::EXIT_USAGE, arg + " needs a value"};
            return args[++i];
        };
        if (arg == "--seed") {
            // An option given twice overwrites its earlier value, so the last one counts.
            options.seed = ParseSeed(value());
        } else if (arg == "--replay") {
            options.replayText = value();
        } else if (arg == "--replay-file") {
            options.replayFile = value();
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg.rfind("--", 0) == 0 || !options.levelFile.empty()) {
            // Reached by an unknown option that starts with "--" and by a second positional
            // argument.
            throw HostExit{M3Host::EXIT_USAGE, "unexpected argument \"" + arg + "\""};
        } else {
            options.levelFile = arg;
        }
    }
    if (options.levelFile.empty())
        throw HostExit{M3Host::EXIT_USAGE, "run needs a level file"};
    // Checked after the loop, so the order in which the two options were given does not matter.
    if (options.replayText && options.replayFile)
        throw HostExit{M3Host::EXIT_USAGE, "give --replay or --replay-file, not both"};
    return options;
}

// Fills the caller's level in place. A missing file, broken JSON or a bad record that the importer
// reports by exception ends with EXIT_LEVEL_NOT_LOADED.
void ImportLevel(const std::string& levelFile, Level& level)
{
    try {
        const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromFile(levelFile);
        level.Import(*importer);
    } catch (const Match3Core::M3Exception& fault) {
        // This handler stands before the general one so that the import code gets into the
        // message.
        throw HostExit{M3Host::EXIT_LEVEL_NOT_LOADED,
                       "level does not load: import code " + std::to_string(fault.Code()) + ": " + fault.Message()};
    } catch (const std::exception& error) {
        // A block record that is not valid for its block fails in the mapper.
        throw HostExit{M3Host::EXIT_LEVEL_NOT_LOADED, std::string("level does not load: ") + error.what()};
    }
}

// "replay does not decode: ReadError (Ошибка чтения данных)".
HostExit ReplayNotDecoded(BaseReplayDecoder::DecodeErrorType errorType)
{
    // Shared by run and decode, so both report the same outcome in the same words. The message
    // holds the error type's name first and its readable text in brackets.
    return {M3Host::EXIT_REPLAY_NOT_DECODED, "replay does not decode: "
                                                 + std::string(BaseReplayDecoder::ErrorTypeName(errorType)) + " ("
                                                 + BaseReplayDecoder::ErrorToDebugString(errorType) + ")"};
}

// Prepares the level's replay in one of two ways: for playback when a text was given directly or
// by file, for recording otherwise. Must run before the round is loaded from the level.
void BindReplay(const RunOptions& options, Level& level)
{
    std::string text;
    if (options.replayText) {
        text = *options.replayText;
    } else if (options.replayFile) {
        const auto fileText = ReadFile(*options.replayFile);
        // An unreadable replay file shares the exit code of a text that does not decode.
        if (!fileText)
            throw HostExit{M3Host::EXIT_REPLAY_NOT_DECODED, "replay file cannot be read: " + *options.replayFile};
        text = *fileText;
    } else {
        // Without a replay option there is nothing to decode, so the function ends here and the
        // round starts outside playback.
        level.Replay().LoadForRecord();
        return;
    }
    BaseReplayDecoder::DecodeErrorType errorType = BaseReplayDecoder::DecodeErrorType::None;
    if (!level.Replay().TryLoadForPlayback(text, errorType))
        throw ReplayNotDecoded(errorType);
}

// The board is at rest and no recorded input waits. A round that waits for
// the player's answer to the out-of-turns offer is at rest too: nothing moves
// until the answer comes.
bool IsSettled(const LevelRound& round)
{
    // Comes before the stability test: a board can be still between two recorded actions, and
    // stopping there would drop the later ones.
    if (round.IsReplayPlaybackMode())
        return false;
    const auto* failProlongMech = round.FindMech<FailProlongMech>();
    return round.AreAllMechIsStable() || (failProlongMech && failProlongMech->HasPendingRequest());
}

// Plays the recorded actions at their stamps, then runs the clock until the
// round comes to rest; the answer is false when playback did not end in time.
bool Play(LevelRound& round)
{
    // Straight to each recorded stamp; an action due now (at time 0, or late
    // in a text whose times go backwards) is fed by a step of 1 ms.
    while (round.IsReplayPlaybackMode() && round.PassedTime() < M3Host::MAX_ROUND_TIME) {
        // With 500 ms passed and the next action at 1200, the step is 700. If that action were
        // stamped 400, the difference would be -100 and the step becomes 1. Capping next at
        // MAX_ROUND_TIME keeps the clock from running past the limit.
        const int next = std::min(round.GetNearestPlaybackActionTimeStamp(), M3Host::MAX_ROUND_TIME);
        round.Update(std::max(1, next - round.PassedTime()));
    }
    // If this is false, the first loop stopped at the time limit, so the settling loop below does
    // not run and the caller only warns.
    const bool playedAll = !round.IsReplayPlaybackMode();
    while (!IsSettled(round) && round.PassedTime() < M3Host::MAX_ROUND_TIME) {
        // Where a view would move the round on, the host answers as it does.
        if (M3ViewAnswers::TryAnswerMagicTimeContinue(round))
            continue;
        // The last step is cut to the time that is left, so settling ends exactly at
        // MAX_ROUND_TIME at the latest.
        round.Update(std::min(M3Host::SETTLE_STEP_TIME, M3Host::MAX_ROUND_TIME - round.PassedTime()));
    }
    // Only a round whose playback was complete counts as faulty here. RunLevel catches the
    // exception, reports it and ends with EXIT_ENGINE_FAULT.
    if (playedAll && !IsSettled(round))
        throw Match3Core::M3Exception("m3", "round did not come to rest by " + std::to_string(M3Host::MAX_ROUND_TIME)
                                                + " ms");
    return playedAll;
}

// A booster reports its variant as its mech names it (a line: 1 horizontal,
// 2 vertical), a kite its colour, a lollipop its colour once it has one
// (0 while grey) and a nesting cat its order; other kinds keep 0.
int TileSubId(const Tile& tile)
{
    // The cat is recognised by its tile class, before its mech is looked at, because its number is
    // a field of the tile.
    if (const auto* cat = dynamic_cast<const NestingCatTile*>(&tile))
        return cat->Order;
    // May be null. The casts below then give null as well, and the result is 0.
    Match3Core::BaseMech* parentMech = tile.ParentMech();
    const bool reportsSubId = dynamic_cast<IBoostTileMech*>(parentMech) || dynamic_cast<KiteMech*>(parentMech)
        || dynamic_cast<LollipopMech*>(parentMech);
    auto* tileOwnMech = dynamic_cast<ITileOwnMech*>(parentMech);
    // Both tests are needed: the first limits the report to the listed kinds of mech, the second
    // finds the interface that can give the number.
    return reportsSubId && tileOwnMech ? tileOwnMech->GetOwnTileSubId(tile) : 0;
}

// The tile elements' layers of a cell: a bubble (level 0) under a bubbled
// tile, a kite generator (level 1 while charged).
void AppendTileElementLayers(const LevelRound& round, const BoardCell& cell, Json& layers)
{
    // Adds to the array that LayersJson has already filled, so these entries come after the cell's
    // own layers. Mechs the round does not have are skipped.
    if (const auto* bubbleMech = round.FindMech<BubbleMech>(); bubbleMech && bubbleMech->HasBubbleAtCell(cell))
        layers.push_back(Json{{"name", std::string(bubbleMech->Name())}, {"level", 0}});
    if (const auto* kiteMech = round.FindMech<KiteMech>())
        for (const auto& generator : kiteMech->Generators())
            if (generator->Cell() == &cell)
                layers.push_back(Json{{"name", std::string(kiteMech->Name())}, {"level", generator->IsCharged() ? 1 : 0}});
}

Json TileJson(const Tile* tile)
{
    // An enabled cell without a tile prints null here, while a disabled cell is null as a whole.
    if (!tile)
        return nullptr;
    // The JSON type keeps insertion order, so the order of these assignments is the order of the
    // printed fields.
    Json json;
    json["name"] = tile->ParentMech() ? std::string(tile->ParentMech()->Name()) : std::string();
    json["color"] = tile->ColorId();
    // A line adds its orientation.
    json["sub"] = TileSubId(*tile);
    // Present only for line tiles; readers of the output must not expect the field on others.
    if (const auto* lineTile = dynamic_cast<const LineTile*>(tile))
        json["orient"] = std::string(lineTile->orient.Name());
    return json;
}

// The cell's floor and board layers, each by its block name with its level
// (0 for a layer without levels).
Json LayersJson(const BoardCell& cell, const ConveyorMech* conveyorMech)
{
    // Made an array at once, so a cell without layers prints [] and not null.
    Json layers = Json::array();
    const auto add = [&layers](std::string_view name, int level) {
        layers.push_back(Json{{"name", std::string(name)}, {"level", level}});
    };
    if (cell.grassElement)
        add("grass", cell.grassElement->Level());
    if (cell.hasParquet)
        add("parquet", 0);
    // The conveyor is not a field of the cell; its mech is asked instead, and a round without that
    // mech has no such layer.
    if (conveyorMech && conveyorMech->FindConveyorCell(cell))
        add("conveyor", 0);
    // Named after the element's mech rather than by a fixed text, because different mechs can own
    // a spreadable element.
    if (const SpreadableElement* element = cell.spreadableElement)
        add(element->ParentMech()->Name(), element->Level());
    if (cell.iceElement)
        add("ice", cell.iceElement->Level());
    if (cell.chainElement)
        add("chain", cell.chainElement->Level());
    if (cell.iceBlockElement)
        add("ice-block", cell.iceBlockElement->Level());
    if (cell.popcorn)
        add("popcorn", cell.popcorn->Level());
    if (cell.sculpt)
        add("sculpt", cell.sculpt->Level());
    return layers;
}

// Rows top to bottom; a disabled cell is null.
Json BoardJson(const LevelRound& round)
{
    // Without a board mech the answer is an empty array.
    Json rows = Json::array();
    const auto* board = round.FindMech<BoardMech>();
    if (!board)
        return rows;
    const Match3Core::GridRect& area = board->Area();
    const auto* conveyorMech = round.FindMech<ConveyorMech>();
    // The bottom row and right column are exclusive: an area from row 0 to 9 gives the nine rows 0
    // to 8.
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        Json cells = Json::array();
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            const BoardCell* cell = board->GetCell({row, col}, true);
            // The null is still pushed, so a cell's position in the row array stays equal to its
            // column minus LeftCol().
            if (!cell || !cell->IsEnabled()) {
                cells.push_back(nullptr);
                continue;
            }
            Json json;
            json["tile"] = TileJson(cell->fixedTile);
            // The other layer elements (blockers, covers) report here once their rules exist.
            json["layers"] = LayersJson(*cell, conveyorMech);
            // Must follow the assignment of "layers" above, which would otherwise replace what is
            // appended here.
            AppendTileElementLayers(round, *cell, json["layers"]);
            cells.push_back(std::move(json));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

Json RoundJson(const LevelRound& round)
{
    Json json;
    // A constant, because RunLevel ends with an error for any other loading code and never gets
    // this far.
    json["load"] = 0;
    json["seed"] = round.RandomSeed();
    json["passedTime"] = round.PassedTime();
    // The goal rule reports here once it exists.
    const auto* finishMech = round.FindMech<FinishMech>();
    // Null both when the round has no finish mech and when no finish has been recorded; either way
    // the result reads "playing".
    const FinishMechFinishReason* finishReason = finishMech ? finishMech->RoundFinishReason() : nullptr;
    json["result"] = finishReason ? std::string(finishReason->Name()) : std::string("playing");
    if (const auto* turnMech = round.FindMech<TurnMech>()) {
        Json turns;
        turns["left"] = turnMech->TurnsCountBalance.LeftCount();
        turns["total"] = turnMech->TurnsCountBalance.TotalCount;
        json["turns"] = std::move(turns);
    } else {
        json["turns"] = nullptr;
    }
    Json goals = Json::array();
    // Uses the bot's own function, so run and bot list goals in the same way.
    for (const M3Bot::Goal& goal : M3Bot::RoundGoals(round))
        goals.push_back(Json{{"id", goal.id}, {"left", goal.left}, {"total", goal.total}});
    json["goals"] = std::move(goals);
    json["board"] = BoardJson(round);
    json["replay"] = round.GetEncodedReplay();
    return json;
}

// Runs the whole command in order. Wrong options, level and replay are refused before a round is
// made, and the JSON is written only after playing has ended without a fault.
int RunLevel(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const RunOptions options = ParseRunOptions(args);
    const Match3Core::BaseM3& engine = Match3Core::BaseM3::Get();

    // Declared before the round, so it is destroyed after the round that was loaded from it.
    Level level;
    ImportLevel(options.levelFile, level);
    // The seed is set first and the replay bound after it; the help text promises that a replay's
    // own seed wins.
    level.LoadRandomSeed(options.seed.value_or(M3Host::DEFAULT_SEED));
    BindReplay(options, level);

    Match3Core::M3FaultReporter reporter;
    std::unique_ptr<LevelRound> round;
    try {
        round = std::make_unique<LevelRound>(engine.CreateMechApi());
        round->debugActionsAllowed = options.debug;
        const int code = round->Load(level);
        if (code != 0)
            throw HostExit{M3Host::EXIT_LEVEL_NOT_LOADED, "level does not load: code " + std::to_string(code) + ": "
                                                              + engine.GetLoadingResultMessageByCode(code)};
        // Set only once Load has returned 0, so a fault during Load is reported without a replay.
        // The lambda refers to the local round, which is still alive in the handler below.
        reporter.SetCurrentLevelRound([&round] { return round->GetEncodedReplay(); });
        const M3ViewAnswers viewAnswers(*round);
        // Only a warning: the JSON still follows and the exit code stays EXIT_OK.
        if (!Play(*round))
            err << "warning: replay actions after " << M3Host::MAX_ROUND_TIME << " ms were not played\n";
        // The text is built completely before the first byte is written, so a fault while building
        // it leaves out untouched.
        out << Dump(RoundJson(*round)) << '\n';
    } catch (const Match3Core::M3Exception& fault) {
        reporter.Report(fault);
        throw HostExit{M3Host::EXIT_ENGINE_FAULT, std::string("engine fault: ") + fault.what()};
    }
    return M3Host::EXIT_OK;
}

Json FloatJson(float value)
{
    // The float's shortest text read back as a double, so 0.012 prints as
    // 0.012 and not as the double nearest the float; from_chars ignores the locale.
    const std::string text = Match3Core::M3Format::Float(value);
    // A plain cast of 0.1f to double would print as 0.10000000149011612; going through the text
    // gives 0.1. Text that does not parse becomes JSON null.
    double number = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc())
        return nullptr;
    return number;
}

// Prints the fields that the base replay class has, then, for this game's own replay type, the
// rest. Another replay type ends after "actions".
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
        // Enum values are printed as their numbers; the readable form stands beside them in
        // "text".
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

int DecodeReplay(const std::vector<std::string>& args, std::ostream& out)
{
    // Exactly the command and one text: a replay text with spaces must be quoted in the shell to
    // arrive as a single argument.
    if (args.size() != 2)
        throw HostExit{M3Host::EXIT_USAGE, "decode takes one replay text"};
    std::unique_ptr<Match3Core::BaseReplay> replay;
    BaseReplayDecoder::DecodeErrorType errorType = BaseReplayDecoder::DecodeErrorType::None;
    // replay is read only after this call has succeeded.
    if (!Match3Core::BaseM3::Get().ReplayDecoder().TryCreateReplayFromString(args[1], replay, errorType))
        throw ReplayNotDecoded(errorType);
    out << Dump(ReplayJson(*replay)) << '\n';
    return M3Host::EXIT_OK;
}

} // namespace

int M3Host::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // Created before the try block, so engine messages still reach err until Run returns.
    LogToErr logToErr(err);
    try {
        // args starts with the command; the program name must not be in it.
        if (args.empty())
            throw HostExit{EXIT_USAGE, "no command given"};
        const std::string& command = args[0];
        if (command == "--help" || command == "-h" || command == "help") {
            out << HelpText();
            return EXIT_OK;
        }
        if (command == "run")
            return RunLevel(args, out, err);
        if (command == "decode")
            return DecodeReplay(args, out);
        if (command == "bot")
            return M3Bot::Run(args, out, err);
        throw HostExit{EXIT_USAGE, "unknown command \"" + command + "\""};
    } catch (const HostExit& exit) {
        err << "m3: " << exit.message << '\n';
        // The hint is given only for a wrong command line, where the help text can be of use.
        if (exit.code == EXIT_USAGE)
            err << "Run \"m3 --help\" for the commands and the output.\n";
        return exit.code;
    } catch (const std::exception& error) {
        // Catches what the commands did not turn into a HostExit themselves, such as a failed
        // allocation.
        err << "m3: engine fault: " << error.what() << '\n';
        return EXIT_ENGINE_FAULT;
    }
}

std::optional<int> M3Host::ParseWholeNumber(const std::string& text, int minValue)
{
    int value = -1;
    const char* end = text.data() + text.size();
    // from_chars takes no leading spaces or plus sign and stops at the first character that does
    // not fit. For "12a" it reads 12 and leaves ptr at the "a", so the test against end refuses
    // the text. "-3" parses and is then held against minValue.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < minValue)
        return std::nullopt;
    return value;
}

std::string M3Host::HelpText()
{
    // Written by hand, so a new option, JSON field, default or exit code has to be entered here as
    // well. A closing bracket directly followed by a double quote would end the raw string early.
    return R"(m3 - the match-3 round host

Commands:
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
  m3 bot LEVEL.json [--seed N] [--rounds K] [--threads T] [--replays DIR] [--board]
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
      --board prints after each round's line its final board, a row a line:
      R O Y G B P a tile of that colour, . an empty cell, # a disabled cell.
  m3 --help
      Prints this text.

Spaces and tabs in a replay text are ignored; line breaks are not.

Exit codes:
  0   success
  1   engine fault (its message on standard error)
  2   the level does not load (its code and message on standard error)
  3   the replay does not decode (the outcome and its text on standard error)
  64  the command line is wrong
)";
}

} // namespace Norvellan::Match3
