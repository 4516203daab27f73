#pragma once

#include "Engines/Match3/Models/Mechs/Match/MatchCellsData.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class MatchType;
class Tile;

// The record of one detection at one origin cell: the colour matched, the
// cells that may take part, every pattern found and their union. The match
// mech owns one and reuses it for every detection, real or hypothetical.
class MatchDetectionData {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;

    // The pool must outlive the record; it can be given later (SetCellsDataPool).
    explicit MatchDetectionData(MatchCellsDataPool* cellsDataPool = nullptr);
    MatchDetectionData(const MatchDetectionData&) = delete;
    MatchDetectionData& operator=(const MatchDetectionData&) = delete;
    ~MatchDetectionData();

    void SetCellsDataPool(MatchCellsDataPool* cellsDataPool) { _cellsDataPool = cellsDataPool; }

    // A real detection: the colour is the origin tile's (the caller makes
    // sure the origin holds one). The set must outlive the detection.
    void Load(const CellSet& available, BoardCell* origin, bool autoMatch);
    // A hypothetical one: tile stands in the origin, and fakeCell is taken to
    // hold fakeTile (none: the cell is taken to be empty).
    void LoadFromTile(const CellSet& available, BoardCell* origin, const Tile& tile, BoardCell* fakeCell,
                      Tile* fakeTile);
    void TestOriginCellMatches();
    // The cell can be part of a match of the detection's colour.
    bool TestCellMatches(const BoardCell* cell) const;

    // Patterns of three, four and five cells (the origin comes first in the record).
    void AddDetectedMatchData(const MatchType& type, BoardCell* cell1, BoardCell* cell2);
    void AddDetectedMatchData(const MatchType& type, BoardCell* cell1, BoardCell* cell2, BoardCell* cell3);
    void AddDetectedMatchData(const MatchType& type, BoardCell* cell1, BoardCell* cell2, BoardCell* cell3,
                              BoardCell* cell4);

    // Runs the types in priority order; each that adds a pattern while none
    // has become the best type becomes it. A hypothetical pass stops at the
    // first type that adds anything. True when some type found a pattern.
    bool RunTypePass(bool stopAtFirstDetectedType);

    // The first pattern of the best type, or null.
    const MatchCellsData* GetBestMatchCellsData() const;
    // Every pattern in detection order.
    const std::vector<std::unique_ptr<MatchCellsData>>& DetectedMatchDatas() const { return _detectedMatchDatas; }
    // The cells touching the involved cells but not among them, each once, in
    // order of discovery (right, left, up, down of each involved cell);
    // computed once until Clear.
    const std::vector<BoardCell*>& GetAdjacentCells();

    // Releases the patterns and forgets the cell sets and the substitution.
    // The best type, origin, colour, flags and isInUse stay.
    void Clear();

    BoardCell* originCell = nullptr;
    int colorId = 0;
    // The cells of every pattern found, without the origin (the match mech
    // adds it last when it executes the match).
    CellSet involvedCells;
    const CellSet* availableForMatchCells = nullptr;
    bool leftCellMatches = false;
    bool rightCellMatches = false;
    bool upCellMatches = false;
    bool downCellMatches = false;
    const MatchType* bestDetectedType = nullptr;
    bool isInUse = false;
    // The match did not come from the player's swap.
    bool isAutoMatch = false;
    bool detectedMatchDataWasAdded = false;

private:
    void AddDetectedMatchData(const MatchType& type, BoardCell* const* cells, int count);

    MatchCellsDataPool* _cellsDataPool;
    std::vector<std::unique_ptr<MatchCellsData>> _detectedMatchDatas;
    std::vector<BoardCell*> _adjCells;
    bool _adjCellsIsDefined = false;
    BoardCell* _fakeCell = nullptr;
    Tile* _fakeTile = nullptr;
};

} // namespace Norvellan::Match3
