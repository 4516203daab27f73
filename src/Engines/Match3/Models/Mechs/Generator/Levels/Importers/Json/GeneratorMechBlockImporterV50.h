#pragma once

#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/Importers/Json/GeneratorMechBlockDataV50.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The generator block's importer for version 50: each properties object
// carries its weights, drop list, bubble probability and visual items.
class GeneratorMechBlockImporterV50 final : public Match3Core::BlockImporter<GeneratorMechBlockDataV50>,
                                            public IGeneratorLevelMechImporter {
public:
    GeneratorMechBlockImporterV50();

    // Refuses a generator cell outside the board area (loading code 2).
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override;

    std::vector<int> EnumerateGeneratableColorIds() const override;
    std::vector<Match3Core::TileVariant> EnumerateTileVariants() const override;
    std::vector<GeneratorLayout> EnumerateUsualGeneratorLayouts() const override;
    GeneratorLevelMech::GeneratorProps GetUsualGeneratorProps(const Match3Core::IBaseLevelImporter& importer) const override;
    std::vector<GeneratorLevelMech::CustomGenerator> EnumerateCustomGenerators(
        const Match3Core::IBaseLevelImporter& importer) const override;

    std::string GetM3SenderTitle() const { return "GeneratorMechBlockImporterV50"; }

    static GeneratorLevelMech::GeneratorProps ToProps(const GeneratorMechBlockDataV50::PropsData& record);

private:
    const GeneratorMechBlockDataV50& Data() const;
};

} // namespace Norvellan::Match3
