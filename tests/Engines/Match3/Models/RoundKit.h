#pragma once

// A game-side round for the tests: the match-3 board (BoardMech over
// BoardCell and Tile), a coloured test tile kind and an input mech that
// accepts every action, on an engine object of their own.

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3/Models/Tiles/TileState.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/BaseTypedMechApi.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputMech.h"
#include "Engines/Match3Core/Models/RoundTestKit.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

namespace Norvellan::Match3::Testing {

class ColorTileState final : public TileState {
public:
    int shade = 0;
};

// A tile kind with one field of its own.
class ColorTile final : public Tile {
public:
    int shade = 0;

protected:
    void PerformClear() override
    {
        shade = 0;
        Tile::PerformClear();
    }
    std::unique_ptr<TileState> PerformCreateState() override { return std::make_unique<ColorTileState>(); }
    void Perform2SaveState(TileState& state) override { dynamic_cast<ColorTileState&>(state).shade = shade; }
    void Perform2LoadState(const TileState& state) override { shade = dynamic_cast<const ColorTileState&>(state).shade; }
};

using ColorTilePool = Match3Core::M3Pool<ColorTile, Match3Core::BaseTile>;

class GameTestApiState final : public Match3Core::BaseMechApiState {};

class GameTestApi final : public Match3Core::BaseTypedMechApi<BoardCell, Tile> {
public:
    ColorTile& CreateColorTile(int colorId)
    {
        auto& tile = dynamic_cast<ColorTile&>(CreateTile(nullptr, RoundShared<ColorTilePool>(4), colorId));
        tile.isColorType = true;
        tile.hasColor = colorId > 0;
        return tile;
    }

protected:
    std::unique_ptr<Match3Core::BaseMechApiState> PerformCreateState() override
    {
        return std::make_unique<GameTestApiState>();
    }
    void PerformSaveState(Match3Core::BaseMechApiState&) override {}
    void PerformLoadState(Match3Core::BaseMechApiState&) override {}
};

class AcceptingInputMech final : public Match3Core::BaseInputMech<GameTestApi> {
protected:
    bool TryPerformExecuteAction(Match3Core::BaseInputAction&) override { return true; }
};

class InputDescriptor final : public Match3Core::BaseMechDescriptor {
public:
    int Id() const override { return 10; }
    std::string_view Name() const override { return "input"; }
    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override { return std::make_unique<AcceptingInputMech>(); }
    Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const override
    {
        return Match3Core::InLevelIncludingPolicy::Always;
    }
    Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const override
    {
        return Match3Core::LevelDataImportingPolicy::Never;
    }
};

class GameTestEngine final : public Match3Core::BaseM3 {
public:
    GameTestEngine() { BuildRegistries(); }

    std::string_view ProjectName() const override { return "game-test"; }
    std::string_view ProjectNameCode() const override { return "GTE"; }
    int Version() const override { return 1; }
    int MinorVersion() const override { return 0; }
    std::vector<ColorDescriptor> EnumerateColorDescriptors() const override
    {
        return {{1, "red"}, {2, "orange"}, {3, "yellow"}};
    }
    std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> EnumerateMechDescriptors() const override
    {
        std::vector<std::unique_ptr<Match3Core::BaseMechDescriptor>> descriptors;
        descriptors.push_back(std::make_unique<InputDescriptor>());
        return descriptors;
    }
    std::unique_ptr<Match3Core::BaseMech> CreateBoardMech() const override { return std::make_unique<BoardMech>(); }
    bool RoundStatesSupported() const override { return true; }
};

using Match3Core::Testing::TestLevel;

using Match3Core::Testing::ImportBoardLevel;

} // namespace Norvellan::Match3::Testing
