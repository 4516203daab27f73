#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class GoalMech;
class InputMech;
class ITutorialActivityMech;
class IShuffleAffectMech;
class MatchMech;
class IShuffleMechListener;
class Tile;

// When the active page comes to rest with no move left, permutes the colours
// of its coloured tiles (tiles stay in their cells, so every colour keeps its
// count) until no match stands ready and a move exists. A successful shuffle
// locks input and keeps the board unstable for shuffleTime ms of round time;
// a board that no permutation within 50001 attempts makes playable fails the
// shuffle for good, which ends the round through the finish rule.
//
// The shuffle's time is the model's own (shuffleTime, 2200 ms unless the
// host sets another before the round starts), with or without a view, so a
// round replayed headless keeps the timeline it had on screen. A board found
// without moves in the round's first 50 ms is shuffled at 50 ms.
class ShuffleMech final : public Match3Core::BaseApiMech<MechApi>,
                          public IStabilizationReactMech,
                          public IStabilizableMech,
                          public IShuffleMech {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;

    static constexpr int SHUFFLE_TIME = 2200;
    static constexpr int MAX_ITERATIONS_COUNT = 50000;
    static constexpr int MIN_ROUND_TIME = 50;
    static constexpr int STABILIZATION_REACT_ORDER = 40;

    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    int StabilizationReactOrder() const override { return STABILIZATION_REACT_ORDER; }
    // The stability monitor calls its reactions only while every mech is
    // stable: the rest is not asked again.
    void ReactOnSystemStabilization() override { TryMakeShuffleAtRest(false); }
    // Shuffles even when a move exists.
    void ForceShuffleForDebug() override { TryMakeShuffle(true); }

    bool IsStable() const override { return _isStable; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }
    // Raised once, when a shuffle fails.
    Engine::Event<>& ShuffleFailed() { return _shuffleFailed; }

    void TryMakeShuffle(bool forced);
    // TryMakeShuffle on a board known to be at rest.
    void TryMakeShuffleAtRest(bool forced);
    // One shuffle over the cells: unstable from here to OnShuffleFinished.
    void Shuffle(int maxIterationsCount, const CellSet& cellsForShuffle);
    // Up to attemptsNumber + 1 permutations; true (and shuffleSuccessfulComplete)
    // at the first after which no match is ready and a move exists.
    bool TryPaintField(int attemptsNumber, const CellSet& fieldCells);
    bool TestShuffleAllowedByMechsForTile(Tile& tile) const;
    void OnShuffleFinished();

    bool IsFailed() const { return _isFailed; }
    const std::vector<Tile*>& TilesForShuffle() const { return _tilesForShuffle; }

    // The round time a successful shuffle lasts.
    int shuffleTime = SHUFFLE_TIME;
    Engine::Observers<IShuffleMechListener> listeners;
    bool shuffleSuccessfulComplete = false;
    // Shuffles started in this round (the level statistics' reshuffle count).
    int shuffleCount = 0;

private:
    // The unhidden cells less the match-locked ones, in a set kept for the
    // round: every rest of the board asks, and the set is rebuilt only when
    // that sequence of cells differs from the one it was built from.
    const CellSet& CollectFieldCells();
    void PaintTiles();

    GoalMech* _goalMech = nullptr;
    InputMech* _inputMech = nullptr;
    MatchMech* _matchMech = nullptr;
    ITutorialActivityMech* _tutorialMech = nullptr;
    std::vector<IShuffleAffectMech*> _affectMechs;
    std::vector<int> _tilesColors;
    std::vector<Tile*> _tilesForShuffle;
    CellSet _fieldCells;
    // The cells _fieldCells was built from, in order, and the next sequence.
    std::vector<BoardCell*> _fieldCellList;
    std::vector<BoardCell*> _collectedCells;
    Engine::Event<> _shuffleFailed;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    bool _isStable = true;
    bool _isFailed = false;
    bool _isInputLocked = false;
    bool _isWakeUpScheduled = false;
};

} // namespace Norvellan::Match3
