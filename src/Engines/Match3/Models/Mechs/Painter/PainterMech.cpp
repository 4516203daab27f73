/*
 * Colours a freshly loaded board by drawing random colours and repainting until the match mech
 * accepts the result. Tiles are sorted into lists as they are created; once the other mechs have
 * post-loaded, PaintLevel settles the active page, then the hidden tiles, then any further pages,
 * and after that informs the tiles' owner mechs and the colour group objects. The match mech must
 * be prepared for a set of cells before it is asked about them and cleaned up afterwards. The main
 * pass can abandon a colouring early with a table of ready lines kept by the round, and still
 * moves the randomizer on as if it had painted everything. The static booster checks at the end
 * find moves that need no match of colours.
 */
#include "Engines/Match3/Models/Mechs/Painter/PainterMech.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorColorsLevelData.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObject.h"
#include "Engines/Match3/Models/Mechs/Painter/IColorGroupObjectOwnMech.h"
#include "Engines/Match3/Models/Mechs/Painter/ITilePaintReactMech.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/PainterLevelMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/Mechs/MechsOfType.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <algorithm>
#include <string>

namespace Norvellan::Match3 {

namespace {

using TileSet = Match3Core::M3OrderedSet<Tile*>;

// The order shows in results: CheckBoostSwap lists the passing directions in this order, and the
// combo search takes the first of them that leads to another booster.
constexpr Match3Core::GridDir BOOST_SWAP_DIRS[] = {
    Match3Core::GridDir::FromId(1), // right
    Match3Core::GridDir::FromId(2), // down
    Match3Core::GridDir::FromId(3), // left
    Match3Core::GridDir::FromId(4), // up
};

// Answers 0 for a tile without a parent mech, so callers can compare ids without testing the
// pointer first.
int ParentMechId(const Tile& tile)
{
    return tile.ParentMech() ? tile.ParentMech()->Id() : 0;
}

// The swap-match question of one painting pass. Most passes ask it once, for
// the first colouring without a ready match, and one walk of the field
// answers that; the candidate list pays only when a pass asks again. Both
// give the same answer at the tiles' present colours.
class SwapMatchCheck {
public:
    // Keeps references, so the match mech and the cell set must outlive the check. Nothing is
    // searched or prepared until the first question.
    SwapMatchCheck(MatchMech& matchMech, const PainterMech::CellSet& fieldCells)
        : _matchMech(matchMech), _fieldCells(fieldCells)
    {
    }
    // Not copyable, as a copy of a prepared check would run the match mech's cleanup a second
    // time.
    SwapMatchCheck(const SwapMatchCheck&) = delete;
    SwapMatchCheck& operator=(const SwapMatchCheck&) = delete;
    ~SwapMatchCheck()
    {
        // The single field walk prepares nothing, so cleanup is owed only once a second question
        // has built the candidate list.
        if (_prepared)
            _matchMech.CleanupAfterCheckHasAnySwapMatchOnField();
    }

    bool HasAnySwapMatch()
    {
        if (!_asked) {
            _asked = true;
            return _matchMech.HasAnySwapMatchOnField(_fieldCells);
        }
        // The list is made on the second question and reused for later ones. That holds because a
        // pass changes colours between questions and leaves the cells of the field as they are.
        if (!_prepared) {
            _matchMech.PrepareForCheckHasAnySwapMatchOnField(_fieldCells);
            _prepared = true;
        }
        return _matchMech.CheckHasAnySwapMatchOnField();
    }

private:
    MatchMech& _matchMech;
    const PainterMech::CellSet& _fieldCells;
    bool _asked = false;
    bool _prepared = false;
};

} // namespace

// The groups of one painting, keyed by their label (0 to the colour count),
// in the order they were first met.
struct PainterMech::ColorGroups {
    // Index into infos for each label, -1 while the label has not been met.
    std::vector<int> slotByLabel;
    std::vector<ColorGroupInfo> infos;
    // True once a marked cell that does not hide tiles has added a tile or an object. It decides
    // which pass draws the group colours: the main pass when true, the hidden tiles' pass when
    // false.
    bool isVisible = false;

    // One slot more than there are colours, because label 0 is valid too: 6 colours give 7 slots,
    // for labels 0 to 6.
    explicit ColorGroups(int colorCount) : slotByLabel(static_cast<std::size_t>(colorCount) + 1, -1) {}

    bool IsLabelValid(int label) const { return label >= 0 && label < static_cast<int>(slotByLabel.size()); }

    // Makes the group on first use. Labels met as 4, 2, 4 get slots 0, 1, 0, so infos holds two
    // groups. The label must have passed IsLabelValid, as the index is not checked here, and the
    // reference lasts only until another new label grows infos.
    ColorGroupInfo& Get(int label)
    {
        int& slot = slotByLabel[static_cast<std::size_t>(label)];
        if (slot < 0) {
            slot = static_cast<int>(infos.size());
            infos.emplace_back();
        }
        return infos[static_cast<std::size_t>(slot)];
    }
};

namespace {

using PainterKeptLists = Match3Core::RoundKeptBuffers<PainterMech, std::vector<Tile*>, std::vector<Tile*>, std::vector<Tile*>,
                                               std::vector<IColorGroupObjectOwnMech*>>;

} // namespace

void PainterMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // Three of these lists have the same type, so a different order here than in Dispose's Give
    // would still compile and mix them up.
    PainterKeptLists::Take(api, _tilesToPaint, _paintedTiles, _mainTiles, _colorGroupObjectOwnMechs);
}

// Answers NOT_READY without touching any state, so it can be called again until the others are
// done. The tile lists are emptied after painting whatever code PaintLevel gave.
int PainterMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // This mech is left out of the test: its own flag cannot be set before this method succeeds,
    // so it would wait for itself.
    for (const auto& mech : api->LevelRound()->Mechs())
        if (mech.get() != this && !mech->isPostLoaded)
            return LevelLoadingResultCode::NOT_READY;
    Match3Core::CollectMechsOfType(*api, _colorGroupObjectOwnMechs);
    const int result = PaintLevel(level);
    _tilesToPaint.clear();
    _paintedTiles.clear();
    _mainTiles.clear();
    return result;
}

void PainterMech::Dispose()
{
    PainterKeptLists::Give(api, _tilesToPaint, _paintedTiles, _mainTiles, _colorGroupObjectOwnMechs);
    // These three point into the memo shared through the round, not into memory owned here, so
    // they are dropped and not freed.
    _readyLines = nullptr;
    _readyLineColors = nullptr;
    _readyLineInts = nullptr;
}

void PainterMech::OnTileCreated(Tile& tile)
{
    if (isPostLoaded)
        return;
    // The order of creation becomes the order of the draws. The other list takes every remaining
    // tile, also those of a kind that has no colour; the further pages use it to know what they
    // must not repaint.
    if (tile.isColorType && !tile.hasColor)
        _tilesToPaint.push_back(&tile);
    else
        _paintedTiles.push_back(&tile);
}

// Throws when there is no match mech, because no colouring could be checked without it.
MatchMech& PainterMech::GetMatchMech() const
{
    auto* matchMech = api->FindMech<MatchMech>();
    if (!matchMech)
        throw Match3Core::M3Exception(*this, "match mech required!");
    return *matchMech;
}

// The result may refer to leftOutLess, so the caller must keep that set alive, and pass it in
// empty, for as long as the cells are used. Both ways keep the order of the unhidden cells.
const PainterMech::CellSet& PainterMech::FieldCells(CellSet& leftOutLess) const
{
    const CellSet& unhidden = api->UnhiddenCells();
    const CellSet& hiding = api->CellsHidingTiles();
    const auto inField = [&hiding](BoardCell* cell) { return !hiding.Contains(cell) && cell->matchingLockCount == 0; };
    // Most boards leave no cell out: then the field is the unhidden set
    // itself, in its order, and no copy is made.
    if (std::all_of(unhidden.begin(), unhidden.end(), inField))
        return unhidden;
    leftOutLess.Reserve(unhidden.Count());
    for (BoardCell* cell : unhidden)
        if (inField(cell))
            leftOutLess.Add(cell);
    return leftOutLess;
}

// Gathers the groups from the marked cells without drawing any colour. A level without painter
// data has no groups and is fine. A bad label ends the walk with groups partly filled, which does
// no harm as PaintLevel then returns before painting.
int PainterMech::BuildColorGroups(Match3Core::BaseLevel& level, ColorGroups& groups)
{
    const auto* levelMech = level.GetMech<PainterLevelMech>(true);
    if (!levelMech)
        return LevelLoadingResultCode::OK;
    // The size less one is the colour count, the highest label allowed.
    auto badLabel = [&](int label, const Match3Core::GridCell& pos) {
        Engine::Log::Error("painter: colour group label " + std::to_string(label) + " at " + pos.ToString()
                           + " is outside 0 to " + std::to_string(groups.slotByLabel.size() - 1));
        return LevelLoadingResultCode::LEVEL_PAINT_FAILED;
    };
    for (const Match3Core::GridCell& pos : levelMech->ColorGroupMarkedCells) {
        BoardCell* cell = api->GetBoardCell(pos);
        // A marked position without a board cell is passed over and is not an error.
        if (!cell)
            continue;
        bool contributed = false;
        Tile* tile = cell->fixedTile;
        // The colour a tile already carries serves as its group label. Colour 0 on a tile means no
        // group, whereas an object may use label 0.
        if (tile && tile->isColorType && tile->hasColor && tile->ColorId() != 0) {
            if (!groups.IsLabelValid(tile->ColorId()))
                return badLabel(tile->ColorId(), pos);
            groups.Get(tile->ColorId()).tilesToPaint.push_back(tile);
            contributed = true;
        }
        for (IColorGroupObjectOwnMech* owner : _colorGroupObjectOwnMechs) {
            IColorGroupObject* object = owner->FindColorGroupObjectAtCell(*cell);
            if (!object)
                continue;
            const int label = object->GetColorIdForColorGroup();
            if (!groups.IsLabelValid(label))
                return badLabel(label, pos);
            std::vector<IColorGroupObject*>& objects = groups.Get(label).objectsToPaint;
            // An object can be found from several marked cells; it is listed once so that it is
            // coloured once.
            if (std::find(objects.begin(), objects.end(), object) == objects.end())
                objects.push_back(object);
            contributed = true;
        }
        if (contributed && !api->CellsHidingTiles().Contains(cell))
            groups.isVisible = true;
    }
    return LevelLoadingResultCode::OK;
}

// Runs the passes in a fixed order, each building on tiles settled before it. Only the main pass
// can fail the load for want of a good colouring; the later passes keep their last colours when
// their attempts run out.
int PainterMech::PaintLevel(Match3Core::BaseLevel& level)
{
    // Until the generator's rules exist a level may carry no generator data
    // at all: then only waiting tiles make the missing colours an error.
    const auto* generatorData = level.GetMech<IGeneratorColorsLevelData>(true);
    // Static, so that the reference below has something lasting to bind to when there is no
    // generator data.
    static const std::vector<int> NO_COLORS;
    const std::vector<int>& colorIds = generatorData ? generatorData->GeneratableColorIds() : NO_COLORS;
    if (colorIds.empty()) {
        // The load is about to be refused, yet the waiting tiles still get colour 1 so that none
        // is left without a colour.
        for (Tile* tile : _tilesToPaint) {
            tile->hasColor = true;
            tile->ChangeColor(1);
        }
        // Generator data with an empty colour list is an error even when no tile is waiting.
        if (!generatorData && _tilesToPaint.empty())
            return LevelLoadingResultCode::OK;
        return LevelLoadingResultCode::COLORS_NOT_DEFINED;
    }

    ColorGroups groups(Match3Core::BaseM3::Get().ColorCount());
    if (const int code = BuildColorGroups(level, groups); code != LevelLoadingResultCode::OK)
        return code;

    // Set after the groups are built, since BuildColorGroups takes this flag as the sign of a
    // colour given by the level, and before CheckHasUnrelatedTurns, whose colour bomb test asks
    // whether the neighbour has a colour.
    for (Tile* tile : _tilesToPaint)
        tile->hasColor = true;

    MatchMech& matchMech = GetMatchMech();
    const std::vector<Tile*>& hiddenTiles = api->HiddenUncoloredTiles();
    std::vector<Tile*>& mainTiles = _mainTiles;
    // Holds the unhidden tiles in creation order. A tile of a further page that is on the list is
    // drawn here too, and drawn again by its own page's pass unless it counts as settled by then.
    mainTiles.clear();
    for (Tile* tile : _tilesToPaint)
        if (std::find(hiddenTiles.begin(), hiddenTiles.end(), tile) == hiddenTiles.end())
            mainTiles.push_back(tile);

    // Main pass: the active page.
    {
        // Declared outside the attempts because fieldCells may refer to it, and swapMatch keeps
        // that reference until the block ends.
        CellSet leftOutLess;
        const CellSet& fieldCells = FieldCells(leftOutLess);
        matchMech.PrepareForCheckHasAnyMatchOnField(fieldCells);
        // Needs the preparation on the line above, as it reads the candidates that the match mech
        // has just listed.
        const bool stopsAtReadyLines = PrepareReadyLines(matchMech, mainTiles, groups);
        // Asked once for the whole pass: repainting changes which colour a tile has, not whether
        // it has one, so the answer holds for every attempt.
        const bool unrelatedTurns = CheckHasUnrelatedTurns(*api, fieldCells);
        SwapMatchCheck swapMatch(matchMech, fieldCells);
        bool painted = false;
        for (int attempt = 0; attempt < MAIN_PASS_ATTEMPTS && !painted; ++attempt) {
            // A colouring that lines up a ready line among the tiles painted
            // so far is refused by the check whatever the rest get: the
            // attempt stops there and the draws left are skipped. The next
            // attempt repaints every tile; the last one is painted whole, as
            // its colours stand.
            bool stoppedAtReadyLine = false;
            Match3Core::M3Randomizer skipped;
            if (!stopsAtReadyLines || attempt + 1 == MAIN_PASS_ATTEMPTS) {
                PaintTiles(*api, mainTiles, colorIds);
            } else if (const std::size_t count = PaintTilesUpToReadyLine(mainTiles, colorIds); count < mainTiles.size()) {
                // A whole painting takes one draw per tile and, with visible groups, one per
                // group. With 40 tiles, a stop after 12 and 3 visible groups, 28 + 3 = 31 draws
                // are left.
                const int drawsLeft =
                    static_cast<int>(mainTiles.size() - count) + (groups.isVisible ? static_cast<int>(groups.infos.size()) : 0);
                if constexpr (!CROSS_CHECK_READY_LINES) {
                    // Moves the randomizer to where a whole painting would have left it, so the
                    // next attempt draws the same colours whether or not this one stopped early.
                    // Without it the same seed would give a different board.
                    api->Random().SkipDraws(drawsLeft);
                    continue;
                }
                stoppedAtReadyLine = true;
                // A copy is moved on by the skip while the real randomizer paints the remaining
                // tiles; the two seeds are compared below.
                skipped = api->Random();
                skipped.SkipDraws(drawsLeft);
                PaintTileRange(*api, mainTiles, count, colorIds);
            }
            // Group tiles are coloured before the check, so that a match they make with their
            // neighbours is seen.
            if (groups.isVisible) {
                PaintColorGroups(*api, groups.infos, colorIds);
                PaintTilesUsingColorGroups(groups.infos);
            }
            const bool readyMatch = matchMech.CheckHasAnyMatchOnField();
            if constexpr (CROSS_CHECK_READY_LINES) {
                if (stoppedAtReadyLine && (!readyMatch || skipped.CurrentSeed() != api->Random().CurrentSeed()))
                    throw Match3Core::M3Exception(*this, "an attempt stopped at a ready line differs from its whole painting");
            }
            if (readyMatch)
                continue;
            // Reached only without a ready match. A booster move settles the question at once; the
            // costlier swap search runs only when there is none.
            painted = unrelatedTurns || swapMatch.HasAnySwapMatch();
        }
        // Done before the failure return, so the match mech is cleaned up on both ways out.
        matchMech.CleanupAfterCheckHasAnyMatchOnField();
        if (!painted)
            return LevelLoadingResultCode::LEVEL_PAINT_FAILED;
    }

    // Hidden tiles: no ready match among the cells that hide them.
    {
        // Limited to the active page; cells that hide tiles on other pages are not part of this
        // check.
        CellSet hidingCells;
        for (BoardCell* cell : api->ActivePageBoardCells())
            if (api->CellsHidingTiles().Contains(cell))
                hidingCells.Add(cell);
        matchMech.PrepareForCheckHasAnyMatchOnField(hidingCells);
        if (!hiddenTiles.empty()) {
            // A move is not asked for here, and running out of attempts is no failure: the colours
            // of the last one stay.
            for (int attempt = 0; attempt < HIDDEN_TILES_PASS_ATTEMPTS; ++attempt) {
                PaintTiles(*api, hiddenTiles, colorIds);
                // Groups seen in the main pass keep the colour they got there. Drawing them again
                // here could break the field just accepted.
                if (!groups.isVisible && !groups.infos.empty()) {
                    PaintColorGroups(*api, groups.infos, colorIds);
                    PaintTilesUsingColorGroups(groups.infos);
                }
                if (!matchMech.CheckHasAnyMatchOnField())
                    break;
            }
        }
        matchMech.CleanupAfterCheckHasAnyMatchOnField();
    }

    // Further pages, each alone without a ready match and with a move. The
    // tiles already settled are gathered only when there are such pages.
    IProgressionMech* progression = api->ProgressionMech();
    // A single page was dealt with above, so this part needs at least two.
    if (progression && progression->Pages().size() > 1) {
        const std::vector<Match3Core::GridRect>& pages = progression->Pages();
        // Tiles that must keep their colour. Without this set, a page whose area takes in tiles
        // already coloured would repaint them and undo an accepted page.
        TileSet settledTiles;
        settledTiles.Reserve(static_cast<int>(api->BoardTiles().size()));
        for (Tile* tile : api->GetActivePageTiles())
            settledTiles.Add(tile);
        for (Tile* tile : _paintedTiles)
            settledTiles.Add(tile);
        for (Tile* tile : hiddenTiles)
            settledTiles.Add(tile);
        for (const ColorGroupInfo& group : groups.infos)
            for (Tile* tile : group.tilesToPaint)
                settledTiles.Add(tile);
        for (std::size_t index = 1; index < pages.size(); ++index) {
            const CellSet pageCells = api->GetCellsOfPage(static_cast<int>(index));
            std::vector<Tile*> pageTiles;
            for (Tile* tile : api->GetTilesInArea(pages[index]))
                if (!settledTiles.Contains(tile))
                    pageTiles.push_back(tile);
            // The tiles of a page that found no colouring are not marked as settled: they keep
            // their last colours, the load goes on, and a later page that shares them may paint
            // them again.
            if (PaintField(FURTHER_PAGE_ATTEMPTS, *api, pageCells, pageTiles, colorIds, true))
                for (Tile* tile : pageTiles)
                    settledTiles.Add(tile);
        }
    }

    // The round's remembered casts: a load paints every tile of the board.
    const Match3Core::BaseLevelRound& round = *api->LevelRound();
    // Told after all passes, so a reactor hears of a tile once, with its final colour, and not of
    // the refused attempts.
    for (Tile* tile : _tilesToPaint)
        if (Match3Core::BaseMech* parent = tile->ParentMech())
            if (auto* reactor = round.CastMech<ITilePaintReactMech>(*parent))
                reactor->ReactOnTilePainted(*tile);
    // Objects get their colour here alone; during the attempts the drawn colour is only kept in
    // the group.
    PaintColorGroupObjects(groups.infos);
    return LevelLoadingResultCode::OK;
}

// Draws until a colouring passes or the budget is spent, and leaves the last colours on the tiles
// when it answers false.
bool PainterMech::PaintField(int attemptsNumber, MechApi& mechApi, const CellSet& fieldCells,
                             const std::vector<Tile*>& tilesToPaint, const std::vector<int>& colorIds,
                             bool checkTurnsNeeded)
{
    MatchMech& matchMech = GetMatchMech();
    matchMech.PrepareForCheckHasAnyMatchOnField(fieldCells);
    const bool unrelatedTurns = checkTurnsNeeded && CheckHasUnrelatedTurns(mechApi, fieldCells);
    SwapMatchCheck swapMatch(matchMech, fieldCells);
    // A negative budget counts as success with nothing painted. Otherwise the loop paints up to
    // attemptsNumber + 1 times, so 0 still gives one colouring and 1000 gives 1001.
    bool painted = attemptsNumber < 0;
    // The budget counts the repaints after the first colouring.
    for (int attempt = 0; attempt <= attemptsNumber && !painted; ++attempt) {
        PaintTiles(mechApi, tilesToPaint, colorIds);
        // The cheapest refusal comes first: the swap search is asked only when no match stands
        // ready, a move is required and no booster provides one.
        painted = !matchMech.CheckHasAnyMatchOnField()
            && (!checkTurnsNeeded || unrelatedTurns || swapMatch.HasAnySwapMatch());
    }
    matchMech.CleanupAfterCheckHasAnyMatchOnField();
    return painted;
}

void PainterMech::PaintTiles(MechApi& mechApi, const std::vector<Tile*>& tilesToPaint, const std::vector<int>& colorIds)
{
    PaintTileRange(mechApi, tilesToPaint, 0, colorIds);
}

// Starts at from, so that a stopped attempt can be completed. The draw is a place in colorIds, not
// a colour: with ids 2, 5, 7 a draw of 1 gives colour 5. colorIds must not be empty.
void PainterMech::PaintTileRange(MechApi& mechApi, const std::vector<Tile*>& tiles, std::size_t from,
                                 const std::vector<int>& colorIds)
{
    const int count = static_cast<int>(colorIds.size());
    for (std::size_t index = from; index < tiles.size(); ++index)
        tiles[index]->ChangeColor(colorIds[static_cast<std::size_t>(mechApi.Random().GetInt(count))]);
}

// Looks a tile up by its cell, without searching the list. tiles must be the list the table stands
// for, in the same order; it is passed in because the table stores places and not pointers.
int PainterMech::ReadyLineTable::PlaceOf(const Tile* tile, const std::vector<Tile*>& tiles) const
{
    const BoardCell* cell = tile->fixedCell;
    if (cell == nullptr)
        return -1;
    const Match3Core::GridCell& pos = cell->Pos();
    if (pos.row < 0 || pos.col < 0 || pos.row >= rows || pos.col >= cols)
        return -1;
    // Cells are numbered row by row: with 9 columns, row 2 and column 3 give 2 * 9 + 3 = 21.
    const int place = order[static_cast<std::size_t>(pos.row * cols + pos.col)];
    // The cell alone is not proof, since another tile may be recorded for it; the pointer must
    // match as well.
    return place >= 0 && tiles[static_cast<std::size_t>(place)] == tile ? place : -1;
}

// Turns the candidates of the match check into lines sorted by the place of their last tile, so
// the drawing loop tests a line at the moment its colours are complete. After a false answer the
// contents must not be used.
bool PainterMech::ReadyLineTable::Build(const std::vector<Tile*>& tiles,
                                        const std::vector<MatchFieldSearch::MiniMatchDetectionInfo>& candidates)
{
    lines.clear();
    found.clear();
    // Serves first as a counter of lines per last place and becomes the table of ends further
    // down.
    ends.assign(tiles.size(), 0);
    rows = 0;
    cols = 0;
    for (const Tile* tile : tiles) {
        if (const BoardCell* cell = tile->fixedCell) {
            if (cell->Pos().row < 0 || cell->Pos().col < 0)
                return false;
            // The grid reaches from 0 to the farthest painted tile, so a position beyond it can
            // hold no tile of the list.
            rows = std::max(rows, cell->Pos().row + 1);
            cols = std::max(cols, cell->Pos().col + 1);
        }
    }
    order.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), -1);
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const BoardCell* cell = tiles[index]->fixedCell;
        if (cell == nullptr)
            continue;
        int& place = order[static_cast<std::size_t>(cell->Pos().row * cols + cell->Pos().col)];
        // A tile painted twice could change after the stop was decided.
        if (place >= 0)
            return false;
        place = static_cast<int>(index);
    }
    const auto add = [this, &tiles](const Tile* a, const Tile* b, const Tile* c, const Tile* d) {
        ReadyLine line;
        const Tile* lineTiles[4] = {a, b, c, d};
        for (int index = 0; index < 4; ++index) {
            // The empty fourth tile of a line of three leaves its place at -1.
            if (lineTiles[index] == nullptr)
                continue;
            const int place = PlaceOf(lineTiles[index], tiles);
            // A line with a tile outside the list is dropped: its readiness depends on a colour
            // that is not drawn here. The whole check still sees it after the painting.
            if (place < 0)
                return;
            line.places[index] = place;
            line.last = std::max(line.last, static_cast<std::uint32_t>(place));
        }
        found.push_back(line);
        ++ends[line.last];
    };
    // The check's own shapes, read as it reads them.
    for (const auto& info : candidates) {
        if (info.rrTile)
            add(info.originTile, info.rTile, info.rrTile, nullptr);
        if (info.ddTile)
            add(info.originTile, info.dTile, info.ddTile, nullptr);
        if (info.drTile)
            add(info.originTile, info.rTile, info.dTile, info.drTile);
    }
    // Counted by last place, then each line set behind those before it.
    std::uint32_t end = 0;
    // Example with lines A, B, C whose last places are 2, 3, 2 among four tiles: the counts 0, 0,
    // 2, 1 become the running ends 0, 0, 2, 3.
    for (std::uint32_t& lineEnd : ends) {
        end += lineEnd;
        lineEnd = end;
    }
    // Filling from the back keeps lines with the same last place in the order they were found. The
    // example gives A, C, B, and the entries, lowered on the way, now hold the starts 0, 0, 0, 2.
    lines.resize(found.size());
    for (auto line = found.rbegin(); line != found.rend(); ++line)
        lines[--ends[line->last]] = *line;
    // The start of the next place is the end of this one, so shifting by one restores the ends: 0,
    // 0, 2, 3.
    for (std::size_t index = 0; index < ends.size(); ++index)
        ends[index] = index + 1 < ends.size() ? ends[index + 1] : static_cast<std::uint32_t>(lines.size());
    others.clear();
    for (const ReadyLine& line : lines) {
        const std::size_t before = others.size();
        for (const std::int32_t place : line.places)
            if (place >= 0 && static_cast<std::uint32_t>(place) != line.last)
                others.push_back(place);
        // Repeating the first place gives a line of three the same width as a square, so the
        // drawing loop needs no branch. Places 4, 7, 9 are stored as 4, 7, 4; a square 4, 5, 12,
        // 13 as 4, 5, 12.
        if (others.size() - before == 2)
            others.push_back(others[before]);
        // A line holds its last place once and two or three others.
        if (others.size() - before != 3)
            return false;
    }
    return true;
}

// Decides whether attempts may stop early and points the members at the table to use. It answers
// false whenever a stop could differ from the verdict on the whole painting; the main pass then
// paints each attempt in full.
bool PainterMech::PrepareReadyLines(const MatchMech& matchMech, const std::vector<Tile*>& tiles, const ColorGroups& groups)
{
    // Cleared first, so that no early return leaves the table of a former call in use.
    _readyLines = nullptr;
    _readyLineColors = nullptr;
    if (tiles.empty())
        return false;
    // Listeners would hear the colours the stop leaves out.
    for (const Tile* tile : tiles)
        if (!tile->colorListeners.Empty())
            return false;
    ReadyLineMemo& memo = api->RoundShared<ReadyLineMemo>();
    const auto& candidates = matchMech.ReadyMatchCandidates();
    // What the table is made from, as cells: a candidate's tiles stand in
    // their cells, so a tile standing in the same cell is the same tile.
    const auto standing = [](const Tile* tile) {
        return tile->fixedCell != nullptr && tile->fixedCell->fixedTile == tile;
    };
    const auto candidateCell = [](const Tile* tile) -> const BoardCell* { return tile ? tile->fixedCell : nullptr; };
    // Sizes are compared before contents, which keeps the indexing below in range. A table whose
    // build failed is never kept.
    bool kept = memo.built && memo.cells.size() == tiles.size() && memo.candidateCells.size() == 6 * candidates.size();
    for (std::size_t index = 0; kept && index < tiles.size(); ++index)
        kept = memo.cells[index] == tiles[index]->fixedCell && (memo.standing[index] != 0) == standing(tiles[index]);
    for (std::size_t index = 0; kept && index < candidates.size(); ++index) {
        const auto& info = candidates[index];
        // Six cells per candidate lie side by side, so candidate 2 starts at entry 12. The order
        // compared here must be the one they are stored in below: origin, r, rr, d, dd, dr.
        const BoardCell* const* cells = &memo.candidateCells[6 * index];
        kept = cells[0] == candidateCell(info.originTile) && cells[1] == candidateCell(info.rTile)
            && cells[2] == candidateCell(info.rrTile) && cells[3] == candidateCell(info.dTile)
            && cells[4] == candidateCell(info.ddTile) && cells[5] == candidateCell(info.drTile);
    }
    if (kept) {
        if constexpr (CROSS_CHECK_READY_LINES) {
            if (!memo.check.Build(tiles, candidates) || memo.check.lines != memo.table.lines
                || memo.check.ends != memo.table.ends || memo.check.others != memo.table.others)
                throw Match3Core::M3Exception(*this, "the kept ready lines differ from the lines made anew");
        }
    } else {
        // The cells are recorded even when the build fails; built being false then forces a new
        // try at the next load.
        memo.built = memo.table.Build(tiles, candidates);
        memo.cells.clear();
        memo.standing.clear();
        for (const Tile* tile : tiles) {
            memo.cells.push_back(tile->fixedCell);
            memo.standing.push_back(standing(tile) ? 1 : 0);
        }
        memo.candidateCells.clear();
        for (const auto& info : candidates)
            for (const Tile* tile : {info.originTile, info.rTile, info.rrTile, info.dTile, info.ddTile, info.drTile})
                memo.candidateCells.push_back(candidateCell(tile));
        if (!memo.built)
            return false;
    }
    // A tile of a group, painted after the others, could change after the
    // stop was decided.
    for (const ColorGroupInfo& group : groups.infos)
        for (const Tile* tile : group.tilesToPaint)
            if (memo.table.PlaceOf(tile, tiles) >= 0)
                return false;
    // Without lines no attempt could stop early, so plain painting is used.
    if (memo.table.lines.empty())
        return false;
    _readyLines = &memo.table;
    // Sized here because the drawing loop writes through a raw pointer by place.
    memo.colors.resize(tiles.size());
    _readyLineColors = &memo.colors;
    _readyLineInts = &memo.ints;
    return true;
}

std::size_t PainterMech::PaintTilesUpToReadyLine(const std::vector<Tile*>& tiles, const std::vector<int>& colorIds)
{
    // Drawn from a copy, given back at the end: nothing else draws or reads
    // the randomizer meanwhile, and the state stays in a register.
    Match3Core::M3Randomizer& random = api->Random();
    const int count = static_cast<int>(colorIds.size());
    Match3Core::M3Randomizer::IntTable& ints = *_readyLineInts;
    // The table depends on the number of colours alone, so it is rebuilt only when that changes.
    if (ints.VariantCount() != count)
        ints.Build(count);
    std::size_t drawn = 0;
    // Both branches must yield the same colours and leave the round's randomizer moved on by
    // exactly the draws made; they differ only in how an int is drawn. The second serves when the
    // state is not made yet or the table does not fit the count.
    if (random.HasMadeState() && ints.VariantCount() == count) {
        Match3Core::M3Randomizer::MadeStateDraws draws(random);
        drawn = DrawUpToReadyLine([&draws, &ints] { return draws.GetInt(ints); }, tiles.size(), colorIds);
        // The draws were made on a separate state. Without handing it back, the next attempt would
        // draw the same colours again.
        draws.GiveBack(random);
    } else {
        Match3Core::M3Randomizer draws = random;
        drawn = DrawUpToReadyLine([&draws, count] { return draws.GetInt(count); }, tiles.size(), colorIds);
        random = draws;
    }
    // Development builds paint a stopped attempt whole and check it.
    if (drawn == tiles.size() || CROSS_CHECK_READY_LINES) {
        // When the very last tile completes a line, drawn also equals the tile count. The caller
        // then treats the attempt as fully painted, and the ordinary check refuses it.
        const int* const colors = _readyLineColors->data();
        for (std::size_t index = 0; index < drawn; ++index)
            tiles[index]->ChangeColor(colors[index]);
    }
    return drawn;
}

template <class TDrawInt>
std::size_t PainterMech::DrawUpToReadyLine(TDrawInt&& drawInt, std::size_t tileCount, const std::vector<int>& colorIds)
{
    const int* const colorIdAt = colorIds.data();
    const std::int32_t* const others = _readyLines->others.data();
    const std::uint32_t* const ends = _readyLines->ends.data();
    // Read from the drawn colours, not through the tiles.
    int* const colors = _readyLineColors->data();
    // Never goes back: the lines are sorted by last place, so one attempt walks the list at most
    // once.
    std::size_t line = 0;
    for (std::size_t index = 0; index < tileCount; ++index) {
        const int color = colorIdAt[static_cast<std::size_t>(drawInt())];
        colors[index] = color;
        // The lines that end at this tile: ready when their other tiles drew its colour.
        for (const std::size_t end = ends[index]; line < end; ++line) {
            const std::int32_t* const place = others + 3 * line;
            // Example: a line at places 0, 2, 3 with draws 3, 5, 3, 3 is found at index 3, and the
            // answer is 4 tiles drawn.
            if (colors[place[0]] == color && colors[place[1]] == color && colors[place[2]] == color)
                return index + 1;
        }
    }
    return tileCount;
}

// Only records the colours, in the order the groups were first met; PaintTilesUsingColorGroups
// must follow for the tiles to show them.
void PainterMech::PaintColorGroups(MechApi& mechApi, std::vector<ColorGroupInfo>& colorGroupInfos,
                                   const std::vector<int>& colorIds)
{
    const int count = static_cast<int>(colorIds.size());
    for (ColorGroupInfo& group : colorGroupInfos)
        group.colorId = colorIds[static_cast<std::size_t>(mechApi.Random().GetInt(count))];
}

void PainterMech::PaintTilesUsingColorGroups(const std::vector<ColorGroupInfo>& colorGroupInfos)
{
    for (const ColorGroupInfo& group : colorGroupInfos)
        for (Tile* tile : group.tilesToPaint)
            tile->ChangeColor(group.colorId);
}

void PainterMech::PaintColorGroupObjects(const std::vector<ColorGroupInfo>& colorGroupInfos)
{
    for (const ColorGroupInfo& group : colorGroupInfos)
        for (IColorGroupObject* object : group.objectsToPaint)
            object->SetColorIdForColorGroup(group.colorId);
}

// Stops at the first move found. The trigger test is skipped when no trigger mech exists.
bool PainterMech::CheckHasUnrelatedTurns(MechApi& mechApi, const CellSet& fieldCells)
{
    // The trigger search and the swap search in one walk: both are tests
    // without effects, so which finds a move first does not matter, and the
    // shuffle asks this each time the board comes to rest.
    auto* triggerMech = mechApi.FindMech<BoostTileTriggerActionMech>();
    auto* nearbyPosActionMech = mechApi.FindMech<NearbyPosActionMech>();
    for (BoardCell* cell : fieldCells) {
        const Tile* tile = cell->fixedTile;
        if (!IsTileBoost(tile))
            continue;
        const bool colorBomb = ParentMechId(*tile) == MechId::COLOR_BOMB;
        if (!colorBomb && triggerMech && triggerMech->CheckTriggerPossible(*cell))
            return true;
        // The neighbour is passed on unchecked, as both checkers answer false for a null cell.
        const BoostSwapChecker checker = colorBomb ? &CheckColorBombSwapPossible : &CheckBoostSwapPossible;
        for (const Match3Core::GridDir dir : BOOST_SWAP_DIRS)
            if (checker(cell, cell->GetAdjCell(dir), nearbyPosActionMech))
                return true;
    }
    return false;
}

bool PainterMech::IsTileBoost(const Tile* tile)
{
    if (!tile)
        return false;
    const int owner = ParentMechId(*tile);
    return owner == MechId::LINE || owner == MechId::BOMB || owner == MechId::JET || owner == MechId::COLOR_BOMB;
}

// Collects all passing directions and does not stop at the first. The tile and the combo direction
// are left for the caller to fill in.
PainterMech::BoostSwapTurn PainterMech::CheckBoostSwap(BoostSwapChecker checker, BoardCell& cell,
                                                       NearbyPosActionMech* nearbyPosActionMech)
{
    BoostSwapTurn result;
    for (const Match3Core::GridDir dir : BOOST_SWAP_DIRS) {
        if (checker(&cell, cell.GetAdjCell(dir), nearbyPosActionMech)) {
            result.found = true;
            result.dirs.push_back(dir);
        }
    }
    return result;
}

// Without a combo search the first swappable booster is the answer. With one, the first booster
// that can swap with another booster wins; failing that, the answer is the last swappable one met,
// with dir still ZERO. found is false when there is none.
PainterMech::BoostSwapTurn PainterMech::CheckBoostSwapTriggerTurns(NearbyPosActionMech* nearbyPosActionMech,
                                                                   const CellSet& fieldCells, bool tryFindCombo)
{
    BoostSwapTurn remembered;
    for (BoardCell* cell : fieldCells) {
        Tile* tile = cell->fixedTile;
        if (!IsTileBoost(tile))
            continue;
        const BoostSwapChecker checker =
            ParentMechId(*tile) == MechId::COLOR_BOMB ? &CheckColorBombSwapPossible : &CheckBoostSwapPossible;
        BoostSwapTurn turn = CheckBoostSwap(checker, *cell, nearbyPosActionMech);
        if (!turn.found)
            continue;
        turn.boostTile = tile;
        if (!tryFindCombo)
            return turn;
        for (const Match3Core::GridDir dir : turn.dirs) {
            BoardCell* neighbour = tile->fixedCell->GetAdjCell(dir);
            if (neighbour && IsTileBoost(neighbour->fixedTile)) {
                turn.dir = dir;
                return turn;
            }
        }
        // Each later booster replaces the one before it, which is why the last is returned and not
        // the first.
        remembered = std::move(turn);
    }
    return remembered;
}

// The target cell need not hold a tile. Without a nearby-position mech there is nothing that could
// block the swap.
bool PainterMech::CheckBoostSwapPossible(BoardCell* fromCell, BoardCell* toCell, NearbyPosActionMech* nearbyPosActionMech)
{
    if (!fromCell || !toCell)
        return false;
    return !nearbyPosActionMech || !nearbyPosActionMech->CheckActionWithCellsIsBlockedStably(*fromCell, *toCell);
}

bool PainterMech::CheckColorBombSwapPossible(BoardCell* fromCell, BoardCell* toCell,
                                             NearbyPosActionMech* nearbyPosActionMech)
{
    if (!fromCell || !toCell || !fromCell->fixedTile || !toCell->fixedTile)
        return false;
    const Tile& from = *fromCell->fixedTile;
    const Tile& to = *toCell->fixedTile;
    // A swap counts when either tile has a colour or both belong to the same mech, as two colour
    // bombs do. An uncoloured tile of another mech gives false, even where the plain check would
    // allow the swap.
    if (from.hasColor || to.hasColor || from.ParentMech() == to.ParentMech())
        return CheckBoostSwapPossible(fromCell, toCell, nearbyPosActionMech);
    return false;
}

} // namespace Norvellan::Match3
