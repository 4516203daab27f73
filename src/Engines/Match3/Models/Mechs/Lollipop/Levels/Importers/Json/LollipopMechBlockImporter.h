/*
 * Translates a lollipop block record into what the level data asks for: the two limits pass
 * through unchanged, and each entry becomes a cell with a colour state. One template serves all
 * three versions because their records share the same fields.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/ILollipopLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Lollipop/Levels/Importers/Json/LollipopMechBlockData.h"

namespace Norvellan::Match3 {

// A lollipop block importer over its version's record TData.
template <class TData>
class LollipopMechBlockImporter : public ElementBlockImporter<TData>, public ILollipopLevelMechImporter {
public:
    LollipopMechBlockImporter() : ElementBlockImporter<TData>(MechId::LOLLIPOP, "LollipopMechBlockImporter") {}

    // The base class depends on TData, so its members are found only through this->.
    int GetMaxTotalLollipopCount() const override { return this->Data().maxTotal; }
    int GetMaxOnBoardLollipopCount() const override { return this->Data().maxOnBoard; }
    std::vector<LollipopLevelMech::Lollipop> EnumerateLollipops() const override
    {
        std::vector<LollipopLevelMech::Lollipop> lollipops;
        // One number carries two facts: c = -1 gives a grey lollipop, c = 0 a coloured one without
        // a colour id, c = 4 a coloured one with id 4.
        for (const LollipopData& data : this->Data().lollipops)
            lollipops.emplace_back(this->BoardArea().GetCellByIndex(data.p), data.c >= 0,
                                   data.c > 0 ? std::optional<int>(data.c) : std::nullopt);
        return lollipops;
    }
};

using LollipopMechBlockImporterV35 = LegacyGoalBlockImporter<LollipopMechBlockImporter<LollipopMechBlockDataV35>>;
using LollipopMechBlockImporterV44 = LegacyGoalBlockImporter<LollipopMechBlockImporter<LollipopMechBlockDataV44>>;
// Version 55 has no goal of its own.
using LollipopMechBlockImporterV55 = LollipopMechBlockImporter<LollipopMechBlockDataV55>;

} // namespace Norvellan::Match3
