#pragma once

// A small engine for the tests of the round rules: a board, the game's mech
// API, and whatever descriptors a test lists (real ones and fakes made from
// lambdas). Levels come from backup records or from JSON texts of this
// engine's project.

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/Backup/BackupLevelData.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockData.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing {

// A mech without state on the game's API.
class StatelessTestMech : public Match3Core::BaseApiMech<MechApi> {
public:
    void Dispose() override {}
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState&) override {}
    void LoadState(const Match3Core::BaseMechState&) override {}

    MechApi& Api() const { return *api; }
};

// A descriptor assembled from parts; only the mech factory is required.
class LambdaDescriptor final : public Match3Core::BaseMechDescriptor {
public:
    using MechFactory = std::function<std::unique_ptr<Match3Core::BaseMech>()>;
    using ImporterFactory = std::function<std::unique_ptr<Match3Core::IBlockImporter>(int blockVersion)>;
    using LevelMechFactory = std::function<std::unique_ptr<Match3Core::BaseLevelMech>()>;

    LambdaDescriptor(int id, std::string name, MechFactory createMech, ImporterFactory createImporter = {},
                     LevelMechFactory createLevelMech = {})
        : _id(id),
          _name(std::move(name)),
          _createMech(std::move(createMech)),
          _createImporter(std::move(createImporter)),
          _createLevelMech(std::move(createLevelMech))
    {
    }

    int Id() const override { return _id; }
    std::string_view Name() const override { return _name; }
    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override { return _createMech ? _createMech() : nullptr; }
    Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const override
    {
        return Match3Core::InLevelIncludingPolicy::Always;
    }
    Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const override
    {
        return _createLevelMech ? Match3Core::LevelDataImportingPolicy::Optional
                                : Match3Core::LevelDataImportingPolicy::Never;
    }
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override
    {
        return _createLevelMech ? _createLevelMech() : BaseMechDescriptor::CreateLevelMech();
    }
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override
    {
        return _createImporter ? _createImporter(blockVersion) : nullptr;
    }

private:
    int _id;
    std::string _name;
    MechFactory _createMech;
    ImporterFactory _createImporter;
    LevelMechFactory _createLevelMech;
};

// The engine object of a rules test: project "rules-test", version 84, six
// colours, the board and then the descriptors the test hands over.
class RulesTestEngine final : public Match3Core::BaseM3 {
public:
    using DescriptorList = std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>>;

    explicit RulesTestEngine(std::function<DescriptorList()> makeDescriptors) : _makeDescriptors(std::move(makeDescriptors))
    {
        BuildRegistries();
    }

    std::string_view ProjectName() const override { return "rules-test"; }
    std::string_view ProjectNameCode() const override { return "RTE"; }
    int Version() const override { return 84; }
    int MinorVersion() const override { return 0; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override
    {
        return {{1, "red"}, {2, "orange"}, {3, "yellow"}, {4, "green"}, {5, "blue"}, {6, "violet"}};
    }
    DescriptorList EnumerateMechDescriptors() const override { return _makeDescriptors(); }
    std::unique_ptr<Match3Core::BaseMech> CreateBoardMech() const override { return std::make_unique<BoardMech>(); }
    std::unique_ptr<Match3Core::BaseMechApi> CreateMechApi() const override { return std::make_unique<MechApi>(); }
    bool RoundStatesSupported() const override { return true; }
    // The game's replays and input actions.
    std::unique_ptr<Match3Core::BaseReplay> CreateReplay() const override;
    std::unique_ptr<Match3Core::IInputActionFactory> CreateInputActionFactory() const override;
    std::unique_ptr<Match3Core::BaseReplayEncoder> CreateReplayEncoder() const override;
    std::unique_ptr<Match3Core::BaseReplayDecoder> CreateReplayDecoder() const override;

private:
    std::function<DescriptorList()> _makeDescriptors;
};

// A board block record of rows x cols with the given enabled cell indexes.
inline std::unique_ptr<Match3Core::BoardMechBlockDataV3> BoardRecord(int rows, int cols, std::vector<int> enabledCells)
{
    auto record = std::make_unique<Match3Core::BoardMechBlockDataV3>();
    record->rowCount = rows;
    record->colCount = cols;
    record->cells = std::move(enabledCells);
    return record;
}

// Every cell index of a rows x cols board.
inline std::vector<int> AllCells(int rows, int cols)
{
    std::vector<int> cells;
    for (int i = 0; i < rows * cols; ++i)
        cells.push_back(i);
    return cells;
}

// Imports the blocks (the board first, then the others) into a cleared level.
inline void ImportBackup(Level& level, Match3Core::BackupLevelData& backup, int seed = 1)
{
    const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromBackup(backup, "rules-test", 1);
    level.Clear();
    level.Import(*importer);
    level.LoadRandomSeed(seed);
}

// A level file of this engine's project with the given blocks ({id, reqVer, data}).
struct JsonBlock {
    std::string id;
    int reqVer;
    std::string data;
};
std::string RulesLevelText(const std::vector<JsonBlock>& blocks);

inline void ImportJson(Level& level, const std::vector<JsonBlock>& blocks, int seed = 1)
{
    const auto importer = Match3Core::LevelImporterFactory::CreateImporterFromJsonText(RulesLevelText(blocks), "rules-test.json", 0);
    level.Clear();
    level.Import(*importer);
    level.LoadRandomSeed(seed);
}

} // namespace Norvellan::Match3::Testing
