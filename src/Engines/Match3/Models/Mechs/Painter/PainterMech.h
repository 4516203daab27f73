#pragma once

#include "Engines/Match3/Models/Mechs/Painter/IPainterMech.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IColorGroupObject;
class IColorGroupObjectOwnMech;
class MatchMech;
class MechApi;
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
    MatchMech& GetMatchMech() const;

    std::vector<Tile*> _tilesToPaint;
    std::vector<Tile*> _paintedTiles;
    // The tiles to paint that no cell hides; PaintLevel's list.
    std::vector<Tile*> _mainTiles;
    std::vector<IColorGroupObjectOwnMech*> _colorGroupObjectOwnMechs;
};

} // namespace Norvellan::Match3
