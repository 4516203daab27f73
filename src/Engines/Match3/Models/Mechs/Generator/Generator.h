#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLayout.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Norvellan::Match3Core {
class M3Randomizer;
}

namespace Norvellan::Match3 {

class Tile;
class TileGenerationSource;
struct GeneratorState;

// One tile generator: it stands on a cell and chooses each tile it feeds in,
// from its drop list first, else by a weighted pick among its variants with
// an optional bubble roll. All chance comes from the round's randomizer, and
// the order of the draws is part of a replay.
class Generator {
public:
    // Below this a weight counts as none: the variant is not added.
    static constexpr float MIN_WEIGHT = 0.000001f;
    // Taken off the weighted draw, so a draw at a variant's upper bound still
    // lands in that variant.
    static constexpr float SELECTION_EPSILON = 0.00001f;

    struct Variant {
        TileGenerationSource* tileSource = nullptr;
        float weight = 0.0f;
        // Refreshed at every weighted pick.
        bool isEnabled = true;
        bool isVisual = false;
    };

    struct DropItem {
        TileGenerationSource* tileSource = nullptr;
        bool withBubble = false;
        bool isVisual = false;
        // Made at post-load for a non-looped list; the tile may since have
        // been dropped, killed and pooled, so it is never looked into: its
        // parent mech id is kept beside it.
        Tile* preCreatedTile = nullptr;
        int preCreatedTileParentMechId = 0;
        int tileSubId = 0;
    };

    Generator(const GeneratorLayout& layout, Match3Core::M3Randomizer& random,
              const std::vector<GeneratorLevelMech::GeneratorVisualItem>& visualItems);

    // Makes this a new generator on that layout, as constructed: nothing of
    // its last load stays but the lists' capacity.
    void Reset(const GeneratorLayout& layout, const std::vector<GeneratorLevelMech::GeneratorVisualItem>& visualItems);

    // Appends a variant unless its weight is below MIN_WEIGHT.
    void AddVariant(TileGenerationSource& tileSource, float weight, const Match3Core::TileVariant& tileVariant);
    // No variant at all (every weight was below MIN_WEIGHT).
    bool HasZeroTotalWeight() const { return _variants.empty(); }
    void AddBubbleGeneration(float probability);
    // Enables the drop list, empty.
    void AddDrop(bool isLooped, bool isSmart);
    void AddDropItem(TileGenerationSource& tileSource, bool withBubble, const Match3Core::TileVariant& tileVariant);
    // A non-looped drop list makes its tiles now, in item order.
    void PostLoad();

    // The next tile: a drop tile when the list gives one (no draw), else one
    // bubble draw (when enabled) and one weighted draw. "Selection by weight
    // failed!" when no enabled variant is chosen.
    Tile& GenerateTile(bool& withBubble, bool& isVisual);
    // The drop-list step: the next item's tile, or null while a smart list
    // waits for its item's element.
    Tile* TryGenerateNextDropTile(bool& withBubble, bool& isVisual);
    // Removes every variant; the drop list and bubble settings stay.
    void ClearVariants()
    {
        _variants.clear();
        _askedVariantCount = 0;
        _unaskedTotalWeight = 0.0f;
    }
    void ReserveVariants(std::size_t count) { _variants.reserve(count); }

    // A non-looped drop list holds a tile of that mech (and sub id), dropped or not.
    bool HasDropTileWithoutLoop(int tileParentMechId) const;
    bool HasDropTileWithoutLoop(int tileParentMechId, int subId) const;

    void SaveState(GeneratorState& state) const;
    // Restores the switch and the drop-list position; the list stays enabled
    // while a looped list has items or a non-looped one has items left, and
    // the position is kept inside the list.
    void LoadState(const GeneratorState& state);

    const std::vector<Variant>& Variants() const { return _variants; }
    const std::vector<DropItem>& DropItems() const { return _dropItems; }
    bool DropEnabled() const { return _dropEnabled; }
    bool DropIsLooped() const { return _dropIsLooped; }
    bool DropIsSmart() const { return _dropIsSmart; }
    int NextDropItemIndex() const { return _nextDropItemIndex; }
    bool BubbleGenerationEnabled() const { return _bubbleGenerationEnabled; }
    float BubbleGenerationProbability() const { return _bubbleGenerationProbability; }
    bool BubbleGenerationIsVisual() const { return _bubbleGenerationIsVisual; }

    std::string GetM3SenderTitle() const;

    GeneratorLayout Layout;
    bool isActive = false;
    // The icons shown on the generator.
    std::vector<GeneratorLevelMech::GeneratorVisualItem> VisualItems;

private:
    bool IsVisualVariant(const Match3Core::TileVariant& tileVariant) const;

    Match3Core::M3Randomizer& _random;
    std::vector<Variant> _variants;
    // The variants whose source must be asked at each pick; while there is
    // none, every variant stays enabled and the pick's total weight is the
    // sum below, made in variant order as the pick would make it.
    int _askedVariantCount = 0;
    float _unaskedTotalWeight = 0.0f;
    bool _bubbleGenerationEnabled = false;
    float _bubbleGenerationProbability = 0.0f;
    bool _bubbleGenerationIsVisual = false;
    bool _dropEnabled = false;
    bool _dropIsLooped = false;
    bool _dropIsSmart = false;
    std::vector<DropItem> _dropItems;
    int _nextDropItemIndex = 0;
};

} // namespace Norvellan::Match3
