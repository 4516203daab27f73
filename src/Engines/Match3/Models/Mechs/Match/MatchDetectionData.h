#pragma once

#include "Engines/Match3/Models/Mechs/Match/MatchCellsData.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <array>
#include <cstdint>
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
    // The lists start without room: ReserveBuffers, or ExchangeBuffers first.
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
    // Forgets the window's tests and tests the origin's four neighbours.
    void TestOriginCellMatches();
    // The cell can be part of a match of the detection's colour.
    bool TestCellMatches(const BoardCell* cell) const;

    // The window: the cells a pattern can reach, by their offset from the
    // origin. Each is found and tested once a detection, on first use. A
    // pattern has four cells at most, each path one link longer than an
    // earlier one, so no path is longer than the reach: the window is the
    // diamond of cells that many links away at most, numbered row by row,
    // and a set of its cells fits a word.
    static constexpr int WINDOW_REACH = 4;
    static constexpr int WINDOW_CELL_COUNT = 2 * WINDOW_REACH * (WINDOW_REACH + 1) + 1;
    static constexpr int WindowIndex(int rowOffset, int colOffset)
    {
        const auto rowHalfWidth = [](int row) { return WINDOW_REACH - (row < 0 ? -row : row); };
        if (rowHalfWidth(rowOffset) < (colOffset < 0 ? -colOffset : colOffset))
            throw "a window offset must lie within reach of the origin";
        int index = 0;
        for (int row = -WINDOW_REACH; row < rowOffset; ++row)
            index += 2 * rowHalfWidth(row) + 1;
        return index + colOffset + rowHalfWidth(rowOffset);
    }
    // The middle cell of the diamond.
    static constexpr int WINDOW_ORIGIN = (WINDOW_CELL_COUNT - 1) / 2;
    // A window cell reached by one link from another: the origin, or a cell
    // tested before and found matching. The link by its LinkIndex.
    // Bytes: the detection walks the steps of many patterns, kept compact.
    struct WindowStep {
        std::uint8_t index = WINDOW_ORIGIN;
        std::uint8_t fromIndex = WINDOW_ORIGIN;
        std::uint8_t link = 0;
    };
    // A link's place among LinkedCell's: L, R, U, D.
    static constexpr std::uint8_t LinkIndex(char link)
    {
        return link == 'L' ? 0 : link == 'R' ? 1 : link == 'U' ? 2 : 3;
    }
    // A set of window cells, one bit a cell by its index.
    using WindowMask = std::uint64_t;
    static_assert(WINDOW_CELL_COUNT <= 64, "a set of window cells must fit a mask");
    static constexpr void AddToWindowMask(WindowMask& mask, int index) { mask |= WindowMask{1} << index; }
    // TestCellMatches of the step's cell (false off the board), remembered.
    bool TestWindowCell(const WindowStep& step)
    {
        const WindowMask bit = WindowMask{1} << step.index;
        if ((_windowMatching & bit) != 0)
            return true;
        if ((_windowFailing & bit) != 0)
            return false;
        return FindAndTestWindowCell(step);
    }
    // Some cell of the mask was tested and does not match.
    bool WindowRulesOut(const WindowMask& cells) const
    {
        return (cells & _windowFailing) != 0;
    }
    // Every cell of the mask was tested and matches.
    bool WindowAllMatch(const WindowMask& cells) const
    {
        return (cells & ~_windowMatching) == 0;
    }
    // The window's cell, once TestWindowCell found it matching.
    BoardCell* WindowCell(int index) const { return _windowCells[static_cast<std::size_t>(index)]; }
    // The cell one link away, by its LinkIndex; null off the board. The four
    // neighbours share a line and are read alike: a branch on the link,
    // which changes from step to step, would mostly be mispredicted. A
    // template so that it inlines where the cell type is complete.
    template <class TCell>
    static auto* LinkedCell(TCell& cell, std::uint8_t linkIndex)
    {
        decltype(cell.LeftCell) const linked[] = {cell.LeftCell, cell.RightCell, cell.UpCell, cell.DownCell};
        return linked[linkIndex & 3];
    }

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

    // The record's lists, empty, to pass their room on to a record made for
    // a later load.
    struct Buffers {
        std::vector<std::unique_ptr<MatchCellsData>> detectedMatchDatas;
        std::vector<BoardCell*> adjCells;
        CellSet involvedCells;
    };
    // Swaps the lists of the cleared record with kept's.
    void ExchangeBuffers(Buffers& kept) noexcept;
    // Room for a usual detection, where the lists have less.
    void ReserveBuffers();

    // A real detection's result moved out of the record, with every window
    // cell the detection tested, those that matched first. A detection at the
    // same origin whose tests of these cells come out the same tests no other
    // cell and finds the same: the tests it makes follow from the earlier ones.
    struct KeptResult {
        std::array<BoardCell*, WINDOW_CELL_COUNT> testedCells{};
        int testedCellCount = 0;
        int matchingCellCount = 0;
        CellSet involvedCells;
        std::vector<std::unique_ptr<MatchCellsData>> detectedMatchDatas;
        const MatchType* bestDetectedType = nullptr;
        int colorId = 0;
        bool leftCellMatches = false;
        bool rightCellMatches = false;
        bool upCellMatches = false;
        bool downCellMatches = false;
    };
    // Moves the result of the detection just run into kept (which holds
    // none): the record is left with no patterns and no involved cells.
    void KeepResult(KeptResult& kept);
    // The same for a result taken from kept: its tested cells are still the
    // detection's.
    void KeepTakenResult(KeptResult& kept);
    // A detection at the origin (a real one: its tile's colour) on the
    // available cells would find kept's result. Asks the cleared record's
    // own tests; a Load or TakeResult follows.
    bool KeptResultHolds(const KeptResult& kept, const CellSet& available, const BoardCell& origin);
    // The cleared record takes kept's result as a detection at origin on the
    // available cells would have found it; kept is left with its tested
    // cells only (the record's window is not refilled).
    void TakeResult(KeptResult& kept, const CellSet& available, BoardCell* origin, bool autoMatch);
    // The record holds kept's result: the same best type, colour, involved
    // cells and patterns, in the same order.
    bool HoldsResult(const KeptResult& kept) const;
    // Gives kept's patterns back to the pool and forgets its cells.
    void ReleaseResult(KeptResult& kept);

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
    // Swaps the patterns and involved cells with kept's and copies the rest.
    void MoveResultTo(KeptResult& kept);
    // Finds the step's cell, then as SetAndTestWindowCell.
    bool FindAndTestWindowCell(const WindowStep& step);
    // TestCellMatches, for this file's callers.
    bool CellMatches(const BoardCell* cell) const;
    // Records the cell at the index and its TestCellMatches.
    bool SetAndTestWindowCell(int index, BoardCell* cell);

    MatchCellsDataPool* _cellsDataPool;
    std::vector<std::unique_ptr<MatchCellsData>> _detectedMatchDatas;
    std::vector<BoardCell*> _adjCells;
    bool _adjCellsIsDefined = false;
    BoardCell* _fakeCell = nullptr;
    Tile* _fakeTile = nullptr;
    // A real detection reads the cells' kept match colours (renewed by every
    // writer of a fixed tile or its colour, as the colour pre-check reads
    // them) and a tile only where its colour matches; a hypothetical one,
    // which may run while tiles are painted unmarked, reads the tiles.
    bool _keptColours = false;
    // The window cells tested this detection: those that match and those that do not.
    WindowMask _windowMatching = 0;
    WindowMask _windowFailing = 0;
    std::array<BoardCell*, WINDOW_CELL_COUNT> _windowCells{};
};

} // namespace Norvellan::Match3
