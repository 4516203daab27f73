#pragma once

#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class BoostTileTriggerActionMech;
class MechApi;
class NearbyPosActionMech;

// Lists the turns the player could make on the current page: swaps that
// would match by colour, booster swaps and combos, booster double taps. It
// looks at colours only and asks no mech whether a match would really
// happen, so a found turn is a likely move. Reads the board as it is at the
// call; callers ask only on a stable board.
class TurnSearcher {
public:
    // The size of a progression page, which the cell map is made for.
    static constexpr int PAGE_ROW_COUNT = 9;
    static constexpr int PAGE_COL_COUNT = 11;

    enum class TileType {
        Color = 0,
        Boost1 = 1,
        ColorBomb = 2,
        Other = 3,
    };

    enum class TurnType {
        Swap = 0,
        DoubleTap = 1,
    };

    struct CellInfo {
        TileType fixedTileType = TileType::Other;
        // 0 unless Color.
        int fixedTileColorId = 0;
        BoardCell* cell = nullptr;
    };

    // A swap moves cell1's tile to cell2; a double tap has no cell2.
    struct TurnInfo {
        TurnType type = TurnType::Swap;
        BoardCell* cell1 = nullptr;
        BoardCell* cell2 = nullptr;

        friend bool operator==(const TurnInfo&, const TurnInfo&) = default;
    };

    TurnSearcher();

    void Load(MechApi& api);
    // Fills the turn list; "search area is empty" when the current page lies
    // off the board.
    void Search();
    // Searches, then counts.
    int GetAvailableTurnInputActionCount();
    // Searches (timed on the real-time clock, logged as a warning) and picks
    // one turn with the platform's random source: debug only, so a replay
    // cannot repeat it. None when there is no turn.
    std::shared_ptr<Match3Core::BaseInputAction> GetRandomTurnInputAction();
    // A swap becomes a nearby-position action, a double tap a boost-tile
    // trigger action, a new one each call (see TurnInputActions).
    static std::shared_ptr<Match3Core::BaseInputAction> TurnToInputAction(const TurnInfo& turn);

    // The turns of the last search, in search order.
    const std::vector<TurnInfo>& Turns() const { return _turns; }

private:
    // The map keeps a border of colourless cells as wide as the farthest
    // probe of a swap, so a probe never tests the map's bounds.
    static constexpr int MAP_BORDER = 2;

    // The steps through the map of a swap's probe: one cell in the swap's
    // direction, and one to the side (clockwise).
    struct ProbeSteps {
        int ahead = 0;
        int side = 0;
    };

    int MapIndex(int row, int col) const { return (row + MAP_BORDER) * MapStride() + col + MAP_BORDER; }
    int MapStride() const { return _cellMapColCapacity + 2 * MAP_BORDER; }
    CellInfo& MapCell(int row, int col) { return _cellMap[static_cast<std::size_t>(MapIndex(row, col))]; }
    const CellInfo& MapCell(int row, int col) const { return _cellMap[static_cast<std::size_t>(MapIndex(row, col))]; }
    ProbeSteps ProbeStepsOf(Match3Core::GridDir swapDir) const;
    // Fills the map and, where they apply, the row masks; true when they
    // were kept from the last search and only brought up to date.
    bool FillCellMap();
    // Empties the map's entries of the area (each keeps its cell) and the masks.
    void ResetCellMap(const Match3Core::GridRect& area);
    // Reads every cell of the area and, where its entry differs, rewrites the
    // entry and its mask bits; records the first and last area row changed.
    void UpdateCellMap();
    // The same for the cells marked since the last search alone: the map is
    // kept, and so are the unhidden rows.
    void UpdateMarkedCells(const Match3Core::GridRect& boardArea);
    // Brings the entry to the cell as it is now; true when it changed.
    bool UpdateEntry(CellInfo& info, bool hidden, std::size_t mapRow, std::uint64_t bit);
    // The entry becomes now, its mask bits with it.
    [[gnu::noinline]] void RewriteEntry(CellInfo& info, const CellInfo& now, std::size_t mapRow, std::uint64_t bit);
    // The changed rows and the colours on the map, after an update.
    void FinishMapUpdate(int changedFirstRow, int changedLastRow);
    // Takes the entry's bits and count out of the masks, or puts them in.
    void MarkInMasks(const CellInfo& info, std::size_t mapRow, std::uint64_t bit, bool set);
    // The same for the colour of a plain tile alone.
    void MarkColorInMasks(int colorId, std::size_t mapRow, std::uint64_t bit, bool set)
    {
        const int count = set ? 1 : -1;
        // Colour 0 never matches: no mask holds it.
        const auto id = static_cast<unsigned>(colorId);
        if (id - 1 < MAX_MASKED_COLOR_ID) {
            const std::uint64_t laneBit = bit << _colorLaneShifts[id];
            std::uint64_t& row = _colorRows[_colorRowOffsets[id] + mapRow];
            row = set ? row | laneBit : row & ~laneBit;
            _colorCellCounts[id] += count;
        } else if (id != 0) {
            _unmaskedColorCells += count;
        }
    }
    // Fills the kept map and masks anew and faults where they differ.
    void CrossCheckKeptMap();
    // The area's rows of the mech API's unhidden cells, one bit a column.
    void FillUnhiddenRows(const Match3Core::GridRect& area, std::vector<std::uint64_t>& rows) const;
    // For a pair of plain tiles the masks have tested: whether a's tile would
    // line up arriving in b, and b's arriving in a.
    struct PlainMoves {
        bool aIntoB = false;
        bool bIntoA = false;
    };
    // Cell a's tile arriving in b moves along toB; b's arriving in a, along
    // toA. Every pair is tested whole.
    void TryAddSwapTurn(int indexA, int indexB, const ProbeSteps& toB, const ProbeSteps& toA);
    // The turn of two plain tiles whose moves are known: a's move where it
    // lines up, else b's.
    void AddPlainPairTurn(const CellInfo& a, const CellInfo& b, const PlainMoves& moves);
    // The pair test asks the mechs; the map tests are cheap, so it runs only
    // for a pair that would give a turn (both are free of side effects).
    bool PairAllowed(const CellInfo& a, const CellInfo& b) const;
    void AddSwap(const CellInfo& from, const CellInfo& to) { AddTurn({TurnType::Swap, from.cell, to.cell}); }
    // Written in place, with no test for growth: the buffer holds as many
    // turns as a search of the map can find (development builds check).
    void AddTurn(const TurnInfo& turn)
    {
        if constexpr (CHECK_TURN_BUFFER)
            _turnBuffer.at(_turnCount) = turn;
        else
            _turnBuffer[_turnCount] = turn;
        ++_turnCount;
    }
    // The colour would line up at the origin cell arriving along the steps.
    bool TestSwapWillMatch(int originIndex, int colorId, const ProbeSteps& steps) const;

    // Row masks of the map (one bit a map column) let a whole row of pairs
    // be ruled out at once: a pair of plain tiles gives a turn only where a
    // colour's masks say it would line up. The masks only skip pairs; every
    // pair they keep is still tried, in search order.
    static constexpr int MAX_MASKED_COLOR_ID = 15;
    // The colour rows of several colours share a word, a lane of _laneBits
    // bits each (colour id 1 in the lowest lane of word 0). A lane is at least
    // a map row wide and a probe moves a bit by two columns at most, so every
    // shift of the pair test keeps a colour's bits in its own lane and one
    // pass over a word tests all its colours.
    const std::uint64_t* ColorRowWords(int word) const
    {
        return &_colorRows[static_cast<std::size_t>(word * MaskRowCount())];
    }
    int MaskRowCount() const { return _cellMapRowCapacity + 2 * MAP_BORDER; }
    // The lanes of a word ORed into the lowest one.
    std::uint64_t FoldLanes(std::uint64_t word) const
    {
        switch (_colorLanes) {
        case 4:
            word |= word >> 32;
            word |= word >> 16;
            break;
        case 3:
            word |= (word >> 21) | (word >> 42);
            break;
        case 2:
            word |= word >> 32;
            break;
        default:
            break;
        }
        return word & _laneMask;
    }
    // Fills the candidates of the area's rows from firstRow to before endRow:
    // a bit (a map column) set where the pair of the cell there and the one
    // to its left, or above it, may give a turn; and, for pairs of plain
    // tiles, which of the two moves would line up.
    void FillPairCandidates(int firstRow, int endRow);

    std::vector<CellInfo> _cellMap;
    int _cellMapRowCapacity = PAGE_ROW_COUNT;
    int _cellMapColCapacity = PAGE_COL_COUNT;
    int _currentCellMapRowCount = 0;
    int _currentCellMapColCount = 0;
    int _currentCellMapRowDelta = 0;
    int _currentCellMapColDelta = 0;
    // The area the map holds cells of; the rest of it stays colourless.
    int _filledCellMapRowCount = -1;
    int _filledCellMapColCount = -1;
    MechApi* _api = nullptr;
    NearbyPosActionMech* _nearbyPosActionMech = nullptr;
    BoostTileTriggerActionMech* _boostTileTriggerActionMech = nullptr;
    std::vector<TurnInfo> _turns;
    // The search's turns as it finds them, moved to _turns at its end.
    static constexpr bool CHECK_TURN_BUFFER = Match3Core::CROSS_CHECKS;
    std::vector<TurnInfo> _turnBuffer;
    std::size_t _turnCount = 0;
    // By colour id, then map row; and the map rows' plain-tile and booster
    // (Boost1) cells.
    std::vector<std::uint64_t> _colorRows;
    std::vector<std::uint64_t> _plainRows;
    std::vector<std::uint64_t> _boostRows;
    std::vector<std::uint64_t> _horizontalCandidates;
    std::vector<std::uint64_t> _verticalCandidates;
    // The right (lower) tile of a pair moving left (up), and the left
    // (upper) one moving right (down), would line up.
    std::vector<std::uint64_t> _intoLeftMoves;
    std::vector<std::uint64_t> _intoRightMoves;
    std::vector<std::uint64_t> _intoUpperMoves;
    std::vector<std::uint64_t> _intoLowerMoves;
    // By row of the area: its unhidden cells, one bit a column; kept for
    // the area and the version of the unhidden cells they were made of.
    // Development builds make the rows anew on every search and prove the
    // kept ones equal.
    static constexpr bool CROSS_CHECK_KEPT_ROWS = Match3Core::CROSS_CHECKS;
    std::vector<std::uint64_t> _unhiddenRows;
    // The mech API's turn search marks, by board row, as the last search took them.
    std::vector<std::uint64_t> _markedRows;
    std::vector<std::uint64_t> _freshUnhiddenRows;
    bool _unhiddenRowsKept = false;
    unsigned _unhiddenRowsVersion = 0;
    Match3Core::GridRect _unhiddenRowsArea;
    // The map and masks hold the cells of _mapArea as the last search read
    // them, and the candidates were worked out from them.
    // Development builds fill the map, masks and candidates anew after each
    // update of kept ones and prove them equal.
    static constexpr bool CROSS_CHECK_KEPT_MAP = Match3Core::CROSS_CHECKS;
    bool _mapKept = false;
    bool _candidatesKept = false;
    Match3Core::GridRect _mapArea;
    BoardCell* _mapFirstCell = nullptr;
    // The area rows the last update changed (none: first past last).
    int _changedFirstRow = 0;
    int _changedLastRow = -1;
    // The map's plain tiles by masked colour id, and those of colour ids
    // beyond the masks.
    std::array<int, MAX_MASKED_COLOR_ID + 1> _colorCellCounts{};
    int _unmaskedColorCells = 0;
    std::uint32_t _maskedColors = 0;
    int _colorLanes = 1;
    int _laneBits = 64;
    std::uint64_t _laneMask = ~std::uint64_t{0};
    // By masked colour id: where its rows start in _colorRows, and its lane's
    // first bit.
    std::array<std::uint32_t, MAX_MASKED_COLOR_ID + 1> _colorRowOffsets{};
    std::array<std::uint8_t, MAX_MASKED_COLOR_ID + 1> _colorLaneShifts{};
    // The map is narrow enough for the masks; and every colour id is within
    // them (else no pair is skipped).
    bool _rowMasks = false;
    bool _colorMasks = false;
    std::optional<std::mt19937> _debugRandom;
};

} // namespace Norvellan::Match3
