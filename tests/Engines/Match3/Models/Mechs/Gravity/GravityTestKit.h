#pragma once

// Rounds for the gravity, portal and spawn tests: the real gravity, portal and
// spawn mechs on the rules test engine, with small fakes around them: an input
// mech, a plain-tile owner (id 40) and a booster-like owner (id 41) that place
// the tiles of a board picture at load, a generator that hands out tiles from
// a script, and a blocker that refuses routes into chosen cells (or a holder
// that only holds moves back).
//
// Board pictures: one text per row; '#' a disabled cell, '.' an empty cell,
// '1'..'6' a plain tile of that colour, 'b' a booster-like tile, 'x' an empty
// cell that the blocker keeps tiles out of.

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityCell.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMechListener.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMovingTemporaryAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/RouteLinkRegistry.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellAffectMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IFixTilesInCellPossibilityReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/RulesTestKit.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMechDescriptor.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing::GravityKit {

using Match3Core::GridCell;
using Match3Core::GridDir;

class KitTileState final : public TileState {};

class KitTile final : public Tile {
protected:
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<KitTileState>(); }
    void Perform2SaveState(TileState&) override {}
    void Perform2LoadState(const TileState&) override {}
};

using KitTilePool = Match3Core::M3Pool<KitTile, Match3Core::BaseTile>;

// What a test sets up before loading.
struct Scenario {
    std::vector<std::string> picture;
    // Generator cells (position, layout direction), in the generator's order.
    std::vector<std::pair<GridCell, GridDir>> generators;
    // The colours the generator hands out, in order; none left, no tile.
    std::vector<int> generatorScript;
    // {"g1": {"p", "d"}, "g2": {"p", "d"}} records of a portal block; none, no block.
    std::vector<std::array<int, 4>> portals;
    // Set as gravity's view before gravity starts.
    IGravityMechListener* gravityListener = nullptr;
    // Out-directions set at load, after gravity made its cells.
    std::vector<std::pair<GridCell, GridDir>> outDirs;
    // Runs just before gravity starts.
    std::function<void(MechApi&)> beforeGravityStart;
    // The blocker holds every gravity move back while set.
    bool holdMoves = false;
    // Cells where the holder lets no tile come to rest (as a running combo's cells).
    std::vector<GridCell> refusedFixCells;
    // A holder without the blocks takes the blocker's place: no mech then
    // affects a route, so none of the route tests can change.
    bool withoutRouteBlocks = false;
};

class KitInputMech final : public Match3Core::BaseInputMech<MechApi> {
protected:
    bool TryPerformExecuteAction(Match3Core::BaseInputAction&) override { return true; }
};

// Owns the tiles of one picture letter group and places them at load; notes kills.
class KitTileOwnerMech final : public StatelessTestMech, public ITileKillListenMech {
public:
    KitTileOwnerMech(const Scenario& scenario, bool plainTiles) : _scenario(scenario), _plainTiles(plainTiles) {}

    void Load(Match3Core::BaseLevel& level) override
    {
        StatelessTestMech::Load(level);
        for (int row = 0; row < static_cast<int>(_scenario.picture.size()); ++row) {
            const std::string& line = _scenario.picture[static_cast<std::size_t>(row)];
            for (int col = 0; col < static_cast<int>(line.size()); ++col) {
                const char mark = line[static_cast<std::size_t>(col)];
                const bool mine = _plainTiles ? (mark >= '1' && mark <= '6') : mark == 'b';
                if (mine)
                    Api().LoadTileInCell(CreateTile(_plainTiles ? mark - '0' : 0), GridCell(row, col));
            }
        }
    }

    KitTile& CreateTile(int colorId)
    {
        return Api().CreateTile<KitTile>(this, Api().RoundShared<KitTilePool>(16), true, colorId > 0, colorId);
    }

    void OnBeforeTileKill(Tile& tileToKill, bool) override
    {
        if (tileToKill.ParentMech() == this)
            killedTileIds.push_back(tileToKill.Id());
    }

    std::vector<int> killedTileIds;

private:
    const Scenario& _scenario;
    bool _plainTiles;
};

// Drops scripted tiles into its cells the way the tile generator does: 10 ms
// after start and after every fix-possibility notice of a cell.
class FakeGeneratorMech final : public StatelessTestMech, public IGeneratorMech, public IFixTilesInCellPossibilityReactMech {
public:
    static constexpr int GENERATION_DELAY = 10;

    explicit FakeGeneratorMech(const Scenario& scenario) : _scenario(scenario) {}

    void Load(Match3Core::BaseLevel& level) override
    {
        StatelessTestMech::Load(level);
        _script = _scenario.generatorScript;
        for (const auto& [pos, dir] : _scenario.generators) {
            _cells.push_back(Api().GetBoardCell(pos));
            _dirs.push_back(dir);
        }
    }
    int StartOrder() const override { return -5; }
    void Start() override
    {
        for (BoardCell* cell : _cells)
            Schedule(*cell);
    }

    const std::vector<BoardCell*>& CellsWithActiveGenerator() const override { return _cells; }
    std::optional<GridDir> GetActiveGeneratorDir(const GridCell& pos) const override
    {
        for (std::size_t i = 0; i < _cells.size(); ++i)
            if (_cells[i]->Pos() == pos)
                return _dirs[i];
        return std::nullopt;
    }
    Engine::Event<GridCell, GridDir, bool>& GeneratorIsActiveChanged() override { return _activeChanged; }

    int ReactOnFixTilesInCellAffectedPriority() const override { return 0; }
    void ReactOnFixTilesInCellAffected(BoardCell& cell) override { Schedule(cell); }

    // Switches the generator of the cell, as water does.
    void SetGeneratorActive(const GridCell& pos, GridDir dir, bool isActive)
    {
        BoardCell* cell = Api().GetBoardCell(pos);
        const auto it = std::find(_cells.begin(), _cells.end(), cell);
        if (isActive && it == _cells.end()) {
            _cells.push_back(cell);
            _dirs.push_back(dir);
        } else if (!isActive && it != _cells.end()) {
            _dirs.erase(_dirs.begin() + (it - _cells.begin()));
            _cells.erase(it);
        }
        Schedule(*cell);
        _activeChanged.Raise(pos, dir, isActive);
    }

    int generatedCount = 0;

private:
    void Schedule(BoardCell& cell)
    {
        BoardCell* target = &cell;
        Api().ScheduleAction(GENERATION_DELAY, [this, target] { TryGenerateForCell(*target); });
    }

    void TryGenerateForCell(BoardCell& cell)
    {
        const auto it = std::find(_cells.begin(), _cells.end(), &cell);
        if (it == _cells.end() || _script.empty() || !Api().AllowsFixTilesInCell(cell, false, false))
            return;
        const GridDir dir = _dirs[static_cast<std::size_t>(it - _cells.begin())];
        auto* owner = Api().FindMech<KitTileOwnerMech>(MechId::SIMPLE_TILE);
        KitTile& tile = owner->CreateTile(_script.front());
        _script.erase(_script.begin());
        ++generatedCount;
        tile.Move(cell.Pos() - dir.Vector());
        Api().AddTileOnBoard(tile);
        Api().FindMech<GravityMech>()->StartOuterMoveProcess(tile, cell, Api().LevelRoundPassedTime());
    }

    const Scenario& _scenario;
    std::vector<int> _script;
    std::vector<BoardCell*> _cells;
    std::vector<GridDir> _dirs;
    Engine::Event<GridCell, GridDir, bool> _activeChanged;
};

// Holds moves back while asked to (as a running match does), lets no tile
// rest in the scenario's refused cells, turns its out-directions at load and
// runs its start hook.
class FakeHolderMech : public StatelessTestMech,
                       public IGravityMovingTemporaryAffectMech,
                       public IFixTilesInCellAffectMech {
public:
    explicit FakeHolderMech(const Scenario& scenario)
        : holdMoves(scenario.holdMoves), refusedFixCells(scenario.refusedFixCells), _scenario(scenario)
    {
    }

    bool AllowsFixTilesInCell(BoardCell& cell) override
    {
        return std::find(refusedFixCells.begin(), refusedFixCells.end(), cell.Pos()) == refusedFixCells.end();
    }

    bool BlocksGravityMovingTemporary(Tile&, BoardCell& fromCell, BoardCell& toCell) override
    {
        asked.push_back(fromCell.ToString() + ">" + toCell.ToString());
        return holdMoves;
    }
    bool holdMoves;
    std::vector<GridCell> refusedFixCells;
    std::vector<std::string> asked;

    // Before gravity, as the scene's views attach before the round runs.
    int StartOrder() const override { return -20; }
    void Load(Match3Core::BaseLevel& level) override
    {
        StatelessTestMech::Load(level);
        for (const auto& [pos, dir] : _scenario.outDirs)
            Api().GetBoardCell(pos)->gravityCell->outDir = dir;
    }
    void Start() override
    {
        if (_scenario.gravityListener)
            gravityMechListening = Api().FindMech<GravityMech>()->listeners.Subscribe(*_scenario.gravityListener);
        if (_scenario.beforeGravityStart)
            _scenario.beforeGravityStart(Api());
    }

protected:
    const Scenario& _scenario;
    Engine::EventSubscription gravityMechListening;
};

// The holder that also refuses routes (and generator feeds) into the
// picture's 'x' cells.
class FakeBlockerMech final : public FakeHolderMech, public IGravityRouteAffectMech {
public:
    explicit FakeBlockerMech(const Scenario& scenario) : FakeHolderMech(scenario) {}

    bool AllowsGravityRoute(BoardCell&, BoardCell& toCell, RouteLink::MovingType) override { return !IsBlocked(toCell); }
    bool AllowsGravityRouteFromGenerator(BoardCell& toCell) override { return !IsBlocked(toCell); }
    void RemoveGravityRouteAffectionAtCell(BoardCell&) override {}
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker&, BoardCell&, BoardCell&, RouteLink::MovingType) override {}

    // Lifts the block of a cell and tells the engine.
    void Unblock(BoardCell& cell)
    {
        UnblockSilently(cell);
        Api().OnGravityRouteAffected(cell);
    }
    // Lifts it without telling: gravity finds out when it next asks.
    void UnblockSilently(BoardCell& cell) { _unblocked.push_back(&cell); }

private:
    bool IsBlocked(const BoardCell& cell) const
    {
        if (std::find(_unblocked.begin(), _unblocked.end(), &cell) != _unblocked.end())
            return false;
        const GridCell& pos = cell.Pos();
        const auto& row = _scenario.picture[static_cast<std::size_t>(pos.row)];
        return row[static_cast<std::size_t>(pos.col)] == 'x';
    }

    std::vector<BoardCell*> _unblocked;
};

// The gravity view: each call as "<time> <what> <cells>".
class RecordingGravityListener final : public IGravityMechListener {
public:
    explicit RecordingGravityListener(MechApi& api) : _api(api) {}

    void OnGravityMoveProcessStarted(GravityMoveProcess& process) override { Note("start", process); }
    void OnGravityMoveProcessTileExchanged(GravityMoveProcess& process, Tile&, Tile&) override { Note("exchange", process); }
    void OnGravityMoveProcessFinished(GravityMoveProcess& process) override { Note("finish", process); }
    void OnProcessProlonged(GravityMoveProcess& process) override { Note("prolong", process); }

    std::vector<std::string> lines;

private:
    void Note(const char* what, GravityMoveProcess& process)
    {
        std::string line = std::to_string(_api.LevelRoundPassedTime()) + " " + what + " ";
        line += process.fromCell ? process.fromCell->ToString() : "out";
        line += ">" + process.destCell->ToString();
        lines.push_back(line);
    }

    MechApi& _api;
};

// The registry in game order: input, generator, gravity, blocker, line-like
// owner, portal, plain-tile owner, spawn.
inline RulesTestEngine::DescriptorList GravityDescriptors(const Scenario& scenario)
{
    const Scenario* shared = &scenario;
    RulesTestEngine::DescriptorList list;
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::INPUT, "input", [] { return std::make_unique<KitInputMech>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GENERATOR, "generator",
                                                      [shared] { return std::make_unique<FakeGeneratorMech>(*shared); }));
    list.push_back(std::make_unique<GravityMechDescriptor>());
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::BOX, "box", [shared]() -> std::unique_ptr<Match3Core::BaseMech> {
        if (shared->withoutRouteBlocks)
            return std::make_unique<FakeHolderMech>(*shared);
        return std::make_unique<FakeBlockerMech>(*shared);
    }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::LINE, "line",
                                                      [shared] { return std::make_unique<KitTileOwnerMech>(*shared, false); }));
    list.push_back(std::make_unique<PortalMechDescriptor>());
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::SIMPLE_TILE, "simple-tile",
                                                      [shared] { return std::make_unique<KitTileOwnerMech>(*shared, true); }));
    list.push_back(std::make_unique<SpawnMechDescriptor>());
    return list;
}

inline std::vector<JsonBlock> LevelBlocks(const Scenario& scenario)
{
    const int rows = static_cast<int>(scenario.picture.size());
    const int cols = static_cast<int>(scenario.picture.front().size());
    std::vector<int> enabled;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (scenario.picture[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != '#')
                enabled.push_back(row * cols + col);
    std::vector<JsonBlock> blocks{{"board", 3, nlohmann::json{{"rowCount", rows}, {"colCount", cols}, {"cells", enabled}}.dump()}};
    if (!scenario.portals.empty()) {
        nlohmann::json portals = nlohmann::json::array();
        for (const auto& p : scenario.portals)
            portals.push_back({{"g1", {{"p", p[0]}, {"d", p[1]}}}, {"g2", {{"p", p[2]}, {"d", p[3]}}}});
        blocks.push_back({"portal", 26, nlohmann::json{{"portals", portals}}.dump()});
    }
    return blocks;
}

// The engine, level and round of one test.
class GravityRound {
public:
    explicit GravityRound(Scenario scenarioToUse, int seed = 1)
        : _engine(std::make_unique<RulesTestEngine>([this] { return GravityDescriptors(scenario); })),
          scenario(std::move(scenarioToUse))
    {
        ImportJson(level, LevelBlocks(scenario), seed);
        round = std::make_unique<LevelRound>(_engine->CreateMechApi());
        listener = std::make_unique<RecordingGravityListener>(Api());
        scenario.gravityListener = listener.get();
    }

    int Load() { return round->Load(level); }

    MechApi& Api() const { return dynamic_cast<MechApi&>(round->GetBaseMechApi()); }
    GravityMech& Gravity() const { return *round->FindMech<GravityMech>(); }
    SpawnMech& Spawn() const { return *round->FindMech<SpawnMech>(); }
    PortalMech* Portals() const { return round->FindMech<PortalMech>(); }
    FakeGeneratorMech& Generator() const { return *round->FindMech<FakeGeneratorMech>(); }
    FakeBlockerMech& Blocker() const { return *round->FindMech<FakeBlockerMech>(); }
    FakeHolderMech& Holder() const { return *round->FindMech<FakeHolderMech>(); }
    KitTileOwnerMech& PlainTiles() const { return *round->FindMech<KitTileOwnerMech>(MechId::SIMPLE_TILE); }
    KitTileOwnerMech& BoosterTiles() const { return *round->FindMech<KitTileOwnerMech>(MechId::LINE); }
    BoardCell& Cell(int row, int col) const { return *Api().GetBoardCell(GridCell(row, col)); }
    GravityCell& Grav(int row, int col) const { return *Cell(row, col).gravityCell; }
    Tile* TileAt(int row, int col) const { return Cell(row, col).fixedTile; }

    // Advances to the round time.
    void RunTo(int time)
    {
        const int delta = time - round->PassedTime();
        if (delta > 0)
            round->Update(delta);
    }

    // The board's fixed tiles as a picture: colour digits, '.' empty, '#' disabled.
    std::vector<std::string> Picture() const
    {
        std::vector<std::string> rows;
        for (int row = 0; row < static_cast<int>(scenario.picture.size()); ++row) {
            std::string line;
            for (int col = 0; col < static_cast<int>(scenario.picture.front().size()); ++col) {
                const BoardCell& cell = Cell(row, col);
                if (!cell.IsEnabled())
                    line += '#';
                else if (!cell.fixedTile)
                    line += '.';
                else
                    line += static_cast<char>(cell.fixedTile->ColorId() > 0 ? '0' + cell.fixedTile->ColorId() : 'b');
            }
            rows.push_back(line);
        }
        return rows;
    }

    // Every active link as text, in the active set's order.
    std::vector<std::string> LinkTexts() const
    {
        std::vector<std::string> texts;
        for (const RouteLink* link : Gravity().ActiveLinks())
            texts.push_back(link->ToString());
        return texts;
    }

private:
    // First: the engine outlives the level and the round.
    std::unique_ptr<RulesTestEngine> _engine;

public:
    Scenario scenario;
    Level level;
    // Before the round: the round's end is told to it.
    std::unique_ptr<RecordingGravityListener> listener;
    std::unique_ptr<LevelRound> round;
};

} // namespace Norvellan::Match3::Testing::GravityKit
