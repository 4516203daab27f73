#pragma once

// A round for the booster tests: the match round (real hit and match mechs,
// a fake owner of plain tiles drawn as a picture, no gravity, so killed
// tiles leave holes), with the real swap, turn, line and bomb mechs; the
// boosters are placed through their level blocks. Optionally the goal mechs
// with one round goal of bomb uses, and an edge element that stops the waves
// crossing the edges a test lists.

#include "../Match/MatchRoundKit.h"

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/IBombMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/Levels/Importers/Json/BombMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/BoostTileGoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/BoostTileGoal/Levels/Importers/Json/BoostTileGoalMechBlockData.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMechListener.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/Levels/Importers/Json/LineMechBlockData.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Turns/Levels/Importers/Json/TurnMechBlockDataV20.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMechDescriptor.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3::Testing::BoostKit {

using Match3Core::GridCell;
using Match3Core::GridOrient;
using MatchKit::MatchRound;

inline std::string CellText(const BoardCell& cell)
{
    return std::to_string(cell.Pos().row) + "," + std::to_string(cell.Pos().col);
}

// Stops the wave of every hit across one of the listed edges (either way).
class EdgeStopper final : public StatelessTestMech, public IDirectionHitReactMech {
public:
    int HitReactOrder() const override { return 0; }
    void ReactOnDirectionHit(BoardCell& from, BoardCell& to, Hit& hit) override
    {
        for (const auto& [a, b] : edges)
            if ((a == from.Pos() && b == to.Pos()) || (a == to.Pos() && b == from.Pos()))
                hit.StopParentWave();
    }
    std::vector<std::pair<GridCell, GridCell>> edges;
};

// Every cell a line or bomb wave is about to hit, by round time.
class HitTimes final : public ILineMechListener, public IBombMechListener {
public:
    explicit HitTimes(const MechApi& api) : _api(api) {}

    void OnLineWaveProcessStarted(BoardCell&, LineWaveProcess&) override {}
    void OnLineTileBlow(const GridCell&) override {}
    void OnLineWaveProcessDone(LineWaveProcess&, BoardCell*) override {}
    void OnLineWaveProcessHitCell(BoardCell& cell, Match3Core::GridDir) override { Note(cell); }
    void OnBombWaveStarted(BoardCell&) override {}
    void OnBombWaveProcessHitCell(BoardCell& cell) override { Note(cell); }

    // Round time -> cells "r,c" in hit order.
    std::map<int, std::vector<std::string>> byTime;
    int count = 0;

private:
    void Note(BoardCell& cell)
    {
        byTime[_api.LevelRoundPassedTime()].push_back(CellText(cell));
        ++count;
    }
    const MechApi& _api;
};

struct Placement {
    std::vector<std::pair<GridCell, GridOrient>> lines;
    std::vector<GridCell> bombs;
    // Round goal of this many bomb uses (0: no goal mechs).
    int bombGoal = 0;
};

class BoostRound : public MatchRound {
public:
    BoostRound(std::vector<std::string> picture, Placement placement)
        : MatchRound(picture,
                     [goal = placement.bombGoal](RulesTestEngine::DescriptorList& list, MatchKit::Journal&) {
                         list.push_back(std::make_unique<SwapMechDescriptor>());
                         list.push_back(std::make_unique<TurnMechDescriptor>());
                         list.push_back(std::make_unique<LineMechDescriptor>());
                         list.push_back(std::make_unique<BombMechDescriptor>());
                         if (goal > 0) {
                             list.push_back(std::make_unique<BoostTileGoalMechDescriptor>());
                             list.push_back(std::make_unique<GoalMechDescriptor>());
                         }
                         list.push_back(std::make_unique<LambdaDescriptor>(
                             MechId::PIPE, "edge-stopper", [] { return std::make_unique<EdgeStopper>(); }));
                     })
    {
        const int cols = static_cast<int>(picture.front().size());
        auto turns = std::make_unique<TurnMechBlockDataV20>();
        turns->count = 20;
        backup.blocks.push_back({"turn", std::move(turns)});
        auto lines = std::make_unique<LineMechBlockDataV20>();
        for (const auto& [pos, orient] : placement.lines)
            lines->tiles.push_back({pos.row * cols + pos.col, orient.Id()});
        backup.blocks.push_back({"line", std::move(lines)});
        auto bombs = std::make_unique<BombMechBlockDataV20>();
        for (const GridCell& pos : placement.bombs)
            bombs->tiles.push_back(pos.row * cols + pos.col);
        backup.blocks.push_back({"bomb", std::move(bombs)});
        if (placement.bombGoal > 0) {
            auto goals = std::make_unique<GoalMechBlockDataV81>();
            GoalMechBlockDataV81::GoalData entry;
            entry.dmi = MechId::GOAL;
            entry.smi = MechId::BOOST_TILE_GOAL;
            entry.c = placement.bombGoal;
            entry.si = MechId::BOMB;
            goals->goals.push_back(entry);
            backup.blocks.push_back({"goal", std::move(goals)});
            // The booster goal mech joins a round only with a block of its own.
            backup.blocks.push_back({"boost-tile-goal", std::make_unique<BoostTileGoalMechBlockDataV55>()});
        }
    }

    ~BoostRound()
    {
        if (round && times) {
            lineListening.Reset();
            bombListening.Reset();
        }
    }

    // Loads and attaches the hit-time recorder to both boosters.
    void Start()
    {
        ASSERT_EQ(Load(), 0);
        times = std::make_unique<HitTimes>(Api());
        lineListening = Line().listeners.Subscribe(*times);
        bombListening = Bomb().listeners.Subscribe(*times);
    }

    LineMech& Line() const { return Mech<LineMech>(); }
    Match3::BombMech& Bomb() const { return Mech<Match3::BombMech>(); }
    EdgeStopper& Stopper() const { return Mech<EdgeStopper>(); }
    int TurnsSpent() const { return Mech<TurnMech>().TurnsCountBalance.CurrentCount; }
    int Now() const { return round->PassedTime(); }
    // Advances the round to the given time.
    void RunTo(int time) { round->Update(time - Now()); }
    int FixLocks(int row, int col) const { return Cell(row, col)->tileFixLockCount; }

    std::unique_ptr<HitTimes> times;
    Engine::EventSubscription lineListening;
    Engine::EventSubscription bombListening;
};

// Rows of plain tiles in three colours with no three in a row either way.
inline std::vector<std::string> PlainPicture(int rows, int cols)
{
    std::vector<std::string> picture;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c)
            row += static_cast<char>('1' + (r + 2 * c) % 3);
        picture.push_back(row);
    }
    return picture;
}

// The picture with the booster cells left empty for the boosters' blocks.
inline std::vector<std::string> WithHoles(std::vector<std::string> picture, const std::vector<GridCell>& holes)
{
    for (const GridCell& pos : holes)
        picture[static_cast<std::size_t>(pos.row)][static_cast<std::size_t>(pos.col)] = '_';
    return picture;
}

} // namespace Norvellan::Match3::Testing::BoostKit
