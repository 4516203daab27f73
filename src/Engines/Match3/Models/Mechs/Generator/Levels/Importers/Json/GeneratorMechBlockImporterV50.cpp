/*
 * Turns a version 50 generator block record into the layouts, drop properties, colours and tile
 * variants that the level mech asks for. LoadBoardArea comes first: it checks the record against
 * the board and hands the area to the base class, whose BoardArea() the layout conversions read
 * later. The enumerating methods reach the record through Data(), which throws when there is none,
 * and build a new result on each call. Usual and custom generators share one conversion, ToProps.
 */
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockImporterV50.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

namespace {

// Bits of the drop record's f field, tested with a mask, so they combine: 3 means looped and
// smart, 2 means smart without looping.
constexpr int DROP_LOOPED_FLAG = 1;
constexpr int DROP_SMART_FLAG = 2;
// Compared for equality with an item's b field, not masked like the two flags above.
constexpr int DROP_ITEM_WITH_BUBBLE = 1;

} // namespace

GeneratorMechBlockImporterV50::GeneratorMechBlockImporterV50() : BlockImporter(MechId::GENERATOR) {}

void GeneratorMechBlockImporterV50::LoadBoardArea(const Match3Core::GridRect& boardArea)
{
    // A block without a record passes this step unchecked; the absence surfaces as an exception
    // once a getter calls Data().
    if (const GeneratorMechBlockDataV50* data = SourceData()) {
        for (const GeneratorLayoutData& layout : data->usuals.layouts)
            layout.Check(GetM3SenderTitle(), boardArea);
        // The painter fills the board with these: each must be a colour the engine draws.
        for (const int colorId : data->colors)
            CheckBlockColorId(GetM3SenderTitle(), "Generator", colorId);
        for (const GeneratorMechBlockDataV50::CustomData& custom : data->customs)
            custom.l.Check(GetM3SenderTitle(), boardArea);
    }
    // Runs after the checks, so a refused record does not get as far as the base class's own
    // loading.
    BlockImporter::LoadBoardArea(boardArea);
}

std::vector<int> GeneratorMechBlockImporterV50::EnumerateGeneratableColorIds() const
{
    return Data().colors;
}

std::vector<Match3Core::TileVariant> GeneratorMechBlockImporterV50::EnumerateTileVariants() const
{
    std::vector<Match3Core::TileVariant> variants;
    for (const GeneratorTileData& tile : Data().tiles)
        variants.push_back(tile.ToTileVariant());
    return variants;
}

std::vector<GeneratorLayout> GeneratorMechBlockImporterV50::EnumerateUsualGeneratorLayouts() const
{
    std::vector<GeneratorLayout> layouts;
    for (const GeneratorLayoutData& layout : Data().usuals.layouts)
        layouts.push_back(layout.ToLayout(BoardArea()));
    return layouts;
}

GeneratorLevelMech::GeneratorProps GeneratorMechBlockImporterV50::GetUsualGeneratorProps(
    const Match3Core::IBaseLevelImporter& /*importer*/) const
{
    // The importer argument stays unused because the record holds its own bubble probability, so
    // no other block has to be consulted.
    return ToProps(Data().usuals.props);
}

std::vector<GeneratorLevelMech::CustomGenerator> GeneratorMechBlockImporterV50::EnumerateCustomGenerators(
    const Match3Core::IBaseLevelImporter& /*importer*/) const
{
    std::vector<GeneratorLevelMech::CustomGenerator> customs;
    // Each custom generator pairs its own layout with its own properties and takes nothing from
    // the usual ones; the record's order is kept.
    for (const GeneratorMechBlockDataV50::CustomData& record : Data().customs)
        customs.push_back({record.l.ToLayout(BoardArea()), ToProps(record.p)});
    return customs;
}

GeneratorLevelMech::GeneratorProps GeneratorMechBlockImporterV50::ToProps(const GeneratorMechBlockDataV50::PropsData& record)
{
    GeneratorLevelMech::GeneratorProps props;
    props.Weights = record.w;
    props.Drop.IsLooped = (record.d.f & DROP_LOOPED_FLAG) != 0;
    props.Drop.IsSmart = (record.d.f & DROP_SMART_FLAG) != 0;
    // The order of drop items is preserved. An item gets a bubble just when b is 1; 0, 2 or
    // another value means no bubble.
    for (const GeneratorMechBlockDataV50::DropItemData& item : record.d.i)
        props.Drop.Items.push_back({item.t.ToTileVariant(), item.b == DROP_ITEM_WITH_BUBBLE});
    props.BubbleGenProbability = record.bp;
    // Visual items take m and t straight from the record, while the drop items above go through
    // ToTileVariant.
    for (const GeneratorTileData& item : record.vi)
        props.VisualItems.push_back({item.m, item.t});
    props.WeightLinkFlags = record.wl;
    return props;
}

// Gives the getters a reference they can use without a null check. It refers to the importer's own
// source data, so it must not outlive that.
const GeneratorMechBlockDataV50& GeneratorMechBlockImporterV50::Data() const
{
    const GeneratorMechBlockDataV50* data = SourceData();
    if (data == nullptr)
        throw Match3Core::M3Exception(*this, "generator block has no record");
    return *data;
}

} // namespace Norvellan::Match3
