/*
 * Keeps weighted kite sources and picks one with a single random draw over their summed weight.
 */
#include "Engines/Match3/Models/Mechs/Kite/KiteGenerator.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Kite/KiteTileGenerationSource.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

namespace Norvellan::Match3 {

void KiteGenerator::AddVariant(KiteTileGenerationSource& tileSource, float weight)
{
    // A skipped variant must not reach _sumWeight either, or draws could land beyond the stored
    // weights.
    if (weight < MIN_WEIGHT)
        return;
    _variants.push_back({&tileSource, weight});
    _sumWeight += weight;
}

KiteTile& KiteGenerator::GenerateKite()
{
    // Unlike the tile generator's pick, nothing is taken off the draw.
    float rest = _random.GetFloat(0.0f, _sumWeight);
    // With weights 1, 1 and 2, a draw of 2.5 passes the first two, leaving 0.5, and picks the
    // third.
    for (const Variant& variant : _variants) {
        if (rest < variant.weight)
            return variant.kiteSource->CreateKite();
        rest -= variant.weight;
    }
    throw Match3Core::M3Exception(*this, "Selection by weight failed!");
}

std::string KiteGenerator::GetM3SenderTitle() const
{
    return "KiteGenerator" + _cell.Pos().ToString();
}

} // namespace Norvellan::Match3
