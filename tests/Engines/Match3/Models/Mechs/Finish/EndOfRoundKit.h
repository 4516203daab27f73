#pragma once

// A round with the real input, goal, turn, finish, fail-prolong, spawn, match
// and shuffle mechs, on a board drawn as text. One character a cell: a digit
// 1-6 is a plain tile of that colour, 'b' a line booster, '.' an empty
// enabled cell, '#' a disabled cell. The plain tiles belong to a fake simple-tile mech that is
// also the provider of the round's goals (sub id = colour); fake boosters
// (line, bomb, colour bomb) and a fake magic time stand in for the booster
// and magic-time mechs. Views are recorders writing to one journal.

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMechListener.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMechFinishReason.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMechListener.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalTestKit.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeEndNotifyMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleAffectMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleMechListener.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvellan::Match3::Testing {

using Journal = std::vector<std::string>;

// A board with moves on it.
inline const std::vector<std::string> PLAYABLE_BOARD = {
    "1213",
    "3121",
    "2434",
};

struct EndOfRoundSetup {
    std::vector<std::string> board;
    int turns = 5;
    // Round goals on the plain tiles: {colour, count}.
    std::vector<std::pair<int, int>> goals = {{1, 50}};
};

// A plain-tile mech that lays out the board and provides the goals.
class PictureTileMech final : public StatelessTestMech, public IGoalProvideMech {
public:
    explicit PictureTileMech(std::vector<std::string> board) : _board(std::move(board)) {}

    void Load(Match3Core::BaseLevel& level) override;

    int GoalPriority() const override { return 1; }
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>&, const Match3Core::GridRect&,
                                                    const Match3Core::GridRect&) override
    {
        return true;
    }
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int) override { return std::nullopt; }
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker&, Goal&) override {}
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int) override { return nullptr; }

private:
    std::vector<std::string> _board;
};

// A booster mech whose tiles are colourless test tiles it owns.
class FakeBoostMech final : public StatelessTestMech, public ILineMech {
public:
    // Never fired by the tests that use it.
    void TriggerBoostEffect(BoostEffectOptions&) override {}
    void TryKillTile(Tile&) override {}
    void TryTriggerTile(Tile&) override {}
    BoostEffectOptions* GetEffectOptions(Tile&, IParquetCarryProcess*) override { return nullptr; }
    Tile& CreateTile() override;
    Tile& CreateTile(Match3Core::GridOrient) override { return CreateTile(); }
};

// Holds tiles in place for the shuffle (ice, say): refuses the tiles fixed
// in the cells a test lists.
class FakeIceMech final : public StatelessTestMech, public IShuffleAffectMech {
public:
    bool AllowsShuffleForTile(Tile& tile) override
    {
        for (const BoardCell* cell : frozenCells)
            if (cell->fixedTile == &tile)
                return false;
        return true;
    }
    std::vector<BoardCell*> frozenCells;
};

// Ends at once when skipped; the real one runs its bonus phase first.
class SkippableMagicTimeMech final : public StatelessTestMech, public IMagicTimeEndNotifyMech, public IMagicTimeMech {
public:
    Engine::Event<>& MagicTimeEnded() override { return _ended; }
    void End() override { _ended.Raise(); }
    bool OnContinueCommand() override { return false; }

private:
    Engine::Event<> _ended;
};

class EndOfRoundRecorder final : public IFinishMechListener,
                                 public IFailProlongMechListener,
                                 public IShuffleMechListener,
                                 public ILevelRoundListener {
public:
    void OnAllMechStabilized() override {}
    void OnMechDestabilised() override {}
    void OnLevelRoundExit() override { journal.push_back("exit"); }
    void OnForcedWinForDebug() override {}
    void OnLevelRoundFinished(const FinishMechFinishReason& reason) override
    {
        journal.push_back(std::string("finished ") + std::string(reason.Name()));
        reasons.push_back(&reason);
    }
    void OnFailBoostSpawn(BoardCell& cell, Tile& boostTile) override
    {
        journal.push_back("boost " + std::string(boostTile.ParentMech()->Name()) + " " + cell.ToString());
    }
    void OnProlongDecisionRequested() override { journal.push_back("requested"); }
    void OnProlongDecisionDone() override { journal.push_back("done"); }
    void OnShuffleStarted(const std::vector<Tile*>& tiles) override
    {
        journal.push_back("shuffle started " + std::to_string(tiles.size()));
    }
    void OnShuffleFinished() override { journal.push_back("shuffle finished"); }

    Journal journal;
    std::vector<const FinishMechFinishReason*> reasons;
};

// The registry of these rounds: the rules above, with the board's tiles.
RulesTestEngine::DescriptorList EndOfRoundDescriptors(const std::vector<std::string>& board);
// The level's blocks: the picture's board, the goals and the turns.
std::vector<JsonBlock> EndOfRoundBlocks(const EndOfRoundSetup& setup);

class EndOfRoundTest : public ::testing::Test {
public:
    // Builds the engine and loads the round; the view is attached.
    void LoadRound(const EndOfRoundSetup& setup);

    MechApi& Api() const { return dynamic_cast<MechApi&>(round->GetBaseMechApi()); }
    InputMech& Input() const { return *round->FindMech<InputMech>(); }
    TurnMech& Turns() const { return *round->FindMech<TurnMech>(); }
    GoalMech& Goals() const { return *round->FindMech<GoalMech>(); }
    FinishMech& Finish() const { return *round->FindMech<FinishMech>(); }
    FailProlongMech& FailProlong() const { return *round->FindMech<FailProlongMech>(); }
    ShuffleMech& Shuffle() const { return *round->FindMech<ShuffleMech>(); }
    PictureTileMech& Tiles() const { return *round->FindMech<PictureTileMech>(); }
    SkippableMagicTimeMech& MagicTime() const { return *round->FindMech<SkippableMagicTimeMech>(); }
    FakeIceMech& Ice() const { return *round->FindMech<FakeIceMech>(); }
    BoardCell& Cell(int row, int col) const { return *Api().GetBoardCell(Match3Core::GridCell(row, col)); }

    // Spends a turn as a swap's move would.
    void SpendTurn() { Turns().SpendTurn(TurnAction()); }
    // The board has come to rest (as after the last fall of a move).
    void Settle() { Api().OnTimeLineTaskListBecomeEmpty(); }
    bool Answer(bool accepted, std::vector<StartAndFailBoostsType> boosts);
    bool Exit();
    // The colours of the board, row by row, as the picture draws them.
    std::vector<std::string> Picture() const;

    std::unique_ptr<RulesTestEngine> engine;
    Level level;
    std::unique_ptr<LevelRound> round;
    EndOfRoundRecorder view;
    Engine::EventSubscription roundListening;
    Engine::EventSubscription finishListening;
    Engine::EventSubscription failProlongListening;
    Engine::EventSubscription shuffleListening;
};

} // namespace Norvellan::Match3::Testing
