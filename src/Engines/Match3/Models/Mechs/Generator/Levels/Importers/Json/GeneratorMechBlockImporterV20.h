#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockDataV20.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The generator block's importer for version 20. Its generators carry no
// visual items and no bubble settings of their own: every generator of the
// block takes the bubble block's global probability (0 without one). A
// custom generator's drop list is its start tiles, neither looped nor smart.
class GeneratorMechBlockImporterV20 final : public Match3Core::BlockImporter<GeneratorMechBlockDataV20>,
                                            public IGeneratorLevelMechImporter {
public:
    GeneratorMechBlockImporterV20();

    // Refuses a generator cell outside the board area (loading code 2).
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override;

    std::vector<int> EnumerateGeneratableColorIds() const override;
    std::vector<Match3Core::TileVariant> EnumerateTileVariants() const override;
    std::vector<GeneratorLayout> EnumerateUsualGeneratorLayouts() const override;
    GeneratorLevelMech::GeneratorProps GetUsualGeneratorProps(const Match3Core::IBaseLevelImporter& importer) const override;
    std::vector<GeneratorLevelMech::CustomGenerator> EnumerateCustomGenerators(
        const Match3Core::IBaseLevelImporter& importer) const override;

    std::string GetM3SenderTitle() const { return "GeneratorMechBlockImporterV20"; }

private:
    static float GetBubbleGenProbability(const Match3Core::IBaseLevelImporter& importer);
    const GeneratorMechBlockDataV20& Data() const;
};

} // namespace Norvellan::Match3
