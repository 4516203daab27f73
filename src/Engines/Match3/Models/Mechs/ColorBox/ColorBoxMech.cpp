/*
 * Gives colour boxes their colour, decides which hits they accept and reports them as cell layers.
 * Colour 0 in the level stands for "none given": PostLoad then draws one from the generator's
 * list.
 */
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"

namespace Norvellan::Match3 {

int ColorBox::PostLoad(MechApi& api)
{
    // HasRandomColor is const and set before the draw, so it stays true once ColorId holds a real
    // colour; FindColorGroupObjectAtCell relies on that to skip drawn boxes.
    if (!HasRandomColor)
        return 0;
    const auto* generatorMech = api.FindMech<GeneratorMech>();
    // An empty list has no colour to draw: the level fails to load as the
    // painter fails levels without colours.
    if (!generatorMech || generatorMech->GeneratableColorIds().empty())
        return LevelLoadingResultCode::COLORS_NOT_DEFINED;
    ColorId = api.Random().ChooseFromList(generatorMech->GeneratableColorIds());
    return 0;
}

IColorGroupObject* ColorBoxMech::FindColorGroupObjectAtCell(BoardCell& targetCell)
{
    for (BaseBox* box : Boxes()) {
        auto* colorBox = static_cast<ColorBox*>(box);
        if (colorBox->Cell == &targetCell && !colorBox->HasRandomColor)
            return colorBox;
    }
    return nullptr;
}

bool ColorBoxMech::TestHitAllowed(const Hit& hit, const BaseBox& targetBox) const
{
    // With a box of colour 3, a weak hit of colour 2 is refused and one of colour 3 passes; a
    // strong hit passes with either.
    return hit.Strength() == HitStrength::Strong || hit.ColorId() == static_cast<const ColorBox&>(targetBox).ColorId;
}

void ColorBoxMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const auto* box = static_cast<const ColorBox*>(cell.colorBox))
        layers.push_back({Name(), box->Level, box->ColorId});
}

} // namespace Norvellan::Match3
