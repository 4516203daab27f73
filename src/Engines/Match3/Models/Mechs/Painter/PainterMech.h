#pragma once

#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Painter/IPainterMech.h"
#include "Engines/Match3/Models/Mechs/Match/MatchFieldSearch.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IColorGroupObject;
class IColorGroupObjectOwnMech;
class MatchMech;
class NearbyPosActionMech;
class Tile;

// Colours the tiles of a freshly loaded level that have a colour kind but no
// colour, with the round's randomizer, so that no match stands ready on the
// active page and a move exists there; tiles and objects the designer marked
// as one colour group get one shared colour. Paints once, after every other
// mech has post-loaded, and never during play.
class PainterMech final : public Match3Core::BaseApiMech<MechApi>, public IPainterMech {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;

    static constexpr int MAIN_PASS_ATTEMPTS = 100000;
    static constexpr int HIDDEN_TILES_PASS_ATTEMPTS = 1000;
    static constexpr int FURTHER_PAGE_ATTEMPTS = 1000;

    // One colour group: the colour drawn in the current attempt, its tiles
    // and its objects (each once).
    struct ColorGroupInfo {
        int colorId = 0;
        std::vector<Tile*> tilesToPaint;
        std::vector<IColorGroupObject*> objectsToPaint;
    };

    // A booster that can be swapped: the tile, the directions that passed
    // (right, down, left, up order) and, when a combo was looked for and
    // found, its direction (else ZERO).
    struct BoostSwapTurn {
        bool found = false;
        Tile* boostTile = nullptr;
        std::vector<Match3Core::GridDir> dirs;
        Match3Core::GridDir dir = Match3Core::GridDir::ZERO;
    };

    using BoostSwapChecker = bool (*)(BoardCell* fromCell, BoardCell* toCell, NearbyPosActionMech* nearbyPosActionMech);

    // A line of three or a square of the ready-match check whose tiles the
    // main pass all repaints, by their places in the paint order; a square's
    // fourth place is -1 for a line.
    struct ReadyLine {
        std::int32_t places[4] = {-1, -1, -1, -1};
        // The place of the line's last tile.
        std::uint32_t last = 0;
        bool operator==(const ReadyLine& other) const
        {
            return last == other.last && std::equal(std::begin(places), std::end(places), std::begin(other.places));
        }
    };
    // Development builds paint an attempt stopped at a ready line whole and
    // prove that the check refuses it and that the skip left the draws' state.
    static constexpr bool CROSS_CHECK_READY_LINES = Match3Core::CROSS_CHECKS;

    // Not ready until every other mech has post-loaded; then paints and
    // answers PaintLevel's code.
    // Takes the round's kept tile lists.
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    // The painter keeps nothing in a saved round.
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState& /*state*/) override {}
    void LoadState(const Match3Core::BaseMechState& /*state*/) override {}

    // Sorts a tile made while the level loads; ignored once painted.
    void OnTileCreated(Tile& tile) override;

    // 0, COLORS_NOT_DEFINED (100) or LEVEL_PAINT_FAILED (101). A colour group
    // label outside 0 to the colour count is invalid level data: logged, 101.
    int PaintLevel(Match3Core::BaseLevel& level);
    // One further page; true when a colouring passed.
    bool PaintField(int attemptsNumber, MechApi& mechApi, const CellSet& fieldCells, const std::vector<Tile*>& tilesToPaint,
                    const std::vector<int>& colorIds, bool checkTurnsNeeded);

    // One draw per tile, in order.
    static void PaintTiles(MechApi& mechApi, const std::vector<Tile*>& tilesToPaint, const std::vector<int>& colorIds);
    // One draw per group, in order; two groups may draw the same colour.
    static void PaintColorGroups(MechApi& mechApi, std::vector<ColorGroupInfo>& colorGroupInfos,
                                 const std::vector<int>& colorIds);
    static void PaintTilesUsingColorGroups(const std::vector<ColorGroupInfo>& colorGroupInfos);
    static void PaintColorGroupObjects(const std::vector<ColorGroupInfo>& colorGroupInfos);

    // A move that does not depend on colours: a line, bomb or jet (not a
    // colour bomb) that a double tap could fire, or a swappable booster.
    static bool CheckHasUnrelatedTurns(MechApi& mechApi, const CellSet& fieldCells);
    static BoostSwapTurn CheckBoostSwapTriggerTurns(NearbyPosActionMech* nearbyPosActionMech, const CellSet& fieldCells,
                                                    bool tryFindCombo);
    // Line, bomb, jet or colour bomb; false for none.
    static bool IsTileBoost(const Tile* tile);
    // Right, down, left, up.
    static BoostSwapTurn CheckBoostSwap(BoostSwapChecker checker, BoardCell& cell,
                                        NearbyPosActionMech* nearbyPosActionMech);
    static bool CheckBoostSwapPossible(BoardCell* fromCell, BoardCell* toCell, NearbyPosActionMech* nearbyPosActionMech);
    static bool CheckColorBombSwapPossible(BoardCell* fromCell, BoardCell* toCell,
                                           NearbyPosActionMech* nearbyPosActionMech);

    const std::vector<Tile*>& TilesToPaint() const { return _tilesToPaint; }
    const std::vector<Tile*>& PaintedTiles() const { return _paintedTiles; }

private:
    struct ColorGroups;

    // Unhidden cells less cells hiding tiles and match-locked cells: the
    // unhidden set itself when it has none of them, else leftOutLess filled.
    const CellSet& FieldCells(CellSet& leftOutLess) const;
    int BuildColorGroups(Match3Core::BaseLevel& level, ColorGroups& groups);
    // The prepared check's lines whose tiles are all among tiles, listed by
    // the place of their last tile; false when there are none, or when a
    // tile is painted twice, outside the list or heard while painted.
    bool PrepareReadyLines(const MatchMech& matchMech, const std::vector<Tile*>& tiles, const ColorGroups& groups);
    // Draws colours for tiles in order up to the first that completes a
    // ready line; answers how many were drawn (all of them when none did).
    // The tiles take the colours only when all were drawn: the next attempt
    // repaints a stopped one's tiles before anything reads them.
    std::size_t PaintTilesUpToReadyLine(const std::vector<Tile*>& tiles, const std::vector<int>& colorIds);
    // PaintTilesUpToReadyLine's draws into the kept colours, each colour's
    // place in colorIds by drawInt.
    template <class TDrawInt>
    std::size_t DrawUpToReadyLine(TDrawInt&& drawInt, std::size_t tileCount, const std::vector<int>& colorIds);
    static void PaintTileRange(MechApi& mechApi, const std::vector<Tile*>& tiles, std::size_t from,
                               const std::vector<int>& colorIds);
    MatchMech& GetMatchMech() const;

    std::vector<Tile*> _tilesToPaint;
    std::vector<Tile*> _paintedTiles;
    // The tiles to paint that no cell hides; PaintLevel's list.
    std::vector<Tile*> _mainTiles;
    std::vector<IColorGroupObjectOwnMech*> _colorGroupObjectOwnMechs;
    // The main pass's ready lines by the place of their last tile: the lines
    // of tile i end at ends[i]. Found lists them unsorted; order holds the
    // places in the paint order of the tiles standing in cells, by row and
    // column (-1 for none).
    struct ReadyLineTable {
        std::vector<ReadyLine> lines;
        std::vector<ReadyLine> found;
        std::vector<std::uint32_t> ends;
        std::vector<int> order;
        int rows = 0;
        int cols = 0;
        // Per line, in the lines' order, its places but the last, three to a
        // line (a line of three repeats its first): the last is the tile just
        // drawn, whose colour the check holds already.
        std::vector<std::int32_t> others;
        // The tile's place in tiles, -1 when it is not among those standing in cells.
        int PlaceOf(const Tile* tile, const std::vector<Tile*>& tiles) const;
        // False when a tile is painted twice.
        bool Build(const std::vector<Tile*>& tiles,
                   const std::vector<MatchFieldSearch::MiniMatchDetectionInfo>& candidates);
    };
    // Kept by the round: a load of the same level paints its tiles in the
    // same cells in the same order, and the check lists the same cells;
    // then the table is that of the last load. Cells are kept from load to
    // load; the tiles standing in them are this load's.
    struct ReadyLineMemo {
        ReadyLineTable table;
        bool built = false;
        // Per tile its cell, and whether it is its cell's tile.
        std::vector<const BoardCell*> cells;
        std::vector<std::uint8_t> standing;
        // Per candidate the cells of its six tiles, null where none.
        std::vector<const BoardCell*> candidateCells;
        // Development builds build a fresh table here and compare.
        ReadyLineTable check;
        // The colours drawn so far in an attempt, by place.
        std::vector<int> colors;
        // The draws' ints for the level's colour count, as the last load made them.
        Match3Core::M3Randomizer::IntTable ints;
    };
    const ReadyLineTable* _readyLines = nullptr;
    std::vector<int>* _readyLineColors = nullptr;
    Match3Core::M3Randomizer::IntTable* _readyLineInts = nullptr;
};

} // namespace Norvellan::Match3
