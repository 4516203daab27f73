#pragma once

// A game-side engine for the replay and host tests: project "quillmere"
// ("QLM") at version 84.7 with the game's replay kinds and codec, the level
// data a replay reads (each can be left out or kept pending), two input
// actions of its own (1 a swap of side-by-side cells, 2 a tap on a cell), an
// input mech that swaps the colours of the two tiles and a mech that fills
// the board with tiles of random colours.

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Pending/PendingMechDescriptor.h"
#include "Engines/Match3/Models/Replays/IGeneratorReplayLevelData.h"
#include "Engines/Match3/Models/Replays/IGravityReplayLevelData.h"
#include "Engines/Match3/Models/Replays/IJetReplayLevelData.h"
#include "Engines/Match3/Models/Replays/IStartBonusReplayLevelData.h"
#include "Engines/Match3/Models/Replays/ISwapReplayLevelData.h"
#include "Engines/Match3/Models/Replays/ITurnReplayLevelData.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3/Models/Replays/ReplayDecoder.h"
#include "Engines/Match3/Models/Replays/ReplayEncoder.h"
#include "Engines/Match3/Models/RoundKit.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include <functional>
#include <set>

namespace Norvellan::Match3::Testing {

class SwapTestAction final : public Match3Core::BaseInputAction {
public:
    static constexpr int ID = 1;
    SwapTestAction() : BaseInputAction(ID) {}
    SwapTestAction(Match3Core::GridCell from, Match3Core::GridCell to) : BaseInputAction(ID), from(from), to(to) {}

    std::string PerformToString() const override { return "swap " + from.ToString() + "->" + to.ToString(); }
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override
    {
        writer.WriteAdjCellPosPair(from, to);
    }
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override
    {
        std::tie(from, to) = reader.ReadAdjCellPosPair();
    }

    Match3Core::GridCell from;
    Match3Core::GridCell to;
};

class TapTestAction final : public Match3Core::BaseInputAction {
public:
    static constexpr int ID = 2;
    TapTestAction() : BaseInputAction(ID) {}
    explicit TapTestAction(Match3Core::GridCell pos) : BaseInputAction(ID), pos(pos) {}

    std::string PerformToString() const override { return "tap " + pos.ToString(); }
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override { writer.WriteCellPos(pos); }
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override { pos = reader.ReadCellPos(); }

    Match3Core::GridCell pos;
};

class TestInputActionFactory final : public Match3Core::IInputActionFactory {
public:
    std::unique_ptr<Match3Core::BaseInputAction> CreateInputAction(int inputActionId) const override
    {
        if (inputActionId == SwapTestAction::ID)
            return std::make_unique<SwapTestAction>();
        if (inputActionId == TapTestAction::ID)
            return std::make_unique<TapTestAction>();
        return nullptr;
    }
};

// A swap exchanges the colours of the two cells' tiles; a tap on an enabled
// cell is accepted and changes nothing; anything else is refused.
class SwappingInputMech final : public Match3Core::BaseInputMech<GameTestApi> {
protected:
    bool TryPerformExecuteAction(Match3Core::BaseInputAction& action) override
    {
        if (auto* tap = dynamic_cast<TapTestAction*>(&action)) {
            const BoardCell* cell = api->GetBoardCell(tap->pos);
            return cell && cell->IsEnabled();
        }
        auto* swap = dynamic_cast<SwapTestAction*>(&action);
        if (!swap)
            return false;
        BoardCell* from = api->GetBoardCell(swap->from);
        BoardCell* to = api->GetBoardCell(swap->to);
        if (!from || !to || !from->fixedTile || !to->fixedTile)
            return false;
        const int color = from->fixedTile->ColorId();
        from->fixedTile->ChangeColor(to->fixedTile->ColorId());
        to->fixedTile->ChangeColor(color);
        return true;
    }
};

// Puts a tile of a random colour into every enabled cell when the round starts.
class RandomFillMech final : public Match3Core::BaseApiMech<GameTestApi> {
public:
    void Start() override
    {
        for (BoardCell* cell : api->EnabledBoardCells()) {
            const int color = api->Random().GetInt(1, 6);
            auto& tile = dynamic_cast<ColorTile&>(api->CreateTile(this, api->RoundShared<ColorTilePool>(4), color));
            tile.isColorType = true;
            tile.hasColor = true;
            api->LoadTileInCell(tile, cell->Pos());
        }
    }
    void Dispose() override {}
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState&) override {}
    void LoadState(const Match3Core::BaseMechState&) override {}
};

// The level data the replay reads, each with its interface.
class StartBonusTestData final : public Match3Core::BaseLevelMech, public IStartBonusReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter&) override {}
    std::vector<StartAndFailBoostsInfo>& StartBoostsInfos() override { return boosts; }
    std::vector<std::shared_ptr<StartBonus>>& WinStreakBonuses() override { return bonuses; }
    std::vector<StartAndFailBoostsInfo> boosts;
    std::vector<std::shared_ptr<StartBonus>> bonuses;
};

class GeneratorTestData final : public Match3Core::BaseLevelMech, public IGeneratorReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter&) override {}
    std::vector<GenColorWeightOverride>& GenColorWeightOverrides() override { return overrides; }
    std::vector<GenColorWeightOverride> overrides;
};

class TurnTestData final : public Match3Core::BaseLevelMech, public ITurnReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter&) override {}
    int TurnCountOverride() const override { return value; }
    void SetTurnCountOverride(int turnCountOverride) override { value = turnCountOverride; }
    int value = 0;
};

class SwapTestData final : public Match3Core::BaseLevelMech, public ISwapReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter&) override {}
    int SwapDuration() const override { return value; }
    void SetSwapDuration(int swapDuration) override { value = swapDuration; }
    int value = 0;
};

class GravityTestData final : public Match3Core::BaseLevelMech, public IGravityReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter&) override {}
    float MaxVel() const override { return maxVel; }
    float Acc() const override { return acc; }
    void SetMaxVel(float value) override { maxVel = value; }
    void SetAcc(float value) override { acc = value; }
    float maxVel = 0.0f;
    float acc = 0.0f;
};

class JetTestData final : public Match3Core::BaseLevelMech, public IJetReplayLevelData {
public:
    void Import(Match3Core::IBaseLevelImporter&) override {}
    int DurationCoef1() const override { return values[0]; }
    int DurationCoef2() const override { return values[1]; }
    int MaxTotalDuration1() const override { return values[2]; }
    int MaxTotalDuration2() const override { return values[3]; }
    void SetDurationCoef1(int value) override { values[0] = value; }
    void SetDurationCoef2(int value) override { values[1] = value; }
    void SetMaxTotalDuration1(int value) override { values[2] = value; }
    void SetMaxTotalDuration2(int value) override { values[3] = value; }
    int values[4] = {0, 0, 0, 0};
};

// A descriptor that makes the given mech and level data.
class KitDescriptor final : public Match3Core::BaseMechDescriptor {
public:
    KitDescriptor(int id, std::string name, std::function<std::unique_ptr<Match3Core::BaseMech>()> mech,
                  std::function<std::unique_ptr<Match3Core::BaseLevelMech>()> levelMech)
        : _id(id), _name(std::move(name)), _mech(std::move(mech)), _levelMech(std::move(levelMech))
    {
    }

    int Id() const override { return _id; }
    std::string_view Name() const override { return _name; }
    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override { return _mech ? _mech() : nullptr; }
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override
    {
        return _levelMech ? _levelMech() : nullptr;
    }
    Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const override
    {
        return Match3Core::InLevelIncludingPolicy::Always;
    }
    Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const override
    {
        return _levelMech ? Match3Core::LevelDataImportingPolicy::Optional : Match3Core::LevelDataImportingPolicy::Never;
    }

private:
    int _id;
    std::string _name;
    std::function<std::unique_ptr<Match3Core::BaseMech>()> _mech;
    std::function<std::unique_ptr<Match3Core::BaseLevelMech>()> _levelMech;
};

class ReplayTestEngine final : public Match3Core::BaseM3 {
public:
    struct Options {
        // Level data left out of the registry, and level data kept pending.
        std::set<int> missing;
        std::set<int> pending;
        bool withInput = true;
    };

    ReplayTestEngine() : ReplayTestEngine(Options{}) {}
    explicit ReplayTestEngine(Options options) : _options(std::move(options)) { BuildRegistries(); }

    std::string_view ProjectName() const override { return "quillmere"; }
    std::string_view ProjectNameCode() const override { return "QLM"; }
    int Version() const override { return 84; }
    int MinorVersion() const override { return 7; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override
    {
        return {{1, "red"}, {2, "orange"}, {3, "yellow"}, {4, "green"}, {5, "blue"}, {6, "purple"}};
    }
    std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> EnumerateMechDescriptors() const override
    {
        std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> descriptors;
        if (_options.withInput)
            descriptors.push_back(std::make_unique<KitDescriptor>(
                MechId::INPUT, "input", [] { return std::make_unique<SwappingInputMech>(); }, nullptr));
        descriptors.push_back(std::make_unique<KitDescriptor>(
            MechId::SIMPLE_TILE, "simple-tile", [] { return std::make_unique<RandomFillMech>(); }, nullptr));
        AddLevelData<StartBonusTestData>(descriptors, MechId::START_BONUS, "start-bonus");
        AddLevelData<GeneratorTestData>(descriptors, MechId::GENERATOR, "generator");
        AddLevelData<TurnTestData>(descriptors, MechId::TURN, "turn");
        AddLevelData<SwapTestData>(descriptors, MechId::SWAP, "swap");
        AddLevelData<GravityTestData>(descriptors, MechId::GRAVITY, "gravity");
        AddLevelData<JetTestData>(descriptors, MechId::JET, "jet");
        return descriptors;
    }
    std::unique_ptr<Match3Core::BaseMech> CreateBoardMech() const override { return std::make_unique<BoardMech>(); }
    std::unique_ptr<Match3Core::BaseMechApi> CreateMechApi() const override { return std::make_unique<GameTestApi>(); }
    bool RoundStatesSupported() const override { return true; }
    std::unique_ptr<Match3Core::BaseReplay> CreateReplay() const override { return std::make_unique<Replay>(); }
    std::unique_ptr<Match3Core::IInputActionFactory> CreateInputActionFactory() const override
    {
        return std::make_unique<TestInputActionFactory>();
    }
    std::unique_ptr<Match3Core::BaseReplayEncoder> CreateReplayEncoder() const override
    {
        return std::make_unique<Match3::ReplayEncoder>();
    }
    std::unique_ptr<Match3Core::BaseReplayDecoder> CreateReplayDecoder() const override
    {
        return std::make_unique<Match3::ReplayDecoder>();
    }

private:
    template <class TData>
    void AddLevelData(std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>>& descriptors, int id,
                      const char* name) const
    {
        if (_options.missing.contains(id))
            return;
        if (_options.pending.contains(id)) {
            descriptors.push_back(std::make_unique<PendingMechDescriptor>(id));
            return;
        }
        descriptors.push_back(
            std::make_unique<KitDescriptor>(id, name, nullptr, [] { return std::make_unique<TData>(); }));
    }

    Options _options;
};

} // namespace Norvellan::Match3::Testing
