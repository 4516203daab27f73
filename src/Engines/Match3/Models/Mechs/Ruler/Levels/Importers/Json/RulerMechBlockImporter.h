/*
 * Ties each ruler block version's record to the shared strip importer; 42 and 44 are also wrapped
 * in LegacyGoalBlockImporter, while 55, whose record has no DeclaresLegacyGoal, is used unwrapped.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Ruler/Levels/Importers/Json/RulerMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Strip/Levels/Importers/Json/StripBlockImporter.h"

namespace Norvellan::Match3 {

// A ruler block importer over its version's record TData.
template <class TData>
class RulerMechBlockImporter : public StripBlockImporter<TData> {
public:
    // Each version passes the same name, so it alone does not tell versions apart.
    RulerMechBlockImporter() : StripBlockImporter<TData>(MechId::RULER, "RulerMechBlockImporter") {}
};

using RulerMechBlockImporterV42 = LegacyGoalBlockImporter<RulerMechBlockImporter<RulerMechBlockDataV42>>;
using RulerMechBlockImporterV44 = LegacyGoalBlockImporter<RulerMechBlockImporter<RulerMechBlockDataV44>>;
using RulerMechBlockImporterV55 = RulerMechBlockImporter<RulerMechBlockDataV55>;

} // namespace Norvellan::Match3
