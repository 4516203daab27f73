/*
 * Joins the parsed block to the interface that KiteLevelMech::Import reads, so the level data
 * never depends on the JSON layout. The two numbers pass through as stored; the two lists are
 * converted and built anew on each call.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/IKiteLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Kite/Levels/Importers/Json/KiteMechBlockDataV62.h"

namespace Norvellan::Match3 {

// The kite block of version 62 (no legacy goal: the goal block holds it).
class KiteMechBlockImporterV62 final : public ElementBlockImporter<KiteMechBlockDataV62>, public IKiteLevelMechImporter {
public:
    KiteMechBlockImporterV62();

    // Not clamped: a value below 1 goes on as it is and means no limit in the level data.
    int GetMaxOnBoardKiteCount() const override { return Data().maxOnBoard; }
    std::vector<KiteLevelMech::Kite> EnumerateKites() const override;
    std::vector<Match3Core::GridCell> EnumerateGeneratorPoses() const override;
    float GetGenerationProbability() const override { return Data().generatorProb; }
};

} // namespace Norvellan::Match3
