/*
 * Builds the level's generators and drives them through timed tasks. Load pairs each listed tile
 * variant with its source, builds the generators and indexes them by cell; TryPostLoad rejects
 * generators without variants and makes the waiting drop tiles; Start schedules the first
 * generation for the active cells. Later triggers pass through the box lookup, and a scheduled
 * task then finds the active generator, takes its tile and gives it to gravity. The direction
 * maps, the box and the cell lists all refer to generators owned by one vector, which Dispose
 * hands back to the round for reuse.
 */
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleMech.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMechState.h"
#include "Engines/Match3/Models/Mechs/Generator/IGeneratorMechListener.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileGenerationSource.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

using Match3Core::GridCell;
using Match3Core::GridDir;

namespace {

// Gives GeneratableColorIds something lasting to refer to while no level data is held.
const std::vector<int> NO_COLORS;

// Load's scratch lists, kept by the round for its next loads.
struct LoadScratch {
    std::vector<TileGenerationSource*> sources;
    std::vector<std::pair<GeneratorLayout, const GeneratorLevelMech::GeneratorProps*>> generators;
};

// The generators of the round's last load: a kept round refits them for its
// next load instead of making new ones.
struct SpareGenerators {
    std::vector<std::unique_ptr<Generator>> generators;
};

// The generator box's entries, refilled by every load of the round.
struct GeneratorBoxEntries {
    std::vector<GeneratorMech::GeneratorsAtCell> entries;
};

} // namespace

GeneratorMech::GeneratorMech() = default;
GeneratorMech::~GeneratorMech() = default;

void GeneratorMech::Load(Match3Core::BaseLevel& level)
{
    BaseApiMech::Load(level);
    _timeLine = &api->TimeLine();
    _gravityMech = api->FindMech<GravityMech>();
    _bubbleMech = api->FindMech<IBubbleMech>(MechId::BUBBLE);

    auto& levelMech = level.GetMech<GeneratorLevelMech>(MechId::GENERATOR);
    // Points into the level's own data, so the level must outlive this use; Dispose drops the
    // pointer.
    _generatableColorIds = &levelMech.GeneratableColorIds();

    const std::vector<Match3Core::TileVariant>& tileVariants = levelMech.TileVariants();
    auto& scratch = api->RoundShared<LoadScratch>();
    std::vector<TileGenerationSource*>& sources = scratch.sources;
    sources.clear();
    sources.reserve(tileVariants.size());
    // Keeps sources parallel to tileVariants: index i means the same variant in both lists and in
    // each generator's weights. Throwing on a missing source, rather than skipping it, keeps the
    // later indexes from shifting.
    for (const Match3Core::TileVariant& variant : tileVariants) {
        auto* owner = api->FindMech<ITileOwnMech>(variant.ParentMechId);
        if (owner == nullptr)
            throw Match3Core::M3Exception(*this, "Suitable mech is not found for id: " + std::to_string(variant.ParentMechId));
        TileGenerationSource* source = owner->GetOwnTileGenerationSource(variant.SubId);
        // A sub id the owner does not make (a colour outside the engine's).
        if (source == nullptr)
            throw Match3Core::M3Exception(*this, "Tile generation source is not found for variant: " + variant.ToString());
        sources.push_back(source);
    }

    std::vector<std::pair<GeneratorLayout, const GeneratorLevelMech::GeneratorProps*>>& generators = scratch.generators;
    levelMech.EnumerateAllGenerators(generators);
    // Sized once: a board has a generator a column or more.
    const auto downCount = static_cast<std::size_t>(std::count_if(
        generators.begin(), generators.end(), [](const auto& generator) { return generator.first.Dir == GridDir::DOWN; }));
    _generators.reserve(generators.size());
    cellsWithActiveGenerator.reserve(generators.size());
    cellsWithDownGenerator.reserve(downCount);
    cellsWithUpGenerator.reserve(generators.size() - downCount);
    _downGeneratorsByPos.Reserve(static_cast<int>(downCount));
    _upGeneratorsByPos.Reserve(static_cast<int>(generators.size() - downCount));
    for (const auto& [layout, props] : generators)
        AddGenerator(layout, *props, sources, tileVariants);
    // Runs after the last generator is added, since the box needs the outermost cells of them all.
    FillGeneratorBox();
}

void GeneratorMech::FillGeneratorBox()
{
    // A zero size makes GeneratorsAt return null for any cell before it touches the entries, so an
    // empty box needs no storage.
    _generatorBoxRows = 0;
    _generatorBoxCols = 0;
    if (_generators.empty())
        return;
    if (!_generatorBox)
        _generatorBox = &api->RoundShared<GeneratorBoxEntries>().entries;
    // Starts from a real generator's cell, not from the origin, so the rectangle covers no more
    // than the generators span.
    GridCell low = _generators.front()->Layout.Pos;
    GridCell high = low;
    for (const auto& generator : _generators) {
        const GridCell& pos = generator->Layout.Pos;
        low = GridCell(std::min(low.row, pos.row), std::min(low.col, pos.col));
        high = GridCell(std::max(high.row, pos.row), std::max(high.col, pos.col));
    }
    _generatorBoxCorner = low;
    _generatorBoxRows = high.row - low.row + 1;
    _generatorBoxCols = high.col - low.col + 1;
    // Wipes what an earlier load left in the shared entries. Generators at columns 2 and 6 of one
    // row give 1 row by 5 columns; one at column 4 lands at index 2.
    _generatorBox->assign(static_cast<std::size_t>(_generatorBoxRows) * static_cast<std::size_t>(_generatorBoxCols),
                          GeneratorsAtCell{});
    // As the maps hold them: the last generator of a direction at a cell.
    for (const auto& generator : _generators) {
        const GridCell& pos = generator->Layout.Pos;
        GeneratorsAtCell& entry =
            (*_generatorBox)[static_cast<std::size_t>(pos.row - low.row) * static_cast<std::size_t>(_generatorBoxCols)
                             + static_cast<std::size_t>(pos.col - low.col)];
        (generator->Layout.Dir == GridDir::DOWN ? entry.down : entry.up) = generator.get();
    }
}

// Compares both directions at the cell. A null entry is right only if neither map knows the cell,
// because GeneratorsAt also gives null inside the rectangle where no generator stands.
void GeneratorMech::CrossCheckGeneratorBox(const GridCell& pos) const
{
    Generator* const* down = _downGeneratorsByPos.Find(pos);
    Generator* const* up = _upGeneratorsByPos.Find(pos);
    const GeneratorsAtCell* entry = GeneratorsAt(pos);
    const bool agrees = entry ? entry->down == (down ? *down : nullptr) && entry->up == (up ? *up : nullptr)
                              : !down && !up;
    if (!agrees)
        throw Match3Core::M3Exception(*this, "generator box disagrees with the generators at " + pos.ToString() + "!");
}

void GeneratorMech::AddGenerator(const GeneratorLayout& layout, const GeneratorLevelMech::GeneratorProps& props,
                                 const std::vector<TileGenerationSource*>& sources,
                                 const std::vector<Match3Core::TileVariant>& tileVariants)
{
    // Checked before anything is stored, so each generator's cell exists and SetGeneratorActive
    // can use it without asking again.
    BoardCell* cell = api->GetBoardCell(layout.Pos);
    if (cell == nullptr)
        throw Match3Core::M3Exception(*this, "Generator cell is off the board: " + layout.Pos.ToString());

    std::vector<std::unique_ptr<Generator>>& spares = api->RoundShared<SpareGenerators>().generators;
    std::unique_ptr<Generator> generator;
    // Which spare is taken does not matter: Reset replaces its layout, visual items, variants,
    // bubble settings and drop list.
    if (spares.empty()) {
        generator = std::make_unique<Generator>(layout, api->Random(), props.VisualItems);
    } else {
        generator = std::move(spares.back());
        spares.pop_back();
        generator->Reset(layout, props.VisualItems);
    }
    generator->ReserveVariants(std::min(sources.size(), props.Weights.size()));
    // Stops at the shorter list: variants without a weight are not generated, and weights beyond
    // the variants are ignored.
    for (std::size_t i = 0; i < sources.size() && i < props.Weights.size(); ++i)
        generator->AddVariant(*sources[i], props.Weights[i], tileVariants[i]);
    // Without a bubble mech the roll is never enabled, so such a level spends no random draw on
    // bubbles.
    if (_bubbleMech != nullptr && props.BubbleGenProbability > 0.0f)
        generator->AddBubbleGeneration(props.BubbleGenProbability);
    if (!props.Drop.Items.empty()) {
        generator->AddDrop(props.Drop.IsLooped, props.Drop.IsSmart);
        for (const GeneratorLevelMech::GeneratorDrop::DropItem& item : props.Drop.Items) {
            // The position found in tileVariants is also the position of the source. A drop item
            // must therefore name a listed variant, though its weight may be zero.
            const auto found = std::find(tileVariants.begin(), tileVariants.end(), item.TileVariant);
            if (found == tileVariants.end())
                throw Match3Core::M3Exception(*this, "Drop item names a tile variant the level does not list: "
                                                         + item.TileVariant.ToString());
            generator->AddDropItem(*sources[static_cast<std::size_t>(found - tileVariants.begin())], item.WithBubble,
                                   item.TileVariant);
        }
    }

    // Taken before the move: ownership passes to the vector but the object stays where it is, so
    // the maps and the box can keep plain pointers even when the vector grows.
    Generator& added = *generator;
    _generators.push_back(std::move(generator));
    if (layout.Dir == GridDir::DOWN) {
        _downGeneratorsByPos.Set(layout.Pos, &added);
        cellsWithDownGenerator.push_back(cell);
    } else {
        _upGeneratorsByPos.Set(layout.Pos, &added);
        cellsWithUpGenerator.push_back(cell);
    }
    // The first generator created at a cell starts active. A second one there, say an upward one
    // after a downward one, stays off until SetGeneratorActive turns it on.
    if (std::find(cellsWithActiveGenerator.begin(), cellsWithActiveGenerator.end(), cell) == cellsWithActiveGenerator.end()) {
        cellsWithActiveGenerator.push_back(cell);
        added.isActive = true;
    }
}

int GeneratorMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // A separate pass ahead of PostLoad: a level that fails here has made no drop tiles yet,
    // whichever generator is at fault.
    for (const auto& generator : _generators)
        if (generator->HasZeroTotalWeight())
            return LevelLoadingResultCode::ZERO_WEIGHTS_IN_GENERATOR;
    for (const auto& generator : _generators)
        generator->PostLoad();
    return BaseApiMech::TryPostLoad(level);
}

void GeneratorMech::Start()
{
    BaseApiMech::Start();
    for (BoardCell* cell : cellsWithActiveGenerator)
        ScheduleGenerationForCell(*cell, GENERATION_DELAY);
}

// Generators go to the round's spares instead of being destroyed. The maps are cleared and the box
// refilled only after the list is empty, which shrinks the box to nothing and leaves no lookup
// that reaches a spare.
void GeneratorMech::Dispose()
{
    std::vector<std::unique_ptr<Generator>>& spares = api->RoundShared<SpareGenerators>().generators;
    for (std::unique_ptr<Generator>& generator : _generators)
        spares.push_back(std::move(generator));
    _generators.clear();
    _downGeneratorsByPos.Clear();
    _upGeneratorsByPos.Clear();
    FillGeneratorBox();
    _timeLine = nullptr;
    _gravityMech = nullptr;
    _bubbleMech = nullptr;
    _generatableColorIds = nullptr;
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> GeneratorMech::CreateState()
{
    return std::make_unique<GeneratorMechState>(_generators.size());
}

void GeneratorMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<GeneratorMechState>(*this, state);
    typed.cellsWithActiveGenerator = cellsWithActiveGenerator;
    // Records are matched to generators by index alone, so the order of creation is part of the
    // saved state.
    typed.generators.resize(_generators.size());
    for (std::size_t i = 0; i < _generators.size(); ++i)
        _generators[i]->SaveState(typed.generators[i]);
}

void GeneratorMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<GeneratorMechState>(*this, state);
    // With a different count the index pairing would restore records into the wrong generators, so
    // loading stops before anything changes.
    if (typed.generators.size() != _generators.size())
        throw Match3Core::M3Exception(*this, "generator count differs from the saved state");
    // Restored together with each generator's own switch below, since the two must agree. The maps
    // and the box need no update, as loading a state neither moves nor replaces generators.
    cellsWithActiveGenerator = typed.cellsWithActiveGenerator;
    for (std::size_t i = 0; i < _generators.size(); ++i)
        _generators[i]->LoadState(typed.generators[i]);
}

void GeneratorMech::CrossCheckKeptTimeLine() const
{
    if (_timeLine != &api->TimeLine())
        throw Match3Core::M3Exception(*this, "the kept timeline is not the round's!");
}

// The task keeps the cell, not a generator. Which one is active is looked up when the delay ends,
// so a switch made in between is respected.
void GeneratorMech::ScheduleGenerationTask(BoardCell& cell, int delay)
{
    BoardCell* target = &cell;
    api->ScheduleAction(delay, [this, target] { TryGenerateForCell(*target); });
}

void GeneratorMech::ReactOnFixTilesInCellAffected(BoardCell& toCell)
{
    ScheduleGenerationForCell(toCell, GENERATION_DELAY);
}

void GeneratorMech::TryGenerateForCell(BoardCell& toCell)
{
    Generator* generator = GetActiveGenerator(toCell.Pos());
    // Both checks come before GenerateTile, which advances the drop list or the randomizer. A cell
    // that cannot take a tile now must not use up an item or a draw.
    if (generator == nullptr || !api->AllowsFixTilesInCell(toCell, false, false))
        return;

    bool withBubble = false;
    bool isVisual = false;
    Tile& tile = generator->GenerateTile(withBubble, isVisual);
    // Listeners hear of the visual item before the tile has its bubble, its position or its place
    // on the board.
    if (isVisual && !listeners.Empty())
        listeners.Notify(&IGeneratorMechListener::OnGeneratorVisualItemGenerated, *generator);
    if (withBubble && _bubbleMech != nullptr)
        _bubbleMech->TryGenerateBubbleOnTile(tile);

    const int fallStartTime = api->LevelRoundPassedTime();
    // Placed one step against the generator's direction, so a downward generator's tile starts
    // above the cell and moves into it.
    tile.Move(toCell.Pos().TopLeftNode() + generator->Layout.Dir.Vector() * -1.0f);
    // The tile joins the board first, then gravity starts its move from outside towards the cell
    // with the time read above.
    api->AddTileOnBoard(tile);
    if (_gravityMech == nullptr)
        throw Match3Core::M3Exception(*this, "gravity mech required!");
    _gravityMech->StartOuterMoveProcess(tile, toCell, fallStartTime);
}

Generator* GeneratorMech::GetActiveGenerator(const GridCell& pos) const
{
    if constexpr (CROSS_CHECK_GENERATOR_BOX)
        CrossCheckGeneratorBox(pos);
    const GeneratorsAtCell* entry = GeneratorsAt(pos);
    if (!entry)
        return nullptr;
    // Downward wins when both generators are active; the upward one gets its turn at this cell
    // only while the other is off.
    if (entry->down && entry->down->isActive)
        return entry->down;
    if (entry->up && entry->up->isActive)
        return entry->up;
    return nullptr;
}

std::optional<GridDir> GeneratorMech::GetActiveGeneratorDir(const GridCell& pos) const
{
    if (const Generator* generator = GetActiveGenerator(pos))
        return generator->Layout.Dir;
    return std::nullopt;
}

const GeneratorMech::GeneratorMap& GeneratorMech::MapOfDir(GridDir dir) const
{
    return dir == GridDir::DOWN ? _downGeneratorsByPos : _upGeneratorsByPos;
}

Generator& GeneratorMech::GetGenerator(const GridCell& pos, GridDir dir) const
{
    Generator* const* found = MapOfDir(dir).Find(pos);
    if (found == nullptr)
        throw Match3Core::M3Exception(*this, "generator is not found at " + pos.ToString() + " " + dir.ToString());
    return **found;
}

// Keeps three things in step: the generator's switch, the list of active cells and the listeners
// of the change event. An unknown position or direction throws in GetGenerator before anything
// changes.
void GeneratorMech::SetGeneratorActive(const GridCell& pos, GridDir dir, bool isActive)
{
    Generator& generator = GetGenerator(pos, dir);
    // Returns before the random draw, so repeating the current value leaves the randomizer's
    // sequence untouched.
    if (generator.isActive == isActive)
        return;
    generator.isActive = isActive;
    BoardCell* cell = api->GetBoardCell(pos);
    if (isActive) {
        cellsWithActiveGenerator.push_back(cell);
    } else {
        // Removes one entry, not all: a cell with both generators active is listed twice and must
        // stay listed once when one of them is switched off.
        const auto found = std::find(cellsWithActiveGenerator.begin(), cellsWithActiveGenerator.end(), cell);
        if (found != cellsWithActiveGenerator.end())
            cellsWithActiveGenerator.erase(found);
    }
    // Drawn when switching off as well. The task then generates only if the cell's other generator
    // is active, and otherwise finds nothing to do.
    const int delay = api->Random().GetInt(1, MAX_SWITCH_GENERATION_DELAY);
    ScheduleGenerationForCell(*cell, delay);
    // Raised last, so handlers already see the new switch and the updated cell list.
    _generatorIsActiveChanged.Raise(pos, dir, isActive);
}

void GeneratorMech::SetAllGeneratorsAsSimpleAllColor()
{
    auto* simpleTileMech = api->FindMech<SimpleTileMech>();
    if (simpleTileMech == nullptr)
        throw Match3Core::M3Exception(*this, "simple tile mech required!");
    const std::vector<int>& colorIds = Match3Core::BaseM3::Get().ColorIds();
    for (const auto& generator : _generators) {
        // Clearing also resets the weight sum and the count of sources to ask, which AddVariant
        // builds up again. Equal weights give each colour the same chance.
        generator->ClearVariants();
        // The source is picked by the colour's position in the list while the variant carries the
        // colour id, so the two numbers need not be equal.
        for (std::size_t i = 0; i < colorIds.size(); ++i)
            generator->AddVariant(simpleTileMech->ColorGenerationSource(i), 1.0f,
                                  Match3Core::TileVariant(MechId::SIMPLE_TILE, colorIds[i]));
    }
}

bool GeneratorMech::TestHasAnyGeneratorWithVisualItem(bool checkDownGenerators, bool checkUpGenerators) const
{
    for (const auto& generator : _generators) {
        const bool isDown = generator->Layout.Dir == GridDir::DOWN;
        // The flags select directions independently; with both false no generator qualifies and
        // the answer is false.
        if (((isDown && checkDownGenerators) || (!isDown && checkUpGenerators)) && !generator->VisualItems.empty())
            return true;
    }
    return false;
}

// Refuses the switch while a generator that the next page leaves behind has a running non-looped
// drop list with a matching tile. Cells in both pages do not block, because their generators
// remain in the area.
bool GeneratorMech::AllowsProgressionPageSwitchByTileGeneration(int tileParentMechId,
                                                                const Match3Core::GridRect& currentPageArea,
                                                                const Match3Core::GridRect& nextPageArea,
                                                                const std::optional<SubIdRange>& subIds)
{
    // No sub ids given means any tile of the mech blocks the switch.
    if (!subIds) {
        for (const auto& generator : _generators) {
            const GridCell& pos = generator->Layout.Pos;
            if (currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos)
                && generator->HasDropTileWithoutLoop(tileParentMechId))
                return false;
        }
        return true;
    }
    // One matching sub id on one such generator is enough to refuse; an empty range never refuses.
    for (int k = 0; k < subIds->count; ++k) {
        const int subId = subIds->At(k);
        for (const auto& generator : _generators) {
            const GridCell& pos = generator->Layout.Pos;
            if (currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos)
                && generator->HasDropTileWithoutLoop(tileParentMechId, subId))
                return false;
        }
    }
    return true;
}

const std::vector<int>& GeneratorMech::GeneratableColorIds() const
{
    return _generatableColorIds ? *_generatableColorIds : NO_COLORS;
}

} // namespace Norvellan::Match3
