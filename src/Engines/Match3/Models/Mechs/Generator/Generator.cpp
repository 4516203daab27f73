/*
 * Chooses the tiles that a generator feeds into its cell and keeps its drop list's place. Setup
 * comes in order: Reset stores the visual items, then the Add calls build the variants and drop
 * items, then PostLoad makes the tiles of a non-looped list. At play GenerateTile tries the drop
 * list first and otherwise draws among the weighted variants. Saving stores the switch, the list
 * position and the waiting tiles; loading works out again from these whether the list is still
 * enabled.
 */
#include "Engines/Match3/Models/Mechs/Generator/Generator.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMechState.h"
#include "Engines/Match3/Models/Mechs/Generator/TileGenerationSource.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <algorithm>

namespace Norvellan::Match3 {

// The randomizer is a reference bound here for good: Reset cannot change it, so a reused generator
// keeps drawing from the one it was built with.
Generator::Generator(const GeneratorLayout& layout, Match3Core::M3Randomizer& random,
                     const std::vector<GeneratorLevelMech::GeneratorVisualItem>& visualItems)
    : _random(random)
{
    Reset(layout, visualItems);
}

void Generator::Reset(const GeneratorLayout& layout, const std::vector<GeneratorLevelMech::GeneratorVisualItem>& visualItems)
{
    Layout = layout;
    isActive = false;
    // Must be in place before any Add call: AddVariant, AddBubbleGeneration and AddDropItem
    // compare against these items once and keep the result as a flag.
    VisualItems.assign(visualItems.begin(), visualItems.end());
    ClearVariants();
    _bubbleGenerationEnabled = false;
    _bubbleGenerationProbability = 0.0f;
    _bubbleGenerationIsVisual = false;
    _dropEnabled = false;
    _dropIsLooped = false;
    _dropIsSmart = false;
    _dropItems.clear();
    _nextDropItemIndex = 0;
}

// Bubble items are skipped before the comparison, as they stand for the bubble and not for a tile;
// AddBubbleGeneration looks for them instead.
bool Generator::IsVisualVariant(const Match3Core::TileVariant& tileVariant) const
{
    return std::any_of(VisualItems.begin(), VisualItems.end(), [&](const GeneratorLevelMech::GeneratorVisualItem& item) {
        return !item.IsBubble() && item.ToTileVariant() == tileVariant;
    });
}

void Generator::AddVariant(TileGenerationSource& tileSource, float weight, const Match3Core::TileVariant& tileVariant)
{
    // Negative and zero weights are dropped here too, so a generator with nothing to choose ends
    // with an empty list, which is what HasZeroTotalWeight tests.
    if (weight < MIN_WEIGHT)
        return;
    _variants.push_back({&tileSource, weight, true, IsVisualVariant(tileVariant)});
    // Sums the weight only of sources that never need asking. A single source that does need it
    // makes GenerateTile ignore this sum and build the total afresh.
    if (tileSource.IsAlwaysEnabledForGeneratorMech())
        _unaskedTotalWeight += weight;
    else
        ++_askedVariantCount;
}

void Generator::AddBubbleGeneration(float probability)
{
    _bubbleGenerationEnabled = true;
    _bubbleGenerationProbability = probability;
    _bubbleGenerationIsVisual = std::any_of(VisualItems.begin(), VisualItems.end(),
                                            [](const GeneratorLevelMech::GeneratorVisualItem& item) { return item.IsBubble(); });
}

void Generator::AddDrop(bool isLooped, bool isSmart)
{
    _dropEnabled = true;
    _dropIsLooped = isLooped;
    _dropIsSmart = isSmart;
    _dropItems.clear();
    _nextDropItemIndex = 0;
}

void Generator::AddDropItem(TileGenerationSource& tileSource, bool withBubble, const Match3Core::TileVariant& tileVariant)
{
    DropItem item;
    item.tileSource = &tileSource;
    item.withBubble = withBubble;
    item.isVisual = IsVisualVariant(tileVariant);
    item.tileSubId = tileVariant.SubId;
    _dropItems.push_back(item);
}

// Looped lists make each tile when it is dropped, as their items come round again; a non-looped
// item is used once, so its tile can wait ready.
void Generator::PostLoad()
{
    if (!_dropEnabled || _dropIsLooped)
        return;
    for (DropItem& item : _dropItems) {
        Tile& tile = item.tileSource->CreateTile();
        item.preCreatedTile = &tile;
        // Read now, while the tile is surely alive; 0 stands for a tile without a parent mech.
        item.preCreatedTileParentMechId = tile.ParentMech() ? tile.ParentMech()->Id() : 0;
    }
}

Tile& Generator::GenerateTile(bool& withBubble, bool& isVisual)
{
    if (_dropEnabled)
        if (Tile* dropTile = TryGenerateNextDropTile(withBubble, isVisual))
            return *dropTile;

    // With bubbles disabled the short circuit skips the draw altogether, so the weighted draw
    // below is then the first one taken from the randomizer.
    withBubble = _bubbleGenerationEnabled && _random.GetBool(_bubbleGenerationProbability);

    float totalWeight = _unaskedTotalWeight;
    if (_askedVariantCount != 0) {
        totalWeight = 0.0f;
        // One source that must be asked is enough to refresh every variant, and the total then
        // covers just the enabled ones, matching what the selection loop walks over.
        for (Variant& variant : _variants) {
            variant.isEnabled = variant.tileSource->IsEnabledForGeneratorMech(true);
            if (variant.isEnabled)
                totalWeight += variant.weight;
        }
    }

    // With weights 1, 2 and 1 the total is 4. A draw of 3 becomes about 2.99999, passes the first
    // variant, leaves about 1.99999 and so picks the second, whose range ends at 3.
    float rest = _random.GetFloat(0.0f, totalWeight) - SELECTION_EPSILON;
    const Variant* chosen = nullptr;
    for (const Variant& variant : _variants) {
        if (!variant.isEnabled)
            continue;
        if (rest < variant.weight) {
            chosen = &variant;
            break;
        }
        rest -= variant.weight;
    }
    // Reached when every variant is disabled at this moment, or when there is none.
    if (chosen == nullptr)
        throw Match3Core::M3Exception(*this, "Selection by weight failed!");

    isVisual = chosen->isVisual || (withBubble && _bubbleGenerationIsVisual);
    return chosen->tileSource->CreateTile();
}

Tile* Generator::TryGenerateNextDropTile(bool& withBubble, bool& isVisual)
{
    withBubble = false;
    isVisual = false;
    if (!_dropEnabled || _nextDropItemIndex < 0 || _nextDropItemIndex >= static_cast<int>(_dropItems.size()))
        return nullptr;
    DropItem& item = _dropItems[static_cast<std::size_t>(_nextDropItemIndex)];
    // A smart list waits without moving its index, so the same item is tried again next time and
    // the weighted pick fills in meanwhile. The argument is true only when the tile has yet to be
    // made.
    if (_dropIsSmart && !item.tileSource->IsEnabledForGeneratorMech(item.preCreatedTile == nullptr))
        return nullptr;

    // The index moves before the tile is handed out. In a list of 3, dropping the last item takes
    // it to 3: a looped list returns to 0, any other is switched off.
    ++_nextDropItemIndex;
    if (_nextDropItemIndex == static_cast<int>(_dropItems.size())) {
        if (_dropIsLooped)
            _nextDropItemIndex = 0;
        else
            _dropEnabled = false;
    }

    withBubble = item.withBubble;
    isVisual = item.isVisual || (withBubble && _bubbleGenerationIsVisual);
    if (item.preCreatedTile != nullptr)
        return item.preCreatedTile;
    return &item.tileSource->CreateTile();
}

bool Generator::HasDropTileWithoutLoop(int tileParentMechId) const
{
    // Once the last item is dropped the list is disabled, so the answer turns false even though
    // the items stay stored.
    if (!_dropEnabled || _dropIsLooped)
        return false;
    return std::any_of(_dropItems.begin(), _dropItems.end(), [&](const DropItem& item) {
        return item.preCreatedTile != nullptr && item.preCreatedTileParentMechId == tileParentMechId;
    });
}

bool Generator::HasDropTileWithoutLoop(int tileParentMechId, int subId) const
{
    if (!_dropEnabled || _dropIsLooped)
        return false;
    return std::any_of(_dropItems.begin(), _dropItems.end(), [&](const DropItem& item) {
        return item.preCreatedTile != nullptr && item.preCreatedTileParentMechId == tileParentMechId
            && item.tileSubId == subId;
    });
}

void Generator::SaveState(GeneratorState& state) const
{
    state.isActive = isActive;
    state.nextDropItemIndex = _nextDropItemIndex;
    // Only the waiting tiles: a dropped one may since have been killed and pooled.
    state.preCreatedTiles.assign(_dropItems.size(), nullptr);
    for (std::size_t i = 0; i < _dropItems.size(); ++i)
        if (_dropEnabled && !_dropIsLooped && static_cast<int>(i) >= _nextDropItemIndex)
            state.preCreatedTiles[i] = Match3Core::StateTool::SaveTile(_dropItems[i].preCreatedTile);
}

void Generator::LoadState(const GeneratorState& state)
{
    isActive = state.isActive;
    // Loading makes every tile anew: a waiting drop tile is the one made from its record.
    for (std::size_t i = 0; i < _dropItems.size() && i < state.preCreatedTiles.size(); ++i)
        if (state.preCreatedTiles[i])
            _dropItems[i].preCreatedTile = Match3Core::StateTool::LoadTile<Tile>(state.preCreatedTiles[i]);
    // The enabled flag is not saved but derived. With 3 non-looped items a saved index of 2 leaves
    // the list on with one item to go, and 3 turns it off.
    const int itemCount = static_cast<int>(_dropItems.size());
    _nextDropItemIndex = std::clamp(state.nextDropItemIndex, 0, itemCount);
    if (_dropIsLooped && _nextDropItemIndex == itemCount)
        _nextDropItemIndex = 0;
    _dropEnabled = itemCount > 0 && (_dropIsLooped || _nextDropItemIndex < itemCount);
}

std::string Generator::GetM3SenderTitle() const
{
    return "Generator" + Layout.Pos.ToString();
}

} // namespace Norvellan::Match3
