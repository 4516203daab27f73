/*
 * Holds the generator data of one level and turns it into a flat list of generators for the round.
 * Import copies everything out of the block importer and checks the weight lists. Colour-weight
 * overrides may then be added from outside, and EnumerateAllGenerators applies them before it
 * builds the list. That list points into this object, so it must not be used after Dispose.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

bool GeneratorLevelMech::GeneratorVisualItem::IsBubble() const
{
    return RelatedMechId == MechId::BUBBLE;
}

void GeneratorLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IGeneratorLevelMechImporter>();
    for (const int colorId : blockImporter.EnumerateGeneratableColorIds())
        _generatableColorIds.push_back(colorId);
    for (const Match3Core::TileVariant& variant : blockImporter.EnumerateTileVariants())
        _tileVariants.push_back(variant);
    for (const GeneratorLayout& layout : blockImporter.EnumerateUsualGeneratorLayouts())
        _usualGeneratorLayouts.push_back(layout);

    _usualGeneratorProps = blockImporter.GetUsualGeneratorProps(importer);
    // The tile variants must already be copied here, because the check compares against their
    // number.
    CheckWeightCount(_usualGeneratorProps);

    for (CustomGenerator& custom : blockImporter.EnumerateCustomGenerators(importer))
        _customGenerators.push_back(std::move(custom));
    for (const CustomGenerator& custom : _customGenerators)
        CheckWeightCount(custom.Props);
}

void GeneratorLevelMech::CheckWeightCount(const GeneratorProps& props) const
{
    // Weights are matched to variants by index alone, so with five variants a list of four weights
    // is refused.
    if (props.Weights.size() != _tileVariants.size())
        throw Match3Core::M3Exception(*this, "invalid data!", {}, Match3Core::LevelImportResultCode::INVALID_SOURCE);
}

void GeneratorLevelMech::Dispose()
{
    _generatableColorIds.clear();
    _tileVariants.clear();
    _usualGeneratorLayouts.clear();
    _usualGeneratorProps = {};
    _customGenerators.clear();
    _genColorWeightOverrides.clear();
}

std::vector<std::pair<GeneratorLayout, const GeneratorLevelMech::GeneratorProps*>>
GeneratorLevelMech::EnumerateAllGenerators()
{
    std::vector<std::pair<GeneratorLayout, const GeneratorProps*>> generators;
    EnumerateAllGenerators(generators);
    return generators;
}

void GeneratorLevelMech::EnumerateAllGenerators(
    std::vector<std::pair<GeneratorLayout, const GeneratorProps*>>& generators)
{
    // An override of 50 sets the weight of that colour's simple tile to 0.5. The weight is
    // assigned, not scaled, so listing again gives the same result. If a colour is overridden
    // twice the later entry wins, and a colour without a simple tile variant is skipped. Custom
    // generators keep their own weights.
    for (const GenColorWeightOverride& item : _genColorWeightOverrides) {
        for (std::size_t i = 0; i < _tileVariants.size(); ++i) {
            const Match3Core::TileVariant& variant = _tileVariants[i];
            if (variant.ParentMechId != MechId::SIMPLE_TILE || variant.SubId != item.colorId)
                continue;
            if (i < _usualGeneratorProps.Weights.size())
                _usualGeneratorProps.Weights[i] = static_cast<float>(item.weight) / 100.0f;
            break;
        }
    }

    generators.clear();
    generators.reserve(_usualGeneratorLayouts.size() + _customGenerators.size());
    // All usual entries share one property set, so a change to it shows in each of them.
    for (const GeneratorLayout& layout : _usualGeneratorLayouts)
        generators.emplace_back(layout, &_usualGeneratorProps);
    for (const CustomGenerator& custom : _customGenerators)
        generators.emplace_back(custom.Layout, &custom.Props);
}

} // namespace Norvellan::Match3
