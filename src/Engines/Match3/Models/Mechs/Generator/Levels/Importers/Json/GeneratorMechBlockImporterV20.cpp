/*
 * Translates a version-20 generator block into the level data's types. LoadBoardArea validates the
 * record first, and the enumerating methods then convert it on each call, using the stored board
 * area. This version keeps weights beside the tile variants and takes the bubble probability from
 * the bubble block, so both are reshaped here into the property sets GeneratorLevelMech expects.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockImporterV20.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Bubble/Levels/IBubbleLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

GeneratorMechBlockImporterV20::GeneratorMechBlockImporterV20() : BlockImporter(MechId::GENERATOR) {}

void GeneratorMechBlockImporterV20::LoadBoardArea(const Match3Core::GridRect& boardArea)
{
    // A block without a record passes through unchecked here; Data raises the error once something
    // is read from it.
    if (const GeneratorMechBlockDataV20* data = SourceData()) {
        for (const GeneratorLayoutData& layout : data->usuals)
            layout.Check(GetM3SenderTitle(), boardArea);
        // The painter fills the board with these: each must be a colour the engine draws.
        for (const int colorId : data->colors)
            CheckBlockColorId(GetM3SenderTitle(), "Generator", colorId);
        for (const GeneratorMechBlockDataV20::CustomData& custom : data->customs)
            custom.layout.Check(GetM3SenderTitle(), boardArea);
    }
    // The area is handed to the base class only after the layouts and colours have been checked
    // against it.
    BlockImporter::LoadBoardArea(boardArea);
}

std::vector<int> GeneratorMechBlockImporterV20::EnumerateGeneratableColorIds() const
{
    return Data().colors;
}

std::vector<Match3Core::TileVariant> GeneratorMechBlockImporterV20::EnumerateTileVariants() const
{
    std::vector<Match3Core::TileVariant> variants;
    for (const GeneratorMechBlockDataV20::VariantData& variant : Data().variants)
        variants.push_back(variant.tile.ToTileVariant());
    return variants;
}

std::vector<GeneratorLayout> GeneratorMechBlockImporterV20::EnumerateUsualGeneratorLayouts() const
{
    std::vector<GeneratorLayout> layouts;
    for (const GeneratorLayoutData& layout : Data().usuals)
        layouts.push_back(layout.ToLayout(BoardArea()));
    return layouts;
}

GeneratorLevelMech::GeneratorProps GeneratorMechBlockImporterV20::GetUsualGeneratorProps(
    const Match3Core::IBaseLevelImporter& importer) const
{
    GeneratorLevelMech::GeneratorProps props;
    // Walks the same list in the same order as EnumerateTileVariants, which keeps each weight at
    // its variant's index.
    for (const GeneratorMechBlockDataV20::VariantData& variant : Data().variants)
        props.Weights.push_back(variant.w);
    // The record has no drop list or icons for usual generators, so those properties stay empty.
    props.BubbleGenProbability = GetBubbleGenProbability(importer);
    return props;
}

std::vector<GeneratorLevelMech::CustomGenerator> GeneratorMechBlockImporterV20::EnumerateCustomGenerators(
    const Match3Core::IBaseLevelImporter& importer) const
{
    // Looked up once, as every custom generator gets the same value.
    const float bubbleGenProbability = GetBubbleGenProbability(importer);
    std::vector<GeneratorLevelMech::CustomGenerator> customs;
    for (const GeneratorMechBlockDataV20::CustomData& record : Data().customs) {
        GeneratorLevelMech::CustomGenerator custom;
        custom.Layout = record.layout.ToLayout(BoardArea());
        // The block's weights, each replaced by the first override that
        // names the same tile; overrides of other tiles are ignored.
        for (const GeneratorMechBlockDataV20::VariantData& variant : Data().variants) {
            // With block weights 1 and 2 and an override of 0 for the second tile, the result is 1
            // and 0. An override of 0 counts like any other, and the list always has one weight
            // per block variant.
            float weight = variant.w;
            for (const GeneratorMechBlockDataV20::VariantData& own : record.variants) {
                if (own.tile.m == variant.tile.m && own.tile.t == variant.tile.t) {
                    weight = own.w;
                    break;
                }
            }
            custom.Props.Weights.push_back(weight);
        }
        // Start tiles become the drop list in block order, without bubbles; the looped and smart
        // switches stay off.
        for (const GeneratorTileData& tile : record.startTiles)
            custom.Props.Drop.Items.push_back({tile.ToTileVariant(), false});
        custom.Props.BubbleGenProbability = bubbleGenProbability;
        customs.push_back(std::move(custom));
    }
    return customs;
}

float GeneratorMechBlockImporterV20::GetBubbleGenProbability(const Match3Core::IBaseLevelImporter& importer)
{
    // A level without the bubble mech never generates bubbles, so the block importers need not be
    // searched.
    if (!importer.HasMech(MechId::BUBBLE))
        return 0.0f;
    // The bubble block's importer gives the probability; an importer that
    // stands in for it (test levels) gives none.
    for (const auto& blockImporter : importer.BlockImporters())
        if (blockImporter->RelatedMechId() == MechId::BUBBLE)
            if (const auto* bubble = dynamic_cast<const IBubbleLevelMechImporter*>(blockImporter.get()))
                return bubble->GetGlobalBubbleGenerationProbability();
    return 0.0f;
}

const GeneratorMechBlockDataV20& GeneratorMechBlockImporterV20::Data() const
{
    const GeneratorMechBlockDataV20* data = SourceData();
    // Turns a missing record into an M3Exception, so the methods above can use the reference
    // without a null test.
    if (data == nullptr)
        throw Match3Core::M3Exception(*this, "generator block has no record");
    return *data;
}

} // namespace Norvellan::Match3
