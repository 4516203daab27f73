#include "Engines/Match3Host/M3HostKit.h"

#include "Engines/Match3/Models/CellLayerReport.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Bobbin/BobbinMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineTile.h"
#include "Engines/Match3/Models/Mechs/Casket/CasketMech.h"
#include "Engines/Match3/Models/Mechs/Coconut/CoconutMech.h"
#include "Engines/Match3/Models/Mechs/Coffee/CoffeeMech.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/FilmReel/FilmReelMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteMech.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatTile.h"
#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Engines/Match3Core/Models/BaseLevelRoundStamps.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BlockImportFault.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3DownCast.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Host/M3Host.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

namespace Norvellan::Match3 {

namespace {

using Json = M3HostKit::Json;

// The cell's layers as [{"name": BLOCK, "level": N}, ...]; a coloured
// element adds its colour.
Json LayersJson(const std::vector<CellLayer>& layers)
{
    Json json = Json::array();
    for (const CellLayer& layer : layers) {
        Json entry{{"name", std::string(layer.name)}, {"level", layer.level}};
        if (layer.color > 0)
            entry["color"] = layer.color;
        json.push_back(std::move(entry));
    }
    return json;
}

const std::string LEVEL_NOT_LOADED = "level does not load: ";

// The board text's symbols of tiles; any other tile is '?'.
struct TileSymbol {
    char symbol;
    std::string_view tile;
    int color;
    std::string_view orient;
};

constexpr std::string_view SIMPLE_TILE = "simple-tile";
constexpr std::string_view LINE = "line";

constexpr TileSymbol TILE_SYMBOLS[] = {
    {'x', SIMPLE_TILE, 0, {}},  {'R', SIMPLE_TILE, 1, {}}, {'O', SIMPLE_TILE, 2, {}}, {'Y', SIMPLE_TILE, 3, {}},
    {'G', SIMPLE_TILE, 4, {}},  {'B', SIMPLE_TILE, 5, {}}, {'P', SIMPLE_TILE, 6, {}}, {'-', LINE, 0, "hor"},
    {'|', LINE, 0, "ver"},      {'+', LINE, 0, "none"},    {'*', "bomb", 0, {}},      {'^', "jet", 0, {}},
    {'@', "color-bomb", 0, {}},
};

// A cell as its text names it, read in place: the board text of a round
// makes no strings for its cells.
struct CellView {
    bool enabled = true;
    std::string_view tile;
    int color = 0;
    std::string_view orient;
};

CellView ViewOf(const BoardCell* cell)
{
    CellView view;
    view.enabled = cell != nullptr;
    const Tile* tile = cell ? cell->fixedTile : nullptr;
    if (!tile)
        return view;
    view.tile = tile->ParentMech() ? tile->ParentMech()->Name() : std::string_view("?");
    if (tile->hasColor && tile->ColorId() >= 1 && tile->ColorId() <= 6)
        view.color = tile->ColorId();
    if (const auto* lineTile = Match3Core::M3DownCast<const LineTile>(tile))
        view.orient = lineTile->orient.Name();
    return view;
}

// The colour tells simple tiles apart and the orientation lines; other
// boosters are known by their element alone.
template <class TCell>
bool Matches(const TileSymbol& symbol, const TCell& cell)
{
    // Only simple tiles' symbols have a colour: another colour rules one out
    // before the names are compared.
    if (symbol.color != 0 && symbol.color != cell.color)
        return false;
    if (symbol.tile != cell.tile)
        return false;
    if (symbol.tile == SIMPLE_TILE)
        return symbol.color == cell.color;
    return symbol.tile != LINE || symbol.orient == cell.orient;
}

// Runs a step of the import of the file; its failure is the level's, told
// in one line: "level does not load: FILE: REASON (import code N)".
template <class TStep>
void ImportStep(const std::string& fileName, const TStep& step)
{
    try {
        step();
    } catch (const Match3Core::M3Exception& fault) {
        throw M3HostKit::Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + fileName + ": "
                                                                 + Match3Core::DescribeLevelImportFault(fault)
                                                                 + " (import code " + std::to_string(fault.Code())
                                                                 + ")");
    } catch (const std::exception& error) {
        // A block record that is not valid for its block fails in the mapper.
        throw M3HostKit::Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + fileName + ": " + error.what());
    }
}

} // namespace

std::optional<std::string> M3HostKit::ReadFile(const std::string& fileName)
{
    // A folder opens as a file here and reads as empty.
    std::error_code error;
    if (std::filesystem::is_directory(fileName, error))
        return std::nullopt;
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
    std::error_code error;
    if (!std::filesystem::exists(fileName, error))
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + fileName + ": no such file");
    if (std::filesystem::is_directory(fileName, error))
        throw Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + fileName + ": a folder, not a level file");
    std::string text;
    ImportStep(fileName, [&] { text = Match3Core::LevelImporterFactory::ReadLevelFile(fileName); });
    return text;
}

std::unique_ptr<Level> M3HostKit::ImportLevel(const std::string& levelText, const std::string& levelFileName)
{
    auto level = std::make_unique<Level>();
    ImportStep(levelFileName, [&] {
        const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(levelText, levelFileName, 0);
        level->Import(*importer);
    });
    return level;
}

M3HostKit::RoundNotLoaded::RoundNotLoaded(const std::string& reason)
    : Exit(M3Host::EXIT_LEVEL_NOT_LOADED, LEVEL_NOT_LOADED + reason), _reason(reason)
{
}

M3HostKit::Exit M3HostKit::RoundNotLoaded::InFile(const std::string& fileName) const
{
    return Exit(Code(), LEVEL_NOT_LOADED + fileName + ": " + _reason);
}

void M3HostKit::LoadRound(LevelRound& round, Level& level)
{
    int code = 0;
    try {
        code = round.Load(level);
    } catch (const Match3Core::M3Exception& fault) {
        if (fault.SenderTitle() == Match3Core::M3Exception::GetSenderTitle(round))
            throw;
        // A mech names itself "m:goal": its block's name.
        const std::string& sender = fault.SenderTitle();
        const std::string block = sender.starts_with("m:") ? sender.substr(2) + ": " : std::string();
        throw RoundNotLoaded(block + Match3Core::BlockImportFault::Sentence(fault.Message()));
    } catch (const std::exception& error) {
        throw RoundNotLoaded(error.what());
    }
    if (code != 0)
        throw RoundNotLoaded(Match3Core::BlockImportFault::Sentence(
                                 Match3Core::BaseM3::Get().GetLoadingResultMessageByCode(code))
                             + " (loading code " + std::to_string(code) + ")");
}

std::string M3HostKit::Dump(const Json& json)
{
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool M3HostKit::IsSettled(const LevelRound& round, const FailProlongMech* failProlongMech)
{
    if (round.IsReplayPlaybackMode())
        return false;
    // Asked at every step: while the board moves a task is nearly always
    // queued, and then the mechs need not be asked.
    if (!round.TimeLine().HasTasks() && round.AreAllMechIsStable())
        return true;
    return failProlongMech && failProlongMech->HasPendingRequest();
}

bool M3HostKit::Settle(LevelRound& round, int stepTime, int endTime, const FailProlongMech* failProlongMech,
                       const MagicTimeMech* magicTimeMech)
{
    const Match3Core::LevelRoundTimeLine& timeLine = round.TimeLine();
    while (round.PassedTime() < endTime) {
        // With a task queued and no offer pending the round cannot be at
        // rest: the full test is left for the steps where it may be.
        const bool mayBeSettled =
            !timeLine.HasTasks() || (failProlongMech && failProlongMech->HasPendingRequest());
        if (mayBeSettled && IsSettled(round, failProlongMech))
            break;
        // The mech's flag read here first: nearly always unset.
        const bool waitsForAnswer = magicTimeMech && magicTimeMech->IsWaitingForContinueCommand();
        if (waitsForAnswer && M3ViewAnswers::TryAnswerMagicTimeContinue(round, magicTimeMech))
            continue;
        const int passed = round.PassedTime();
        // An answer refused is asked again each step.
        if (waitsForAnswer) {
            round.Update(static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(passed) + stepTime, endTime)
                                          - passed));
            continue;
        }
        // A step at whose end the tests above read what they read at its
        // start needs no stop: one Update crosses such steps, and those
        // without any stamp, and ends with the step whose stamps leave the
        // tests something to find.
        round.UpdateUntilWatchedStepEnd(endTime - passed, stepTime, [&timeLine, failProlongMech, magicTimeMech] {
            return !timeLine.HasTasks() || (failProlongMech && failProlongMech->HasPendingRequest())
                || (magicTimeMech && magicTimeMech->IsWaitingForContinueCommand());
        });
    }
    return IsSettled(round, failProlongMech);
}

bool M3HostKit::PlayBack(LevelRound& round)
{
    // Straight to each recorded stamp; an action due now (at time 0, or late
    // in a text whose times go backwards) is fed by a step of 1 ms.
    while (round.IsReplayPlaybackMode() && round.PassedTime() < M3Host::MAX_ROUND_TIME) {
        const int next = std::min(round.GetNearestPlaybackActionTimeStamp(), M3Host::MAX_ROUND_TIME);
        round.Update(std::max(1, next - round.PassedTime()));
    }
    const bool playedAll = !round.IsReplayPlaybackMode();
    const bool settled = Settle(round, M3Host::SETTLE_STEP_TIME, M3Host::MAX_ROUND_TIME,
                                round.FindMech<FailProlongMech>(), round.FindMech<MagicTimeMech>());
    if (playedAll && !settled)
        throw Match3Core::M3Exception("m3", "round did not come to rest by " + std::to_string(M3Host::MAX_ROUND_TIME)
                                                + " ms");
    return playedAll;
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
    if (const auto* goalMech = round.FindMech<GoalMech>())
        for (const Match3::Goal* goal : goalMech->RoundGoals())
            goals.push_back({goal->ProviderMech ? goal->ProviderMech->Id() : 0, goal->Progress.LeftCount(),
                             goal->Progress.TotalCount});
    return goals;
}

M3HostKit::Json M3HostKit::GoalsJson(const std::vector<Goal>& goals)
{
    Json json = Json::array();
    for (const Goal& goal : goals)
        json.push_back(Json{{"id", goal.id}, {"left", goal.left}, {"total", goal.total}});
    return json;
}

namespace {

// Calls startRow with the board's area before each row, top to bottom, and
// takeCell for its cells left to right, null where a cell is missing or
// disabled; nothing without a board.
template <class TStartRow, class TTakeCell>
void WalkBoard(const LevelRound& round, const TStartRow& startRow, const TTakeCell& takeCell)
{
    const auto* board = round.FindMech<BoardMech>();
    if (!board)
        return;
    const Match3Core::GridRect& area = board->Area();
    for (int row = area.TopRow(); row < area.BottomRow(); ++row) {
        startRow(area);
        for (int col = area.LeftCol(); col < area.RightCol(); ++col) {
            const BoardCell* cell = board->GetCell({row, col}, true);
            takeCell(cell && cell->IsEnabled() ? cell : nullptr);
        }
    }
}

} // namespace

M3HostKit::CellText M3HostKit::CellTextOf(const BoardCell* cell)
{
    const CellView view = ViewOf(cell);
    CellText text;
    text.enabled = view.enabled;
    text.tile = std::string(view.tile);
    text.color = view.color;
    text.orient = std::string(view.orient);
    return text;
}

namespace {

template <class TCell>
char SymbolOf(const TCell& cell)
{
    if (!cell.enabled)
        return '#';
    if (cell.tile.empty())
        return '.';
    for (const TileSymbol& symbol : TILE_SYMBOLS)
        if (Matches(symbol, cell))
            return symbol.symbol;
    return '?';
}

} // namespace

char M3HostKit::CellSymbol(const CellText& cell)
{
    return SymbolOf(cell);
}

namespace {

// The simple tiles' symbols by colour, 0 to 6, as the table lists them.
constexpr std::string_view SIMPLE_TILE_SYMBOLS = "xROYGBP";
constexpr bool SimpleTileSymbolsAreTheTables()
{
    for (std::size_t color = 0; color < SIMPLE_TILE_SYMBOLS.size(); ++color)
        if (TILE_SYMBOLS[color].symbol != SIMPLE_TILE_SYMBOLS[color] || TILE_SYMBOLS[color].tile != SIMPLE_TILE
            || TILE_SYMBOLS[color].color != static_cast<int>(color))
            return false;
    return true;
}
static_assert(SimpleTileSymbolsAreTheTables());

// SymbolOf(ViewOf(cell)) for the cells of one board: a simple tile's symbol
// is read off its colour where the table compares names symbol by symbol,
// and the owner last found to be the simple tiles' mech is remembered, so
// the board's cells ask its name about once.
class BoardSymbols {
public:
    char Of(const BoardCell* cell)
    {
        const Tile* tile = cell ? cell->fixedTile : nullptr;
        const Match3Core::BaseMech* owner = tile ? tile->ParentMech() : nullptr;
        if (owner == nullptr || !OwnsSimpleTiles(*owner))
            return SymbolOf(ViewOf(cell));
        const int color = tile->ColorId();
        const char symbol =
            SIMPLE_TILE_SYMBOLS[tile->hasColor && color >= 1 && color <= 6 ? static_cast<std::size_t>(color) : 0];
        if (Match3Core::CROSS_CHECKS && symbol != SymbolOf(ViewOf(cell)))
            throw Match3Core::M3Exception("m3", "a simple tile's symbol differs from the table's");
        return symbol;
    }

private:
    bool OwnsSimpleTiles(const Match3Core::BaseMech& owner)
    {
        if (&owner == _simpleTileOwner)
            return true;
        if (owner.Name() != SIMPLE_TILE)
            return false;
        _simpleTileOwner = &owner;
        return true;
    }

    const Match3Core::BaseMech* _simpleTileOwner = nullptr;
};

} // namespace

std::string M3HostKit::BoardRowsText(const LevelRound& round)
{
    std::string text;
    BoardSymbols symbols;
    bool rowStarted = false;
    WalkBoard(
        round,
        [&text, &rowStarted](const Match3Core::GridRect& area) {
            // A symbol and a space or the row's end a cell: room for all rows at once.
            if (text.empty())
                text.reserve(2 * static_cast<std::size_t>(std::max(0, area.rowCount))
                             * static_cast<std::size_t>(std::max(1, area.colCount)));
            if (rowStarted)
                text += '\n';
            rowStarted = true;
        },
        [&text, &symbols](const BoardCell* cell) {
            if (!text.empty() && text.back() != '\n')
                text += ' ';
            text += symbols.Of(cell);
        });
    if (rowStarted)
        text += '\n';
    return text;
}

std::vector<std::string> M3HostKit::BoardText(const LevelRound& round)
{
    const std::string text = BoardRowsText(round);
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find('\n', begin);
        lines.emplace_back(text, begin, end - begin);
        begin = end + 1;
    }
    return lines;
}

std::optional<std::vector<std::vector<M3HostKit::CellText>>>
M3HostKit::ParseBoardText(const std::vector<std::string>& lines)
{
    std::vector<std::vector<CellText>> rows;
    for (const std::string& line : lines) {
        std::vector<CellText>& cells = rows.emplace_back();
        for (std::size_t i = 0; i < line.size(); i += 2) {
            if (i + 1 < line.size() && line[i + 1] != ' ')
                return std::nullopt;
            const char symbol = line[i];
            CellText& cell = cells.emplace_back();
            if (symbol == '#') {
                cell.enabled = false;
            } else if (symbol == '?') {
                cell.tile = "?";
            } else if (symbol != '.') {
                const auto* found = std::find_if(std::begin(TILE_SYMBOLS), std::end(TILE_SYMBOLS),
                                                 [symbol](const TileSymbol& entry) { return entry.symbol == symbol; });
                if (found == std::end(TILE_SYMBOLS))
                    return std::nullopt;
                cell.tile = std::string(found->tile);
                cell.color = found->color;
                cell.orient = std::string(found->orient);
            }
        }
        if (!line.empty() && line.back() == ' ')
            return std::nullopt;
    }
    return rows;
}

int M3HostKit::Report(const Exit& exit, std::ostream& err)
{
    err << "m3: " << exit.what() << '\n';
    if (exit.Code() == M3Host::EXIT_USAGE)
        err << "Run \"m3 --help\" for the commands and the output.\n";
    return exit.Code();
}

namespace {

// A booster reports its variant as its mech names it (a line: 1 horizontal,
// 2 vertical), a kite its colour, a lollipop its colour once it has one
// (0 while grey), a coin 1, a levelled tile (cookie, cup, coconut, reel) its
// level, a bobbin (1 to 19), a jelly (1 to 12) or a snow globe (1 to 9) its
// variant, a casket its level, a nesting cat its order and a can (1 to 6) or
// sponge (7 to 12) its colour's source; other kinds keep 0.
int TileSubId(const Tile& tile)
{
    if (const auto* cat = dynamic_cast<const NestingCatTile*>(&tile))
        return cat->Order;
    Match3Core::BaseMech* parentMech = tile.ParentMech();
    const bool reportsSubId = dynamic_cast<IBoostTileMech*>(parentMech) || dynamic_cast<KiteMech*>(parentMech)
        || dynamic_cast<LollipopMech*>(parentMech) || dynamic_cast<CoinMech*>(parentMech)
        || dynamic_cast<CookieMech*>(parentMech) || dynamic_cast<CoffeeMech*>(parentMech)
        || dynamic_cast<CoconutMech*>(parentMech) || dynamic_cast<FilmReelMech*>(parentMech)
        || dynamic_cast<BobbinMech*>(parentMech) || dynamic_cast<JellyMech*>(parentMech)
        || dynamic_cast<SnowGlobeMech*>(parentMech) || dynamic_cast<CasketMech*>(parentMech)
        || dynamic_cast<WaterMech*>(parentMech);
    auto* tileOwnMech = dynamic_cast<ITileOwnMech*>(parentMech);
    return reportsSubId && tileOwnMech ? tileOwnMech->GetOwnTileSubId(tile) : 0;
}

Json TileJson(const Tile* tile)
{
    if (!tile)
        return nullptr;
    Json json;
    json["name"] = tile->ParentMech() ? std::string(tile->ParentMech()->Name()) : std::string();
    json["color"] = tile->ColorId();
    // A line adds its orientation.
    json["sub"] = TileSubId(*tile);
    if (const auto* lineTile = Match3Core::M3DownCast<const LineTile>(tile))
        json["orient"] = std::string(lineTile->orient.Name());
    return json;
}

// Rows top to bottom; a disabled cell is null.
Json BoardJson(const LevelRound& round)
{
    Json rows = Json::array();
    const CellLayerReport report(round);
    std::vector<CellLayer> layers;
    for (const std::vector<const BoardCell*>& row : CellLayerReport::BoardRows(round)) {
        Json cells = Json::array();
        for (const BoardCell* cell : row) {
            if (!cell) {
                cells.push_back(nullptr);
                continue;
            }
            Json json;
            json["tile"] = TileJson(cell->fixedTile);
            report.Layers(*cell, layers);
            json["layers"] = LayersJson(layers);
            cells.push_back(std::move(json));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

} // namespace

M3HostKit::Json M3HostKit::RoundJson(const LevelRound& round)
{
    Json json;
    json["load"] = 0;
    json["seed"] = round.RandomSeed();
    json["passedTime"] = round.PassedTime();
    json["result"] = ResultName(round);
    if (const auto* turnMech = round.FindMech<TurnMech>()) {
        Json turns;
        turns["left"] = turnMech->TurnsCountBalance.LeftCount();
        turns["total"] = turnMech->TurnsCountBalance.TotalCount;
        json["turns"] = std::move(turns);
    } else {
        json["turns"] = nullptr;
    }
    json["goals"] = GoalsJson(RoundGoals(round));
    json["board"] = BoardJson(round);
    json["replay"] = round.GetEncodedReplay();
    return json;
}


} // namespace Norvellan::Match3
