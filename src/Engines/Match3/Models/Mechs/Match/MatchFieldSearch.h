#pragma once

#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <array>
#include <functional>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class MatchDetectionData;
class Tile;

// The searches on a hypothetical board: would a tile match in another cell,
// the best match one swap could make, whether any swap could make one, and
// whether a match stands ready. The prepare steps record tiles and cell
// structure once; the checks compare the colours the tiles have at the
// moment of the check, so a caller (painter, shuffle) prepares once and
// recolours and checks as often as it likes, then cleans up.
class MatchFieldSearch {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;
    // True when the swap of the tiles of the two neighbouring cells is blocked
    // for good (a nearby-position action could never run between them).
    using SwapBlockedTest = std::function<bool(BoardCell* swapInCell, BoardCell* swapOutCell)>;

    // A swap that would make a line of three: the staying tiles, the tile
    // that would move and the cell it would move into.
    struct MiniSwapMatch3DetectionInfo {
        Tile* fixedTile1 = nullptr;
        Tile* fixedTile2 = nullptr;
        Tile* swapTile = nullptr;
        BoardCell* outCell = nullptr;
    };
    // A swap that would make a 2x2 square.
    struct MiniSwapMatch4DetectionInfo {
        Tile* fixedTile1 = nullptr;
        Tile* fixedTile2 = nullptr;
        Tile* fixedTile3 = nullptr;
        Tile* swapTile = nullptr;
        BoardCell* outCell = nullptr;
    };
    // The best swap found: the cells it would match (without the out cell),
    // the tile to move, the cell to move it into and the match's priority index.
    struct HypotheticalMatchData {
        CellSet cells;
        Tile* tileToSwap = nullptr;
        BoardCell* cellToSwap = nullptr;
        int indexOfMatchType = 0;
    };
    // The tiles right, two right, below, two below and below-right of a cell
    // that may start a ready match.
    struct MiniMatchDetectionInfo {
        Tile* originTile = nullptr;
        Tile* rTile = nullptr;
        Tile* rrTile = nullptr;
        Tile* dTile = nullptr;
        Tile* ddTile = nullptr;
        Tile* drTile = nullptr;
    };

    explicit MatchFieldSearch(MatchDetectionData& detectionData);

    // Would tile, standing in origin, match (with fakeCell taken to hold
    // fakeTile)? Stops at the first type that finds a pattern; the origin's
    // own locks are not tested. Uses the shared detection record.
    bool TryDetectHypotethicalMatch(const CellSet& available, BoardCell* origin, Tile* tile, BoardCell* fakeCell,
                                    Tile* fakeTile);
    // The same answer without the record's patterns: every shape holds a
    // line of three or a square, so those two types decide.
    bool HasHypotheticalMatch(const CellSet& available, BoardCell* origin, Tile* tile);

    // The swap search. The field is copied; isBlocked is used during the call only.
    void PrepareForCheckHasAnySwapMatchOnField(const CellSet& fieldCells, const SwapBlockedTest& isBlocked);
    // Some recorded swap lines up three (or a square of) equal colours. Only
    // tiles that have a colour and no colour lock count.
    bool CheckHasAnySwapMatchOnField() const;
    void CleanupAfterCheckHasAnySwapMatchOnField();
    // Prepare, check and cleanup in one pass, for a caller that checks the
    // colours once: the same answer, without recording the candidates, and
    // stopping at the first swap found.
    static bool HasAnySwapMatchOnField(const CellSet& fieldCells, const SwapBlockedTest& isBlocked);
    // The same with the cells of the set that hold no match lock as the
    // field, without gathering them first.
    static bool HasAnySwapMatchOnUnlockedCells(const CellSet& cells, const SwapBlockedTest& isBlocked);
    // The same, visiting first the cell where the last call of this search
    // found its swap: a board at rest again has mostly kept it. Any order of
    // visits gives the same answer, the tests having no effects.
    bool HasAnySwapMatchOnUnlockedCellsFromLastFound(const CellSet& cells, const SwapBlockedTest& isBlocked) const;
    // Prepares on the given cells, searches and cleans up; squares first,
    // then lines, a later candidate winning only with a strictly better type.
    // Whether one was found, put into best (whose set keeps its memory from
    // one search to the next).
    bool GetBestHypotheticalMatchOnField(const CellSet& unhiddenCells, const SwapBlockedTest& isBlocked,
                                         HypotheticalMatchData& best);
    // Room for that search on a field of up to fieldCellCount cells: its
    // field, its candidate lists and best's set, so that a search on such a
    // field takes none. Nothing is searched.
    void ReserveBestHypotheticalMatch(int fieldCellCount, HypotheticalMatchData& best);

    // The ready-match search: a row or column of three from a cell, or a
    // square from its top-left cell, by colour id. The field must outlive the
    // prepared search.
    void PrepareForCheckHasAnyMatchOnField(const CellSet& fieldCells);
    bool CheckHasAnyMatchOnField() const;
    void CleanupAfterCheckHasAnyMatchOnField();
    static bool isTileInCellColored(const CellSet& fieldCells, const BoardCell* cell);

    // The prepared swap search's candidates, in field order (a cell's lines
    // and squares in a fixed order), made on the first ask.
    const std::vector<MiniSwapMatch3DetectionInfo>& MiniSwapMatch3DetectionInfos() const;
    const std::vector<MiniSwapMatch4DetectionInfo>& MiniSwapMatch4DetectionInfos() const;
    const std::vector<MiniMatchDetectionInfo>& MiniMatchDetectionInfos() const { return _miniMatchDetectionInfos; }

private:
    // The side of the swap-out cell the moving tile comes from.
    static constexpr int SWAP_FROM_LEFT = 0;
    static constexpr int SWAP_FROM_RIGHT = 1;
    static constexpr int SWAP_FROM_UP = 2;
    static constexpr int SWAP_FROM_DOWN = 3;
    // A field cell of the prepared swap search: its tile when of a colour
    // kind, the entries of its neighbours by SWAP_FROM_ side (-1 outside the
    // field), and a bit by side for a swap into it the blocked test let through.
    struct SwapFieldCell {
        BoardCell* cell = nullptr;
        Tile* tile = nullptr;
        std::array<int, 4> sides{};
        unsigned allowedFrom = 0;
    };
    // Calls onLine(fix1, fix2, swapTile, outCell) and onSquare(fix1, fix2,
    // fix3, swapTile, outCell) for each candidate in order, until one says true.
    template <class TLine, class TSquare>
    bool ForEachSwapCandidate(TLine&& onLine, TSquare&& onSquare) const;
    void MakeSwapLists() const;
    // Loads the record for tile standing in origin; false, with nothing
    // loaded, when the tile cannot match.
    bool LoadHypothetical(const CellSet& available, BoardCell* origin, Tile* tile, BoardCell* fakeCell,
                          Tile* fakeTile);

    MatchDetectionData& _detectionData;
    std::vector<SwapFieldCell> _swapField;
    mutable std::vector<MiniSwapMatch3DetectionInfo> _miniSwapMatch3DetectionInfos;
    mutable std::vector<MiniSwapMatch4DetectionInfo> _miniSwapMatch4DetectionInfos;
    mutable bool _swapListsMade = false;
    std::vector<MiniMatchDetectionInfo> _miniMatchDetectionInfos;
    bool _swapSearchIsPrepared = false;
    bool _matchSearchIsPrepared = false;
    // Only compared with the cells of a set before it is visited: a cell gone
    // since is never read.
    mutable BoardCell* _lastSwapMatchCell = nullptr;
};

} // namespace Norvellan::Match3
