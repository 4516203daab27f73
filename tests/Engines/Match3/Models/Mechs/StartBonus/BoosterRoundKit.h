#pragma once

// A round of the end-of-round rules with the real start bonus, magic time
// and hit mechs, on a board drawn as text (see EndOfRoundKit.h; 'b' is a
// line booster). The four booster mechs are doubles that note every firing
// and kill the fired tile, unless the setup asks for the real line and bomb.
// One recorder hears the start bonus, magic time and finish rules.

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Finish/EndOfRoundKit.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMechListener.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"

#include <functional>

namespace Norvellan::Match3::Testing {

// Its tiles are colourless test tiles; firing one kills it.
class RecordingBoostMech final : public StatelessTestMech, public ILineMech {
public:
    Tile& CreateTile() override;
    Tile& CreateTile(Match3Core::GridOrient) override { return CreateTile(); }
    void TriggerBoostEffect(BoostEffectOptions&) override {}
    void TryKillTile(Tile& tile) override;
    // Notes "fire <name> <cell>" and kills the tile.
    void TryTriggerTile(Tile& tile) override;
    BoostEffectOptions* GetEffectOptions(Tile&, IParquetCarryProcess*) override { return nullptr; }

    Journal* journal = nullptr;
    std::function<int()> clock;
};

class BonusRecorder final : public IStartBonusMechListener, public IMagicTimeMechListener, public IFinishMechListener {
public:
    void OnStartBoostSpawn(BoardCell& cell, Tile& boostTile) override;
    void OnDoubleJetFlightActivate() override { Note("double jet"); }
    void OnBrushSpawn() override { Note("brush"); }

    void OnMagicTimePhase1Started() override { Note("phase 1"); }
    void OnMagicTimePhase3Started() override { Note("phase 3"); }
    void OnSpawnTileGenerated(BoardCell& cellForSpawn) override { Note("generated " + cellForSpawn.ToString()); }
    void OnTileSpawnedInCell(Tile& tileForSpawn, BoardCell& cellForSpawn) override;
    void OnBoostTileTrigger(Tile& boostTile, IBoostTileMech& mech) override;
    void OnMagicTimePhase3Ended() override { Note("phase 3 ended"); }
    void OnEndCalled(bool magicTimeSkipped, const std::vector<int>& boosts, int currentTurnsCount,
                     int leftTurnsCount) override;
    void LogBoosts(const std::vector<int>& boostList) override;

    void OnLevelRoundFinished(const FinishMechFinishReason& reason) override
    {
        Note(std::string("finished ") + std::string(reason.Name()));
    }

    void Note(const std::string& entry);
    // The entries that start with the prefix, without their times.
    std::vector<std::string> Entries(const std::string& prefix) const;
    // The round times of the entries that start with the prefix.
    std::vector<int> Times(const std::string& prefix) const;

    // "<time> <entry>".
    Journal journal;
    std::vector<BoardCell*> spawnedCells;
    // Valid until the tile leaves the board.
    std::vector<Tile*> spawnedTiles;
    std::function<int()> clock;
};

struct BoosterRoundSetup {
    std::vector<std::string> board = PLAYABLE_BOARD;
    int turns = 5;
    std::vector<std::pair<int, int>> goals = {{1, 50}};
    // Extra level blocks (a start bonus block, say).
    std::vector<JsonBlock> blocks;
    // The real line and bomb mechs in place of their doubles.
    bool realLineAndBomb = false;
    // The real tutorial mech (the level needs its block).
    bool withTutorial = false;
    // Runs on the imported level before the round loads (the scene's part).
    std::function<void(StartBonusLevelMech&)> prepare;
    int seed = 1;
};

// The registry of these rounds.
RulesTestEngine::DescriptorList BoosterRoundDescriptors(const std::vector<std::string>& board, bool realLineAndBomb,
                                                        bool withTutorial);

class BoosterRoundTest : public ::testing::Test {
public:
    void LoadRound(const BoosterRoundSetup& setup);

    MechApi& Api() const { return dynamic_cast<MechApi&>(round->GetBaseMechApi()); }
    InputMech& Input() const { return *round->FindMech<InputMech>(); }
    TurnMech& Turns() const { return *round->FindMech<TurnMech>(); }
    GoalMech& Goals() const { return *round->FindMech<GoalMech>(); }
    FinishMech& Finish() const { return *round->FindMech<FinishMech>(); }
    PictureTileMech& Tiles() const { return *round->FindMech<PictureTileMech>(); }
    StartBonusMech& StartBonuses() const { return *round->FindMech<StartBonusMech>(); }
    MagicTimeMech& MagicTime() const { return *round->FindMech<MagicTimeMech>(); }
    BoardCell& Cell(int row, int col) const { return *Api().GetBoardCell(Match3Core::GridCell(row, col)); }
    // The booster mech with the id ('b' tiles belong to the line).
    Match3Core::BaseMech& Booster(int mechId) const { return *round->FindMech<Match3Core::BaseMech>(mechId); }
    // The booster mech by its name.
    Match3Core::BaseMech& Booster(const std::string& name) const;

    // Moves the round's clock on in steps of 10 ms.
    void Run(int ms);
    // Completes every round goal as the plain tiles would.
    void CompleteGoals();
    bool Trigger(std::shared_ptr<Match3Core::BaseInputAction> action);
    // The board as in EndOfRoundTest::Picture, boosters as the first letter of their mech name.
    std::vector<std::string> Picture() const;

    std::unique_ptr<RulesTestEngine> engine;
    Level level;
    std::unique_ptr<LevelRound> round;
    BonusRecorder view;
    // Firings of the booster doubles.
    Journal fired;
    Engine::EventSubscription finishListening;
    Engine::EventSubscription startBonusesListening;
    Engine::EventSubscription magicTimeListening;
};

} // namespace Norvellan::Match3::Testing
