/*
 * Gives headless hosts the steps for playing rounds: read and import a level, load a round, run it
 * to rest, and turn its result, goals and board into text or JSON. A host reads the level text,
 * imports it, loads a round from the level, and then settles and reports it. Failures to get a
 * level into a round are thrown as Exit, which Report prints and turns into the exit code. The
 * functions keep no state between calls, so what they work on comes in as arguments.
 */
#include "Engines/Match3/Host/M3HostKit.h"

#include "Engines/Match3/Host/M3Host.h"
#include "Engines/Match3/Host/M3ViewAnswers.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Norvellan::Match3 {

namespace {

// A std::string and not a literal, so that the messages below can join it to literals with +.
const std::string LEVEL_NOT_LOADED = "level does not load: ";

// Boosters by their shape (a line by its direction), any other element '?'.
char OtherTileSymbol(const Tile& tile)
{
    if (const auto* lineTile = dynamic_cast<const LineTile*>(&tile)) {
        // Line tiles are told apart by orientation first; one that is neither horizontal nor
        // vertical shows as a plus sign.
        if (lineTile->orient.Id() == Match3Core::GridOrient::HOR.Id())
            return '-';
        return lineTile->orient.Id() == Match3Core::GridOrient::VER.Id() ? '|' : '+';
    }
    // CellSymbol also sends tiles without a parent mech here; they are looked up as id 0.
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

char CellSymbol(const BoardCell* cell)
{
    static constexpr char COLOR_LETTERS[] = {'x', 'R', 'O', 'Y', 'G', 'B', 'P'};
    // BoardRows hands over null for a disabled cell, so null means the hash sign, while an enabled
    // cell without a tile is a dot.
    if (!cell)
        return '#';
    const Tile* tile = cell->fixedTile;
    if (!tile)
        return '.';
    if (!tile->ParentMech() || tile->ParentMech()->Id() != MechId::SIMPLE_TILE)
        return OtherTileSymbol(*tile);
    // Colour ids 1 to 6 pick their letter, for example 3 gives Y. A simple tile without colour, or
    // with an id such as 7, falls back to index 0, the x, which keeps the index inside the array.
    return COLOR_LETTERS[tile->hasColor && tile->ColorId() >= 1 && tile->ColorId() <= 6 ? tile->ColorId() : 0];
}

} // namespace

// Gives no reason for a failure; the caller decides which message and exit code fit. An empty file
// is a success with an empty string.
std::optional<std::string> M3HostKit::ReadFile(const std::string& fileName)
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

std::string M3HostKit::ReadLevelFile(const std::string& fileName)
{
    std::optional<std::string> text = ReadFile(fileName);
    if (!text)
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + "cannot read " + fileName);
    // The move is written out because returning *text would copy the string.
    return std::move(*text);
}

// Works from the text, so one read of the file can serve several imports. Each call builds a new
// Level, which the caller owns.
std::unique_ptr<Level> M3HostKit::ImportLevel(const std::string& levelText, const std::string& levelFileName)
{
    auto level = std::make_unique<Level>();
    try {
        const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, levelFileName, 0);
        level->Import(*importer);
    } catch (const Match3Core::M3Exception& fault) {
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED,
                   LEVEL_NOT_LOADED + "import code " + std::to_string(fault.Code()) + ": " + fault.Message());
    } catch (const std::exception& error) {
        // A block record that is not valid for its block fails in the mapper.
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + error.what());
    }
    return level;
}

void M3HostKit::LoadRound(LevelRound& round, Level& level)
{
    int code = 0;
    try {
        code = round.Load(level);
    } catch (const Match3Core::M3Exception& fault) {
        // A fault sent by the round itself leaves unchanged, as an engine fault; one from another
        // sender is put down to the level. The rethrow is not caught by the std::exception handler
        // below, as handlers of the same try block do not see it.
        if (fault.SenderTitle() == Match3Core::M3Exception::GetSenderTitle(round))
            throw;
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + fault.what());
    } catch (const std::exception& error) {
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + error.what());
    }
    // Tested outside the try block, so this Exit cannot be caught and prefixed again by the
    // handlers above.
    if (code != 0)
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + "code " + std::to_string(code) + ": "
                                                      + Match3Core::BaseM3::Get().GetLoadingResultMessageByCode(code));
}

std::string M3HostKit::Dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The caller passes the mech it has already found, so that the test after each step needs no
// lookup. Null is allowed and means that no offer can be pending.
bool M3HostKit::IsSettled(const LevelRound& round, const FailProlongMech* failProlongMech)
{
    return !round.IsReplayPlaybackMode()
        && (round.AreAllMechIsStable() || (failProlongMech && failProlongMech->HasPendingRequest()));
}

// Runs the clock until the round rests or endTime is reached, and returns which of the two it was
// by testing once more. A round already at rest gets no update. stepTime must be above 0 for the
// clock to advance.
bool M3HostKit::Settle(LevelRound& round, int stepTime, int endTime, const FailProlongMech* failProlongMech,
                       const MagicTimeMech* magicTimeMech)
{
    while (!IsSettled(round, failProlongMech) && round.PassedTime() < endTime) {
        if (M3ViewAnswers::TryAnswerMagicTimeContinue(round, magicTimeMech))
            continue;
        // With 950 ms passed, a step of 100 and an end at 1000, the step is cut to 50, so the
        // clock does not pass endTime.
        round.Update(std::min(stepTime, endTime - round.PassedTime()));
    }
    return IsSettled(round, failProlongMech);
}

std::string M3HostKit::ResultName(const LevelRound& round)
{
    const auto* finishMech = round.FindMech<FinishMech>();
    const FinishMechFinishReason* reason = finishMech ? finishMech->RoundFinishReason() : nullptr;
    return reason ? std::string(reason->Name()) : std::string("playing");
}

std::vector<M3HostKit::Goal> M3HostKit::RoundGoals(const LevelRound& round)
{
    std::vector<Goal> goals;
    // Match3::Goal is the engine's goal, written with its namespace because plain Goal means this
    // class's own record here. A goal without a provider mech gets id 0, and a round without a
    // goal mech gives an empty list.
    if (const auto* goalMech = round.FindMech<GoalMech>())
        for (const Match3::Goal* goal : goalMech->RoundGoals())
            goals.push_back({goal->ProviderMech ? goal->ProviderMech->Id() : 0, goal->Progress.LeftCount(),
                             goal->Progress.TotalCount});
    return goals;
}

M3HostKit::Json M3HostKit::GoalsJson(const std::vector<Goal>& goals)
{
    // Starts as an array, so an empty list prints [] and not null.
    Json json = Json::array();
    for (const Goal& goal : goals)
        json.push_back(Json{{"id", goal.id}, {"left", goal.left}, {"total", goal.total}});
    return json;
}

std::vector<std::vector<const BoardCell*>> M3HostKit::BoardRows(const LevelRound& round)
{
    std::vector<std::vector<const BoardCell*>> rows;
    const auto* board = round.FindMech<BoardMech>();
    if (!board)
        return rows;
    const Match3Core::GridRect& area = board->Area();
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        // The reference is valid only until the next row is added, which is why it is used within
        // one pass of the loop.
        std::vector<const BoardCell*>& cells = rows.emplace_back();
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            const BoardCell* cell = board->GetCell({row, col}, true);
            // Disabled and absent cells both become null but keep their place. The pointers are
            // borrowed from the board and must not be deleted.
            cells.push_back(cell && cell->IsEnabled() ? cell : nullptr);
        }
    }
    return rows;
}

std::vector<std::string> M3HostKit::BoardText(const LevelRound& round)
{
    std::vector<std::string> lines;
    for (const std::vector<const BoardCell*>& row : BoardRows(round)) {
        std::string& line = lines.emplace_back();
        for (const BoardCell* cell : row) {
            // Puts the space between symbols and not after the last: a row reads like "R . #".
            if (!line.empty())
                line += ' ';
            line += CellSymbol(cell);
        }
    }
    return lines;
}

// Returns the code as well as printing the message, so a host can end with the result of this
// call.
int M3HostKit::Report(const Exit& exit, std::ostream& err)
{
    err << "m3: " << exit.what() << '\n';
    if (exit.Code() == M3Host::EXIT_USAGE)
        err << "Run \"m3 --help\" for the commands and the output.\n";
    return exit.Code();
}

} // namespace Norvellan::Match3
