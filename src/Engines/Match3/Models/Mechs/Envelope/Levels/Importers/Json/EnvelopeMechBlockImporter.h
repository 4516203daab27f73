/*
 * Turns a parsed envelope block into the boxes and the mode flag that the level mech imports, so
 * that nothing after it depends on the block version. One template serves the four record types
 * because they inherit the same fields.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Envelope/Levels/IEnvelopeLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Envelope/Levels/Importers/Json/EnvelopeMechBlockData.h"

#include <optional>

namespace Norvellan::Match3 {

// An envelope block importer over its version's record TData.
template <class TData>
class EnvelopeMechBlockImporter : public ElementBlockImporter<TData>, public IEnvelopeLevelMechImporter {
public:
    EnvelopeMechBlockImporter() : ElementBlockImporter<TData>(MechId::ENVELOPE, "EnvelopeMechBlockImporter") {}

    std::vector<EnvelopeLevelMech::Box> EnumerateBoxes() const override
    {
        std::vector<EnvelopeLevelMech::Box> boxes;
        for (const EnvelopeBoxData& data : this->Data().boxes) {
            EnvelopeLevelMech::Box& box = boxes.emplace_back();
            box.Pos = this->BoardArea().GetCellByIndex(data.p);
            // An entry of 0 becomes an empty optional instead of being dropped: {3, 0, 2} gives
            // {3, none, 2}, which keeps both the stacking order and the number of envelopes.
            for (const int colorId : data.clrs)
                box.EnvelopeColorIds.push_back(colorId > 0 ? std::optional<int>(colorId) : std::nullopt);
        }
        return boxes;
    }
    // Exactly 1 turns the mode on; records whose version does not read altMode keep 0 and answer
    // false.
    bool GetAltModeEnabled() const override { return this->Data().altMode == 1; }
};

using EnvelopeMechBlockImporterV39 = LegacyGoalBlockImporter<EnvelopeMechBlockImporter<EnvelopeMechBlockDataV39>>;
using EnvelopeMechBlockImporterV44 = LegacyGoalBlockImporter<EnvelopeMechBlockImporter<EnvelopeMechBlockDataV44>>;
using EnvelopeMechBlockImporterV55 = EnvelopeMechBlockImporter<EnvelopeMechBlockDataV55>;
using EnvelopeMechBlockImporterV73 = EnvelopeMechBlockImporter<EnvelopeMechBlockDataV73>;

} // namespace Norvellan::Match3
