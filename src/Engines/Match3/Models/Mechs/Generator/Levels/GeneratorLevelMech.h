#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLayout.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorColorsLevelData.h"
#include "Engines/Match3/Models/Replays/IGeneratorReplayLevelData.h"
#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

// The level data of the tile generators: the level's colours, the tile
// variants the generators may produce, the usual generators (many cells, one
// property set) and the custom ones (each with its own), and the colour-weight
// overrides a difficulty correction or a replay puts in before the round loads.
class GeneratorLevelMech final : public Match3Core::BaseLevelMech,
                                 public IGeneratorColorsLevelData,
                                 public IGeneratorReplayLevelData {
public:
    // An icon shown on a generator: a tile variant, or the bubble (mech 67).
    struct GeneratorVisualItem {
        int RelatedMechId = 0;
        int SubId = 0;

        bool IsBubble() const;
        Match3Core::TileVariant ToTileVariant() const { return {RelatedMechId, SubId}; }
    };

    struct GeneratorDrop {
        struct DropItem {
            Match3Core::TileVariant TileVariant;
            bool WithBubble = false;
        };

        bool IsLooped = false;
        bool IsSmart = false;
        std::vector<DropItem> Items;
    };

    struct GeneratorProps {
        // One weight per tile variant, parallel to TileVariants.
        std::vector<float> Weights;
        GeneratorDrop Drop;
        float BubbleGenProbability = 0.0f;
        std::vector<GeneratorVisualItem> VisualItems;
        // Stored as the block has it; no rule reads it.
        std::string WeightLinkFlags;
    };

    struct CustomGenerator {
        GeneratorLayout Layout;
        GeneratorProps Props;
    };

    // Reads the block through the level's IGeneratorLevelMechImporter. A
    // weight list whose length differs from the tile variant list is refused
    // with "invalid data!".
    void Import(Match3Core::IBaseLevelImporter& importer) override;
    void Dispose() override;

    // Applies the colour-weight overrides to the usual properties (in place),
    // then lists the usual generators and the custom ones, in that order.
    std::vector<std::pair<GeneratorLayout, const GeneratorProps*>> EnumerateAllGenerators();
    // The same, written into generators.
    void EnumerateAllGenerators(std::vector<std::pair<GeneratorLayout, const GeneratorProps*>>& generators);

    const std::vector<int>& GeneratableColorIds() const override { return _generatableColorIds; }
    const std::vector<Match3Core::TileVariant>& TileVariants() const { return _tileVariants; }
    std::vector<GenColorWeightOverride>& GenColorWeightOverrides() override { return _genColorWeightOverrides; }

    const std::vector<GeneratorLayout>& UsualGeneratorLayouts() const { return _usualGeneratorLayouts; }
    const GeneratorProps& UsualGeneratorProps() const { return _usualGeneratorProps; }
    const std::vector<CustomGenerator>& CustomGenerators() const { return _customGenerators; }

    std::string GetM3SenderTitle() const { return "GeneratorLevelMech"; }

private:
    void CheckWeightCount(const GeneratorProps& props) const;

    std::vector<int> _generatableColorIds;
    std::vector<Match3Core::TileVariant> _tileVariants;
    std::vector<GeneratorLayout> _usualGeneratorLayouts;
    GeneratorProps _usualGeneratorProps;
    std::vector<CustomGenerator> _customGenerators;
    std::vector<GenColorWeightOverride> _genColorWeightOverrides;
};

} // namespace Norvellan::Match3
