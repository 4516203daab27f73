/*
 * Supplies the pieces for loading, playing and saving a round in a test. ImportBoardLevel() fills
 * a level with a board block, RoundTestEngine offers the board mech and the mechs that
 * TestMechDescriptor factories build, and TestRound runs them over a TestApi. MechScript and
 * TestInputAction decide how the mechs answer, and the journal keeps the order of calls. The mechs
 * that write to it hold references, so the test must keep the journal and the script alive longer
 * than the round. Tiles and cells each save one extra field through their own record type.
 */
#pragma once

// A small engine for the round tests: a board of test cells and tiles, a test
// mech API, an input mech that accepts or refuses actions as they say, and
// mechs whose post-load answers, start order and regular updates a test
// scripts. Everything they do is written to one journal.

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseTypedLevelRound.h"
#include "Engines/Match3Core/Models/BaseTypedMechApi.h"
#include "Engines/Match3Core/Models/IUpdatableMech.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/Backup/BackupLevelData.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardCell.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardMech.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockData.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"
#include "Engines/Match3Core/Models/Tiles/BaseTypedTile.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Match3Core::Testing {

using Journal = std::vector<std::string>;

// TestTile and TestCell each name the other as a template argument, so one of them has to be
// declared ahead.
class TestCell;

class TestTileState final : public BaseTileState {
public:
    int kindValue = 0;
};

class TestTile final : public BaseTypedTile<TestTile, TestCell> {
public:
    // This type and the casts in PerformSaveState() and PerformLoadState() belong together: a
    // record of another type would make the casts throw std::bad_cast.
    std::unique_ptr<BaseTileState> CreateState() override { return std::make_unique<TestTileState>(); }
    // The kind's own field, reset by PerformClear and kept in snapshots.
    int kindValue = 0;

protected:
    // Tiles come from a pool and are used again, so a value left here would turn up on a later
    // tile.
    void PerformClear() override { kindValue = 0; }
    void PerformSaveState(BaseTileState& state) override { dynamic_cast<TestTileState&>(state).kindValue = kindValue; }
    void PerformLoadState(const BaseTileState& state) override
    {
        kindValue = dynamic_cast<const TestTileState&>(state).kindValue;
    }
};

using TestTilePool = M3Pool<TestTile, BaseTile>;

class TestCellState final : public BaseBoardCellState {
public:
    int mark = 0;
};

class TestCell final : public BaseTypedBoardCell<TestCell, TestTile> {
public:
    using BaseTypedBoardCell::BaseTypedBoardCell;
    int mark = 0;

protected:
    void PerformSaveState(BaseBoardCellState& state) override { dynamic_cast<TestCellState&>(state).mark = mark; }
    void PerformLoadState(const BaseBoardCellState& state) override
    {
        mark = dynamic_cast<const TestCellState&>(state).mark;
    }
};

class TestBoardMech final : public BaseTypedBoardMech<TestCell, TestTile> {
public:
    std::unique_ptr<BaseBoardCellState> CreateCellState() const override { return std::make_unique<TestCellState>(); }

protected:
    std::unique_ptr<TestCell> CreateCell(const GridCell& pos) override { return std::make_unique<TestCell>(pos); }
};

// TestApi has no fields of its own to save, so its record is empty and the two Perform methods for
// saving and loading do nothing.
class TestApiState final : public BaseMechApiState {};

class TestApi final : public BaseTypedMechApi<TestCell, TestTile> {
public:
    explicit TestApi(Journal* journal = nullptr) : _journal(journal) {}

    void Load() override
    {
        BaseTypedMechApi::Load();
        Note("api.Load");
    }
    void PostLoad() override { Note("api.PostLoad"); }
    void Start() override { Note("api.Start"); }
    void Clear() override
    {
        // Noted before the base clears, so this line comes before whatever lines that work causes.
        Note("api.Clear");
        BaseTypedMechApi::Clear();
    }

    TestTilePool& TilePool() { return RoundShared<TestTilePool>(4); }
    TestTile& CreateTestTile(BaseMech* parentMech, int colorId = 0)
    {
        return dynamic_cast<TestTile&>(CreateTile(parentMech, TilePool(), colorId));
    }

protected:
    std::unique_ptr<BaseMechApiState> PerformCreateState() override { return std::make_unique<TestApiState>(); }
    void PerformSaveState(BaseMechApiState& /*state*/) override {}
    void PerformLoadState(BaseMechApiState& /*state*/) override {}

private:
    void Note(const std::string& line)
    {
        // Without a journal, the default, the API works the same and writes nothing.
        if (_journal)
            _journal->push_back(line);
    }
    Journal* _journal;
};

class TestInputAction final : public BaseInputAction {
public:
    static constexpr int ID = 7;
    TestInputAction(std::string name, bool accept) : BaseInputAction(ID), name(std::move(name)), accept(accept) {}

    std::string PerformToString() const override { return name; }
    // Nothing is written to a replay or read from it, so name, accept and onExecute exist only in
    // the action object itself.
    void WriteParamsWithWriter(BaseReplayDataWriter& /*writer*/) const override {}
    void ReadParamsWithReader(BaseReplayDataReader& /*reader*/) override {}

    std::string name;
    bool accept;
    // Runs inside the execution, before the answer.
    std::function<void()> onExecute;
};

// How one scripted mech behaves.
struct MechScript {
    // TryPostLoad answers in turn; the last one repeats.
    std::vector<int> postLoadAnswers{0};
    int startOrder = 0;
    // Decides only whether Update() writes a line of its own. Given work is done and noted in
    // either case.
    bool updatable = false;
    // Clears the mech's regular update flag whenever it has no work left.
    bool sleepsWhenIdle = false;
};

class TestInputMech final : public BaseInputMech<TestApi> {
public:
    explicit TestInputMech(Journal& journal) : _journal(journal) {}
    TestApi& Api() { return *api; }

protected:
    bool TryPerformExecuteAction(BaseInputAction& action) override
    {
        auto& testAction = dynamic_cast<TestInputAction&>(action);
        // Written before onExecute runs, so lines that onExecute adds come after it. An action
        // named a at time 20 gives: execute a@20.
        _journal.push_back("execute " + testAction.name + "@" + std::to_string(api->LevelRoundPassedTime()));
        if (testAction.onExecute)
            testAction.onExecute();
        return testAction.accept;
    }
    void OnActionExecuted(BaseInputAction& action) override { _journal.push_back("executed " + action.ToString()); }

private:
    Journal& _journal;
};

class ScriptedMech : public BaseApiMech<TestApi>, public IUpdatableMech {
public:
    // The script is kept by reference, so a change the test makes to it later takes effect at the
    // next call.
    ScriptedMech(Journal& journal, const MechScript& script) : _journal(journal), _script(script) {}

    void Load(BaseLevel& level) override
    {
        BaseApiMech::Load(level);
        // The board is loaded first, so its cells exist here.
        _journal.push_back(std::string(Name()) + ".Load cells=" + std::to_string(api->BoardCells().size()));
    }
    int TryPostLoad(BaseLevel& /*level*/) override
    {
        const auto& answers = _script.postLoadAnswers;
        // Answers {2, 0} give 2, then 0, and 0 for each call after that. The list needs at least
        // one entry, because the last index is taken as size() - 1.
        const int answer = answers[_postLoadCalls < answers.size() ? _postLoadCalls : answers.size() - 1];
        ++_postLoadCalls;
        _journal.push_back(std::string(Name()) + ".TryPostLoad=" + std::to_string(answer));
        return answer;
    }
    int StartOrder() const override { return _script.startOrder; }
    void Start() override
    {
        _journal.push_back(std::string(Name()) + ".Start");
        if (_script.sleepsWhenIdle)
            SetNeedsRegularUpdate(_work > 0);
    }
    void Dispose() override { _journal.push_back(std::string(Name()) + ".Dispose"); }
    // A mech may have nothing to save: the null keeps its place in the round's record, and the
    // empty methods below are then passed over.
    std::unique_ptr<BaseMechState> CreateState() override { return nullptr; }
    void SaveState(BaseMechState& /*state*/) override {}
    void LoadState(const BaseMechState& /*state*/) override {}

    void Update(int passedTime) override
    {
        if (_script.updatable)
            _journal.push_back(std::string(Name()) + ".Update(" + std::to_string(passedTime) + ")@"
                               + std::to_string(api->LevelRoundPassedTime()));
        if (_work > 0) {
            // GiveWork(2) lasts for two updates: _work goes 2, 1, 0, and each update writes one
            // work line.
            --_work;
            _journal.push_back(std::string(Name()) + ".work@" + std::to_string(api->LevelRoundPassedTime()));
        }
        // Comes after the countdown, so the flag goes off in the same update that does the last
        // piece and no idle update follows.
        if (_script.sleepsWhenIdle)
            SetNeedsRegularUpdate(_work > 0);
    }
    // Work for that many of the next regular updates, one piece each.
    void GiveWork(int updates)
    {
        // Adds to work still open: 2 left and 3 given make 5. The flag is raised here because a
        // sleeping mech would not be updated again to find the work.
        _work += updates;
        SetNeedsRegularUpdate(true);
    }

    TestApi& Api() { return *api; }
    std::size_t PostLoadCalls() const { return _postLoadCalls; }

private:
    Journal& _journal;
    const MechScript& _script;
    std::size_t _postLoadCalls = 0;
    int _work = 0;
};

class TestMechDescriptor final : public BaseMechDescriptor {
public:
    using Factory = std::function<std::unique_ptr<BaseMech>()>;
    TestMechDescriptor(int id, std::string name, Factory factory)
        : _id(id), _name(std::move(name)), _factory(std::move(factory))
    {
    }

    int Id() const override { return _id; }
    std::string_view Name() const override { return _name; }
    std::unique_ptr<BaseMech> CreateMech() const override { return _factory ? _factory() : nullptr; }
    // The method hides the type of the same name inside this class, so the type is written with
    // its namespace.
    Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const override
    {
        // ImportBoardLevel() writes a board block only, so these mechs must not depend on being
        // named in the level.
        return Match3Core::InLevelIncludingPolicy::Always;
    }
    Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const override
    {
        return Match3Core::LevelDataImportingPolicy::Never;
    }

private:
    int _id;
    std::string _name;
    Factory _factory;
};

// The engine: the board, then the descriptors the test lists, in order.
class RoundTestEngine final : public BaseM3 {
public:
    using DescriptorsFactory = std::function<std::vector<std::unique_ptr<BaseMechDescriptor>>()>;

    explicit RoundTestEngine(DescriptorsFactory descriptors = {}, bool withBoard = true)
        : _descriptors(std::move(descriptors)), _withBoard(withBoard)
    {
        // Called here, after both fields are set, because virtual calls in a constructor reach
        // only the overrides of the class being built; from the base constructor the methods below
        // would not be used.
        BuildRegistries();
    }

    std::string_view ProjectName() const override { return "round-test"; }
    std::string_view ProjectNameCode() const override { return "RTE"; }
    int Version() const override { return 1; }
    int MinorVersion() const override { return 0; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override { return {{1, "red"}, {2, "orange"}}; }
    std::vector<std::unique_ptr<BaseMechDescriptor>> EnumerateMechDescriptors() const override
    {
        return _descriptors ? _descriptors() : std::vector<std::unique_ptr<BaseMechDescriptor>>{};
    }
    std::unique_ptr<BaseMech> CreateBoardMech() const override
    {
        return _withBoard ? std::make_unique<TestBoardMech>() : nullptr;
    }
    bool RoundStatesSupported() const override { return true; }

private:
    DescriptorsFactory _descriptors;
    bool _withBoard;
};

using TestRound = BaseTypedLevelRound<TestCell, TestTile>;

class TestLevel final : public BaseLevel {};

// Imports a level whose board is rows x cols with the given enabled cell indices.
inline void ImportBoardLevel(BaseLevel& level, int rows, int cols, std::vector<int> enabledCells, int seed = 1)
{
    BackupLevelData backup;
    auto record = std::make_unique<BoardMechBlockDataV3>();
    record->rowCount = rows;
    record->colCount = cols;
    record->cells = std::move(enabledCells);
    backup.blocks.push_back({"board", std::move(record)});
    // round-test and 1 are the name and version that RoundTestEngine reports.
    const auto importer = LevelImporterFactory::CreateImporterFromBackup(backup, "round-test", 1);
    level.Clear();
    level.Import(*importer);
    // Set last, so neither Clear() nor Import() can replace it.
    level.LoadRandomSeed(seed);
}

} // namespace Norvellan::Match3Core::Testing
