/*
 * Joins two roles in one importer: the element base holds the parsed version 77 block, and the
 * interface hands its cats to the level data, which therefore depends on no block version or JSON
 * type.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/INestingCatLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/Importers/Json/NestingCatMechBlockDataV77.h"

namespace Norvellan::Match3 {

// The nesting-cat block of version 77: no counts, no legacy goals.
class NestingCatMechBlockImporterV77 final : public ElementBlockImporter<NestingCatMechBlockDataV77>,
                                             public INestingCatLevelMechImporter {
public:
    NestingCatMechBlockImporterV77();

    std::vector<NestingCatLevelMech::NestingCat> EnumerateCats() const override;
};

} // namespace Norvellan::Match3
